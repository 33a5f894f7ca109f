#pragma once
// What the console and the DAW's watching script print, read back: the
// positions a track's plug-in holds and the console last sent.

#include "testsupport/harness.h"

#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The console's start-up object (track 0, which reaches no strip) replaced by
// one on `track` in its place, as a user does it: the trash icon, the track
// field, validate. True once the console says so.
inline bool objectOnTrack(Desktop& screen, Program& console, Window main, int track) {
    screen.click(main, 160, 15); // the trash icon
    screen.click(main, 520, 15); // the track field
    screen.type(main, std::to_string(track));
    screen.click(main, 570, 15); // validate
    const std::string n = std::to_string(track);
    return console.waitLine(" dtrack " + n + " in " + n + " x 0 y 0 z 0");
}

// The console as the DAW tests start it: its first object made, its main
// window settled, following the DAW on this machine, its object on `track`.
// The main window, or nothing when a step did not come.
inline std::optional<Window> consoleFollowingOnTrack(Desktop& screen, Program& console, int track) {
    if (!console.waitLine(" objetCreate 1")) return std::nullopt;
    const auto main = screen.findWindow("Vue de dessus", console.pid());
    if (!main) return std::nullopt;
    screen.settle(*main);
    if (!console.waitLine("Suivi du DAW : connecté à 127.0.0.1:3818", 20s)) return std::nullopt;
    if (!objectOnTrack(screen, console, *main, track)) return std::nullopt;
    return main;
}

inline std::vector<std::string> splitFields(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, sep);)
        out.push_back(f);
    return out;
}

// The last X, Y, Z the DAW reported for a track ("params|TRACK|X|Y|Z",
// tests/daw/watch_session.lua).
inline std::optional<std::array<float, 3>> dawParams(Program& daw, const std::string& track) {
    std::optional<std::array<float, 3>> last;
    for (const std::string& line : daw.out()) {
        const auto f = splitFields(line, '|');
        if (f.size() == 5 && f[0] == "params" && f[1] == track)
            last = std::array<float, 3>{std::stof(f[2]), std::stof(f[3]), std::stof(f[4])};
    }
    return last;
}

// x, y, z of the console's last trace for a track: " dtrack T in T x X y Y z Z".
inline std::optional<std::array<float, 3>> consoleSent(Program& console, int track) {
    std::optional<std::array<float, 3>> last;
    const std::string start = " dtrack " + std::to_string(track) + " in ";
    for (const std::string& line : console.out()) {
        if (line.rfind(start, 0) != 0) continue;
        std::istringstream in(line);
        std::string word;
        std::array<float, 3> v{};
        for (int i = 0; in >> word;)
            if ((word == "x" || word == "y" || word == "z") && i < 3)
                in >> v[static_cast<std::size_t>(i++)];
        last = v;
    }
    return last;
}
