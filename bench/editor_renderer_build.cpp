// How long the session command waits for a renderer of N inputs on 64
// speakers: buildPlugin.sh from the FAUST text to the installed bundle, as
// orvilo-session --renderer runs it, for 8, 32 and 64 inputs (or those given).

#include "bench/faust_arch/faust_runner.h"
#include "bench/speaker_rings.h"
#include "editor/faust_gen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int speakers = 64;

// Seconds for one build from nothing, or a negative number on failure.
double buildSeconds(const faustrun::ScratchDir& dir, int inputs) {
    const std::string name = "rings" + std::to_string(speakers);
    const std::string dspDir = dir / ("orvilo/DSP/inputs" + std::to_string(inputs));
    std::filesystem::create_directories(dspDir);
    const auto text = rendererSource(name, speakerRings(speakers), inputs);
    if (!text || !faustrun::writeFile(dspDir + "/" + name + ".dsp", *text)) return -1;
    const auto start = std::chrono::steady_clock::now();
    const faustrun::Step built = faustrun::run({ORVILO_INSTALL_DIR "/buildPlugin.sh", "--inputs",
                                                std::to_string(inputs), name, dir.path()},
                                               dir / "build.log");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!built.ok) {
        std::fprintf(stderr, "%d inputs: %s\n", inputs, built.output.c_str());
        return -1;
    }
    return took.count();
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {8, 32, 64};
    faustrun::ScratchDir dir;
    if (!dir.ok()) return 1;
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("load average %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    for (const int inputs : counts) {
        const double seconds = buildSeconds(dir, inputs);
        if (seconds < 0) return 1;
        std::printf("renderer %d x %d built in %.1f s\n", inputs, speakers, seconds);
        std::fflush(stdout);
    }
    return 0;
}
