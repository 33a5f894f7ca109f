/*
 * Parses preference lines, chooses the files to read and write, and edits one key in a file's
 * text. preferencePaths comes first; its result tells preferencesText whether the shipped defaults
 * must be put before the user's lines. Reading and editing both rest on preferenceEntry's idea of
 * a key.
 */
#include "common/preferences_line.h"

#include "common/numbers.h"
#include "common/text_file.h"

#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

std::optional<PreferenceEntry> preferenceEntry(const std::string& line) {
    // Leading '=' signs are skipped: "==HOST=a b" gives key "HOST" and value "a". Blanks around
    // the key are kept as part of it.
    const size_t keyStart = line.find_first_not_of('=');
    if (keyStart == std::string::npos) return std::nullopt;
    const size_t eq = line.find('=', keyStart);
    if (eq == std::string::npos) return std::nullopt;
    std::istringstream rest(line.substr(eq + 1));
    std::string value;
    if (!(rest >> value)) return std::nullopt;
    return PreferenceEntry{line.substr(keyStart, eq - keyStart), value};
}

std::optional<std::int32_t> portValue(std::string_view text) {
    // Text after the digits is ignored, so "9000x" gives 9000, while "-1" and "65536" give
    // nothing.
    const auto v = leadingInt(text);
    if (!v || *v < 0 || *v > maxPort) return std::nullopt;
    return v;
}

namespace {

// Root passes every permission check: a file or folder without any write bit
// counts as read-only, as a packaged install directory is meant to be.
bool writable(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(path.c_str(), W_OK) == 0;
}

} // namespace

PreferencePaths preferencePaths(const std::string& installDir, bool dirsGiven,
                                const char* xdgConfigHome, const std::string& home) {
    const std::string shipped = installDir + "/preferences.spc";
    std::error_code ec;
    // The folder must be writable as well as the file.
    if (dirsGiven && std::filesystem::exists(shipped, ec) && writable(shipped) &&
        writable(installDir))
        return {shipped, shipped};
    // Relative values are to be ignored, as the XDG rules say.
    const std::string config =
        xdgConfigHome && xdgConfigHome[0] == '/' ? std::string(xdgConfigHome) : home + "/.config";
    const std::string user = config + "/orvilo/preferences.spc";
    // Until the user's file exists, the shipped one is read but writes already go to the user's
    // path.
    return {std::filesystem::exists(user, ec) ? user : shipped, user};
}

std::optional<std::string> preferencesText(const std::string& installDir,
                                           const PreferencePaths& paths) {
    const auto read = readWholeFile(paths.read);
    if (!read) return std::nullopt;
    const std::string shipped = installDir + "/preferences.spc";
    if (paths.read == shipped) return read;
    // A missing shipped file counts as empty, so the user's lines still load.
    std::string text = readWholeFile(shipped).value_or("");
    // Without this newline, "A=1" and "B=2" would join into one line, "A=1B=2".
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text + *read;
}

std::string withPreference(std::string_view text, std::string_view key,
                           const std::optional<std::string>& value) {
    std::string out;
    bool placed = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto entry = preferenceEntry(line);
        if (entry && entry->key == key) {
            // The first matching line takes the new value in place and later duplicates are
            // dropped; with no value, every match goes.
            if (value && !placed) out += std::string(key) + "=" + *value + "\n";
            placed = true;
            continue;
        }
        // A last line that had no newline gains one.
        out += line + "\n";
    }
    if (value && !placed) out += std::string(key) + "=" + *value + "\n";
    return out;
}
