/*
 * Finds the processes that have a session folder open by walking the process directory. A
 * candidate must first run one of the DAW's programs; then its arguments and open files are
 * compared with the folder. For a window, a further test compares the session's instant.xml with
 * the process's start time. Processes or links that cannot be read are passed over rather than
 * reported.
 */
#include "session/daw_open.h"

#include "common/text_file.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// `inner` is `outer` or lies below it, both made absolute and plain.
bool within(const fs::path& inner, const fs::path& outer) {
    // Compares path components, not characters: /s/ab is not within /s/a, while /s/a/x is, because
    // outer is used up before any difference.
    const auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return o == outer.end();
}

fs::path plain(const fs::path& p) {
    std::error_code ec;
    // Resolves links in the part of the path that exists and accepts a tail that does not, so two
    // spellings of one folder compare equal.
    const fs::path canonical = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}

// The kernel separates arguments with NUL bytes: "ardour7\0/s/a\0" gives two entries. A last
// argument without its NUL is still taken, as substr stops at the end of the text.
std::vector<std::string> argumentsOf(const std::string& cmdline) {
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start < cmdline.size()) {
        const std::size_t end = cmdline.find('\0', start);
        args.push_back(cmdline.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return args;
}

// When the process started, on the file system's clock; nothing when unknown.
std::optional<fs::file_time_type> startOf(const fs::path& process) {
    // Field 22 of stat, in clock ticks since the boot, which /proc/stat dates.
    const std::string stat = readWholeFile((process / "stat").string()).value_or("");
    // The program name in field 2 is in parentheses and may itself hold spaces or parentheses, so
    // counting starts after the last closing one, at field 3.
    const std::size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    for (int k = 3; k <= 22 && fields >> field; ++k)
        if (k == 22) {
            const std::string boot = readWholeFile("/proc/stat").value_or("");
            const std::size_t at = boot.find("\nbtime ");
            if (at == std::string::npos) return std::nullopt;
            const long long bootSeconds = std::stoll(boot.substr(at + 7));
            // With a boot at 1000 s, a field of 250 and 100 ticks a second, the start is 1002.5 s.
            const double seconds =
                static_cast<double>(bootSeconds) +
                static_cast<double>(std::stoull(field)) / static_cast<double>(sysconf(_SC_CLK_TCK));
            const auto system = std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::duration<double>(seconds)));
            // The file clock may count from another epoch than the system clock, so the start is
            // carried over as a distance from now.
            return fs::file_time_type::clock::now() +
                   std::chrono::duration_cast<fs::file_time_type::duration>(
                       system - std::chrono::system_clock::now());
        }
    return std::nullopt;
}

// A window that opened the session from its own dialog names it nowhere;
// it wrote the session's instant.xml after it started.
bool openedSince(const fs::path& process, const fs::path& session) {
    std::error_code ec;
    const auto written = fs::last_write_time(session / "instant.xml", ec);
    if (ec) return false;
    const auto started = startOf(process);
    // An unknown start time counts as not opened.
    return started && written > *started;
}

bool holds(const fs::path& process, const fs::path& session) {
    std::error_code ec;
    const fs::path cwd = fs::read_symlink(process / "cwd", ec);
    const auto cmdline = readWholeFile((process / "cmdline").string()).value_or("");
    for (const std::string& arg : argumentsOf(cmdline)) {
        if (arg.empty() || arg[0] == '-') continue;
        // A relative argument is relative to the process's working directory, not to this
        // command's.
        const fs::path named = fs::path(arg).is_absolute() || ec ? fs::path(arg) : cwd / arg;
        if (within(plain(named), session)) return true;
    }
    for (const auto& fd : fs::directory_iterator(process / "fd", ec)) {
        std::error_code link;
        const fs::path target = fs::read_symlink(fd.path(), link);
        // Descriptors of sockets and pipes read as names such as "socket:[123]", which are not
        // absolute and are skipped.
        if (!link && target.is_absolute() && within(target.lexically_normal(), session))
            return true;
    }
    return false;
}

} // namespace

bool isDawProgram(const std::string& program) {
    // The GUI ("ardour-7.3.0", "ardour7") and the headless tool's interpreter.
    return program.rfind("ardour", 0) == 0 || program == "luasession";
}

std::vector<int> dawsHolding(const fs::path& dir, const fs::path& proc) {
    const fs::path session = plain(fs::absolute(dir));
    std::vector<int> pids;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(proc, ec)) {
        const std::string name = entry.path().filename().string();
        // The empty test is needed because all_of is true for an empty range.
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        // The program's file: the DAW renames its main thread (its "comm").
        std::error_code link;
        const std::string program = fs::read_symlink(entry.path() / "exe", link).filename();
        if (link || !isDawProgram(program)) continue;
        const bool window = program != "luasession";
        // The instant.xml test is kept to windows: a luasession process counts just by its
        // arguments or open files.
        if (!holds(entry.path(), session) && !(window && openedSince(entry.path(), session)))
            continue;
        pids.push_back(std::stoi(name));
    }
    // Directory order is unspecified, so sorting keeps the list stable for messages.
    std::sort(pids.begin(), pids.end());
    return pids;
}
