// The DAW's load for a scene of N objects on M speakers in both session
// layouts: one plug-in of M outputs per track, or one renderer bus. Builds
// the plug-ins as the FAUST button and orvilo-session do, makes each session
// with orvilo-session, plays it headless (ardour7-lua, Dummy backend, every
// track on a tone) and prints the engine's DSP load, the xruns and the
// processor time the DAW takes (the DSP load is wall time: it also counts
// what other programs on the machine delay).
//
//   bench_editor_layouts_load [OBJECTS SPEAKERS [SECONDS]]
//
// The plug-ins are built first, once, in /tmp/orvilo-layouts-load-NxM-UID,
// kept for the next run; the DAW runs under the DAW tests' lock.

#include "bench/speaker_rings.h"
#include "common/spawn.h"
#include "editor/faust_gen.h"
#include "editor/layout_file.h"
#include "testsupport/file_lock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int defaultObjects = 32;
constexpr int defaultSpeakers = 64;
constexpr double defaultSeconds = 10;
constexpr const char* name = "bench";
const std::string install = ORVILO_INSTALL_DIR;

// One object per track, the same scene every run.
std::string sceneText(int objects) {
    std::mt19937 random(static_cast<unsigned>(objects));
    std::uniform_real_distribution<float> coordinate(-1, 1);
    std::ostringstream out;
    for (int k = 1; k <= objects; ++k)
        out << k << ",0," << coordinate(random) << ',' << coordinate(random) << ','
            << coordinate(random) << ",\n";
    return out.str();
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A program of the install with HOME set, to its end; false (its output
// printed) when it fails.
bool runAs(const std::string& home, const std::string& program,
           const std::vector<std::string>& args) {
    std::vector<std::string> all{"HOME=" + home, program};
    all.insert(all.end(), args.begin(), args.end());
    const auto run = runToEnd("/usr/bin/env", all);
    if (run && run->status == 0) return true;
    std::fprintf(stderr, "%s failed:\n%s\n", program.c_str(), run ? run->output.c_str() : "");
    return false;
}

struct Load {
    double mean = -1, max = -1;
    int xruns = -1;
    double cpu = -1; // percent of one core
};
struct Loads {
    Load on, off; // with the plug-ins, and deactivated
};

// The DAW's headless tool dies now and then, or fails to restart its engine:
// a few tries.
Loads play(const std::string& home, const std::string& dir, double seconds, std::string& engine) {
    constexpr int tries = 3;
    const std::string session = fs::path(dir).filename().string();
    Loads load;
    for (int attempt = 1; attempt <= tries && load.off.xruns < 0; ++attempt) {
        const auto run = runToEnd("/usr/bin/env", {"HOME=" + home, "ardour7-lua",
                                                   ORVILO_SOURCE_DIR "/bench/layouts_load.lua", dir,
                                                   session, std::to_string(seconds)});
        std::istringstream lines(run ? run->output : "");
        for (std::string line; std::getline(lines, line);) {
            int rate = 0, buffer = 0;
            if (std::sscanf(line.c_str(), "engine|%d|%d", &rate, &buffer) == 2)
                engine = std::to_string(rate) + " Hz, " + std::to_string(buffer) + " samples";
            std::sscanf(line.c_str(), "load|%lf|%lf|%d|%lf", &load.on.mean, &load.on.max,
                        &load.on.xruns, &load.on.cpu);
            std::sscanf(line.c_str(), "off|%lf|%lf|%d|%lf", &load.off.mean, &load.off.max,
                        &load.off.xruns, &load.off.cpu);
        }
        if (load.off.xruns < 0)
            std::fprintf(stderr, "try %d failed:\n%s", attempt,
                         run ? run->output.c_str() : "no DAW\n");
    }
    return load;
}

// Whether the bundle buildPlugin.sh names with these arguments is in HOME/.lv2.
bool installed(const std::string& home, const std::vector<std::string>& namesArgs) {
    const auto run = runToEnd(install + "/buildPlugin.sh", namesArgs);
    std::istringstream words(run && run->status == 0 ? run->output : "");
    std::string bundle;
    return words >> bundle && fs::exists(home + "/.lv2/" + bundle + "/manifest.ttl");
}

} // namespace

int main(int argc, char** argv) {
    const int objects = argc > 2 ? std::atoi(argv[1]) : defaultObjects;
    const int speakers = argc > 2 ? std::atoi(argv[2]) : defaultSpeakers;
    const double seconds = argc > 3 ? std::atof(argv[3]) : defaultSeconds;
    if (objects < 1 || speakers < 1 || seconds <= 0) {
        std::fprintf(stderr, "usage: bench_editor_layouts_load [OBJECTS SPEAKERS [SECONDS]]\n");
        return 2;
    }
    // Kept from run to run: a big renderer takes minutes to build.
    const std::string home = "/tmp/orvilo-layouts-load-" + std::to_string(objects) + "x" +
                             std::to_string(speakers) + "-" + std::to_string(::getuid());
    std::error_code ec;
    fs::remove_all(home + "/orvilo/sessions", ec);
    fs::create_directories(home + "/orvilo/DSP");
    const auto table = speakerRings(speakers);
    std::ofstream(home + "/orvilo/DSP/" + name + ".spc") << layoutText(table);
    std::ofstream(home + "/orvilo/" + name + ".obj") << sceneText(objects);
    std::ofstream(home + "/orvilo/DSP/" + name + ".dsp") << *faustSource(name, table);
    // Where orvilo-session --renderer finds its renderer's text: built here
    // beforehand, it does not build it again under the lock.
    const std::string inputs = std::to_string(objects);
    fs::create_directories(home + "/orvilo/DSP/inputs" + inputs);
    std::ofstream(home + "/orvilo/DSP/inputs" + inputs + "/" + name + ".dsp")
        << *rendererSource(name, table, objects);

    std::printf("%d objects, %d speakers, %.0f s each\n", objects, speakers, seconds);
    std::fflush(stdout);
    auto start = std::chrono::steady_clock::now();
    if (!installed(home, {"--names", name})) {
        if (!runAs(home, install + "/buildPlugin.sh", {name, home})) return 1;
        std::printf("one-input plug-in built in %.0f s\n", secondsSince(start));
    }
    start = std::chrono::steady_clock::now();
    if (!installed(home, {"--inputs", inputs, "--names", name})) {
        if (!runAs(home, install + "/buildPlugin.sh", {"--inputs", inputs, name, home})) return 1;
        std::printf("renderer built in %.0f s\n", secondsSince(start));
    }
    std::fflush(stdout);

    const FileLock lock(dawLockPath);
    const std::string tracks = home + "/orvilo/sessions/pistes";
    const std::string bus = home + "/orvilo/sessions/rendu";
    start = std::chrono::steady_clock::now();
    if (!runAs(home, install + "/orvilo-session", {name, name, tracks})) return 1;
    std::printf("per-track session made in %.0f s\n", secondsSince(start));
    std::fflush(stdout);
    start = std::chrono::steady_clock::now();
    if (!runAs(home, install + "/orvilo-session", {"--renderer", name, name, bus})) return 1;
    std::printf("renderer session made in %.0f s\n", secondsSince(start));

    std::ifstream loadAverage("/proc/loadavg");
    std::string one, five;
    loadAverage >> one >> five;
    std::printf("load average %s (1 min), %s (5 min)\n", one.c_str(), five.c_str());
    std::printf("%-10s %10s %28s %28s\n", "layout", "channels", "with the plug-ins",
                "plug-ins off");
    std::printf("%-10s %10s %13s %6s %6s %13s %6s %6s\n", "", "", "DSP mean/max", "CPU", "xruns",
                "DSP mean/max", "CPU", "xruns");
    std::string engine;
    for (const auto& [label, dir, channels] : {std::tuple{"per track", tracks, objects * speakers},
                                               std::tuple{"renderer", bus, objects + speakers}}) {
        const Loads load = play(home, dir, seconds, engine);
        std::printf("%-10s %10d %5.1f/%5.1f%% %5.1f%% %6d %5.1f/%5.1f%% %5.1f%% %6d\n", label,
                    channels, load.on.mean, load.on.max, load.on.cpu, load.on.xruns, load.off.mean,
                    load.off.max, load.off.cpu, load.off.xruns);
        std::fflush(stdout);
    }
    std::printf("engine: %s\n", engine.empty() ? "unknown" : engine.c_str());
    return 0;
}
