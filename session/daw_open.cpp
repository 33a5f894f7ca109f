#include "session/daw_open.h"

#include "common/text_file.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace fs = std::filesystem;

namespace {

// `inner` is `outer` or lies below it, both made absolute and plain.
bool within(const fs::path& inner, const fs::path& outer) {
    const auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return o == outer.end();
}

fs::path plain(const fs::path& p) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}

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

bool holds(const fs::path& process, const fs::path& session) {
    std::error_code ec;
    const fs::path cwd = fs::read_symlink(process / "cwd", ec);
    const auto cmdline = readWholeFile((process / "cmdline").string()).value_or("");
    for (const std::string& arg : argumentsOf(cmdline)) {
        if (arg.empty() || arg[0] == '-') continue;
        const fs::path named = fs::path(arg).is_absolute() || ec ? fs::path(arg) : cwd / arg;
        if (within(plain(named), session)) return true;
    }
    for (const auto& fd : fs::directory_iterator(process / "fd", ec)) {
        std::error_code link;
        const fs::path target = fs::read_symlink(fd.path(), link);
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
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        // The program's file: the DAW renames its main thread (its "comm").
        std::error_code link;
        const std::string program = fs::read_symlink(entry.path() / "exe", link).filename();
        if (link || !isDawProgram(program) || !holds(entry.path(), session)) continue;
        pids.push_back(std::stoi(name));
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}
