/*
 * Fills a temporary made by mkstemp, syncs it and renames it; once a step fails, the later ones
 * are skipped and the temporary is removed.
 */
#include "common/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

bool writeFileAtomic(const std::string& path, const std::string& content) {
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return false;
    bool ok = true;
    const char* data = content.data();
    size_t left = content.size();
    while (ok && left > 0) {
        const ssize_t n = write(fd, data, left);
        if (n < 0) {
            // Interrupted before anything was written: the same bytes are tried again.
            if (errno == EINTR) continue;
            ok = false;
        } else {
            data += n;
            left -= static_cast<size_t>(n);
        }
    }
    // mkstemp creates 0600; a data file should have the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    if (ok) ok = fchmod(fd, 0666 & ~mask) == 0;
    // Synced before the rename, so that a crash cannot leave path naming data not yet on disk.
    if (ok) ok = fsync(fd) == 0;
    if (close(fd) != 0) ok = false;
    if (ok) ok = std::rename(name.data(), path.c_str()) == 0;
    if (!ok) unlink(name.data());
    return ok;
}
