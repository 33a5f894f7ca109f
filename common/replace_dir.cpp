#include "common/replace_dir.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>

namespace {

std::string failed() {
    return std::strerror(errno);
}

// For file systems without the atomic forms: the old folder steps aside first,
// so a reader may briefly see neither, but never half of one.
std::string replaceInTwoSteps(const std::string& from, const std::string& to) {
    std::error_code ec;
    const bool hadOld = std::filesystem::exists(to, ec);
    const std::string aside = from + ".old";
    if (hadOld && std::rename(to.c_str(), aside.c_str()) != 0) return failed();
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        const std::string error = failed();
        if (hadOld) std::rename(aside.c_str(), to.c_str());
        return error;
    }
    std::filesystem::remove_all(aside, ec);
    return {};
}

} // namespace

std::string replaceDirectory(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno == EINVAL || errno == ENOSYS) return replaceInTwoSteps(from, to);
    if (errno != EEXIST) return failed();
    // The old folder ends where the new one was, out of the readers' sight.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0)
        return failed();
    std::error_code ec;
    std::filesystem::remove_all(from, ec);
    return {};
}
