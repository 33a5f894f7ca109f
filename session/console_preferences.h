#pragma once
// The console's preferences as the session command reads and sets them: the
// session made decides where the console sends positions (each track's
// plug-in, or the renderer bus), so the command writes that line itself.

#include "common/preferences_line.h"

#include <cstdint>
#include <optional>
#include <string>

constexpr std::int32_t ardourChoice = 0; // DAW=0

struct ConsolePreferences {
    std::int32_t daw = ardourChoice;
    std::int32_t port = 0;  // the DAW's OSC port
    std::int32_t rendu = 0; // the renderer bus's strip the console addresses; 0: none
};

// The values the console takes from that text (the shipped lines first).
ConsolePreferences readConsolePreferences(const std::string& text, std::int32_t defaultPort);

// Sets (or, with none, removes) the renderer bus's line in the file the
// console reads, keeping every other line: the file the console writes gets
// the whole text. Empty on success, else why, with what to do.
std::string pointConsole(const PreferencePaths& paths, const std::string& home,
                         std::optional<std::int32_t> rendu);
