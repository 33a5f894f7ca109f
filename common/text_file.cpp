#include "common/text_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int maxLinks = 40; // the kernel's own limit for one path

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path finally names, its symbolic links followed one by one (a
// relative link counts from its own directory); nothing for a loop.
std::optional<std::string> finalTarget(std::string path) {
    for (int i = 0; i <= maxLinks; ++i) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target);
        if (n <= 0) return std::nullopt;
        if (static_cast<size_t>(n) >= sizeof target) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        const std::string link(target, static_cast<size_t>(n));
        path = link[0] == '/' ? link : directoryOf(path) + "/" + link;
    }
    errno = ELOOP;
    return std::nullopt;
}

// Root passes every permission check, so a file without any write bit counts
// as read-only for everyone: the user made it so on purpose.
bool mayReplace(const std::string& path, const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool writeAll(int fd, const std::string& content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Only root can hand a replaced file back to its owner; for anyone else the
// new file stays theirs, as any editor's save would leave it.
void keepOwner(int fd, const struct stat& st) {
    if (st.st_uid != geteuid() || st.st_gid != getegid()) {
        [[maybe_unused]] const int refused = fchown(fd, st.st_uid, st.st_gid);
    }
}

std::string baseOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A save killed midway (power cut, kill -9) leaves its temporary behind:
// one older than any save takes is removed at the next save of its target.
// A younger one may be another program's save in progress.
void removeStaleTemporaries(const std::string& dir, const std::string& prefix) {
    constexpr time_t staleSeconds = 60;
    constexpr size_t suffixLength = 6; // mkostemp's XXXXXX
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    const time_t now = time(nullptr);
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() != prefix.size() + suffixLength ||
            name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string path = dir + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            now - st.st_mtime > staleSeconds)
            unlink(path.c_str());
    }
    closedir(d);
}

// The new name is only durable once its directory is.
bool syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a directory and say so with EINVAL.
    const bool ok = fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

} // namespace

bool writeFileAtomic(const std::string& path, const std::string& content) {
    const std::optional<std::string> target = finalTarget(path);
    if (!target) return false;
    struct stat st;
    const bool exists = stat(target->c_str(), &st) == 0;
    if (exists && !mayReplace(*target, st)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : S_ISREG(st.st_mode) ? EACCES : EINVAL;
        return false;
    }
    if (!exists && errno != ENOENT) return false;
    const mode_t mask = umask(0);
    umask(mask);
    const mode_t mode = exists ? st.st_mode & 07777 : 0666 & ~mask;

    // Hidden beside its target, and named after it and after what it is.
    const std::string dir = directoryOf(*target);
    const std::string prefix = "." + baseOf(*target) + ".saving-";
    removeStaleTemporaries(dir, prefix);
    std::string pattern = dir + "/" + prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = writeAll(fd, content);
    if (ok && exists) keepOwner(fd, st);
    if (ok) ok = fchmod(fd, mode) == 0;
    if (ok) ok = fsync(fd) == 0;
    if (close(fd) != 0) ok = false;
    if (ok) ok = std::rename(name.data(), target->c_str()) == 0;
    if (!ok) {
        const int why = errno;
        unlink(name.data());
        errno = why;
        return false;
    }
    return syncDirectory(directoryOf(*target));
}

std::optional<std::string> readWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            content.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return content;
}

std::vector<std::string_view> splitCommaFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t comma; (comma = line.find(',')) != std::string_view::npos;) {
        fields.push_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    return fields;
}

bool controlFree(std::string_view name) {
    constexpr unsigned char firstPrintable = 32, del = 127;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < firstPrintable || u == del) return false;
    }
    return true;
}
