// How many times faster than real time (48 kHz) one instance of the generated
// plug-in runs, for 8, 32 and 64 speakers.

#include "bench/faust_arch/faust_runner.h"
#include "editor/faust_gen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int speakerCounts[] = {8, 32, 64};
constexpr double audioSeconds = 10;
constexpr int runs = 3; // the best run: other load on the machine only slows it
constexpr int ringSize = 8;
constexpr float ringRadius = 0.9f;
constexpr float pi = 3.14159265f;

// Rings of eight speakers, one plane per ring from the floor up.
std::vector<nSpeaker> rings(int count) {
    const int planes = (count + ringSize - 1) / ringSize;
    std::vector<nSpeaker> table;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * pi * static_cast<float>(i % ringSize) / ringSize;
        const int plane = i / ringSize;
        const float z =
            planes == 1 ? 0.0f : -1.0f + 2.0f * static_cast<float>(plane) / (planes - 1);
        table.push_back(
            {i + 1, i + 1, ringRadius * std::cos(angle), ringRadius * std::sin(angle), z});
    }
    return table;
}

} // namespace

int main() {
    faustrun::ScratchDir dir;
    if (!dir.ok()) {
        std::fprintf(stderr, "no scratch directory\n");
        return 1;
    }
    for (const int count : speakerCounts) {
        const std::string name = "matrix" + std::to_string(count);
        const std::string dsp = dir / (name + ".dsp");
        if (!faustrun::writeFile(dsp, *faustSource(name, rings(count)))) return 1;
        const faustrun::Step built = faustrun::buildRunner(dir, dsp, name);
        if (!built.ok) {
            std::fprintf(stderr, "%d speakers: build failed, %s\n", count, built.output.c_str());
            return 1;
        }
        double best = 0;
        for (int run = 0; run < runs; ++run) {
            const auto report = faustrun::runRunner(dir, name, audioSeconds, {});
            if (!report) {
                std::fprintf(stderr, "%d speakers: run failed\n", count);
                return 1;
            }
            best = std::max(best, report->speed);
        }
        std::printf("%2d speakers: %.1f times faster than real time at 48 kHz\n", count, best);
    }
    return 0;
}
