// The DAW playing a piece the project's own tools made: N objects on a layout
// of M speakers, a track each (or, with --renderer, one renderer bus), the
// DAW's load and dropouts with the plug-ins and without, in one run.
//   bench_daw_load OBJECTS SPEAKERS [SECONDS] [--renderer]
// Starts the DAW headless: run it alone, like the tests that start the DAW.

#include "tests/daw/layouts.h"
#include "tests/daw/session_home.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

constexpr int defaultSeconds = 8;

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five;
    in >> one >> five;
    return one + " / " + five;
}

// Objects spread over the room, none on a speaker.
std::string scene(int objects) {
    std::ostringstream text;
    for (int k = 1; k <= objects; ++k) {
        const double angle = 2 * M_PI * k / objects;
        text << k << ",0," << 0.5 * std::cos(angle) << ",0," << 0.5 * std::sin(angle) << ",\n";
    }
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OBJECTS SPEAKERS [SECONDS] [--renderer]\n", argv[0]);
        return 2;
    }
    const int objects = std::atoi(argv[1]), speakers = std::atoi(argv[2]);
    int seconds = defaultSeconds;
    bool renderer = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--renderer") == 0)
            renderer = true;
        else
            seconds = std::atoi(argv[i]);
    }
    if (objects < 1 || speakers < 1 || seconds < 1) return 2;

    const TestLayout layout{"bench" + std::to_string(speakers), rings(speakers)};
    SessionHome user(layout);
    if (!user.plugin()) {
        std::fprintf(stderr, "no plug-in: %s\n", user.why().c_str());
        return 1;
    }
    user.scene("piece", scene(objects));
    std::vector<std::string> make{"piece", layout.name};
    if (renderer) make.push_back("--renderer");
    Program session(user.command(), make, "", user.env());
    if (session.waitExit(std::chrono::minutes(10)) != 0) {
        std::fprintf(stderr, "no session:\n%s\n", session.err().c_str());
        return 1;
    }

    std::printf("%d objects x %d speakers, %s, %d s each; load average %s\n", objects, speakers,
                renderer ? "renderer bus" : "a track each", seconds, loadAverage().c_str());
    Program daw("/usr/bin/stdbuf",
                {"-oL", "ardour7-lua", ORVILO_SOURCE_DIR "/bench/daw_load.lua",
                 user.sessions() + "/piece", "piece", std::to_string(seconds)},
                "", user.env());
    const auto status = daw.waitExit(std::chrono::seconds(4 * seconds + 120));
    for (const std::string& line : daw.out())
        if (line.find("load ") != std::string::npos) std::printf("  %s\n", line.c_str());
    std::printf("load average after: %s\n", loadAverage().c_str());
    if (status != 0) {
        std::fprintf(stderr, "the DAW failed:\n%s\n", daw.err().c_str());
        return 1;
    }
    return 0;
}
