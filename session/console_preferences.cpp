/*
 * Reads the console's settings out of preference text and rewrites the one line that says which
 * strip the console addresses. Reading goes line by line over defaults, so missing or unusable
 * entries leave the earlier value. Writing reads one path and saves to another, which may be the
 * same file.
 */
#include "session/console_preferences.h"

#include "common/numbers.h"
#include "common/save_file.h"
#include "common/text_file.h"

#include <sstream>

ConsolePreferences readConsolePreferences(const std::string& text, std::int32_t defaultPort) {
    ConsolePreferences prefs;
    prefs.port = defaultPort;
    std::istringstream lines(text);
    // A later valid line replaces an earlier one: rendu=17 followed by a negative rendu stays 17.
    for (std::string line; std::getline(lines, line);) {
        const auto entry = preferenceEntry(line);
        if (!entry) continue;
        if (entry->key == "portD") {
            if (const auto port = portValue(entry->value)) prefs.port = *port;
        } else if (entry->key == "DAW") {
            if (const auto daw = leadingInt(entry->value)) prefs.daw = *daw;
        } else if (entry->key == "rendu") {
            if (const auto rendu = leadingInt(entry->value); rendu && *rendu >= 0)
                prefs.rendu = *rendu;
        }
    }
    return prefs;
}

std::string pointConsole(const PreferencePaths& paths, const std::string& home,
                         std::optional<std::int32_t> rendu) {
    // An unreadable file counts as empty text.
    const std::string now = readWholeFile(paths.read).value_or("");
    const std::optional<std::string> value =
        rendu ? std::optional(std::to_string(*rendu)) : std::nullopt;
    const std::string text = withPreference(now, "rendu", value);
    // When the two paths differ the save goes ahead even with unchanged text, since the written
    // file must receive the whole of it.
    if (paths.read == paths.write && text == now) return {};
    // The home directory itself is never made, as the console never makes it.
    const std::string kept = paths.write.rfind(home + "/", 0) == 0 ? home : "/";
    // The trailing slash in the prefix test keeps /home/anna from passing as a folder below
    // /home/ann.
    const SaveOutcome saved = saveMakingFolders(kept, paths.write, text);
    if (saved) return {};
    return whyNotSaved(saved, paths.write);
}
