// How many times faster than real time (48 kHz, processor time) one instance
// of the generated plug-in runs: the one-input plug-in for 1 speaker (its
// filter, delay and reverb with a single gain), 8, 32 and 64, as FAUST built it
// by default and as the plug-in is built now, the renderer of 32 sources on 64
// speakers, and beside each the arithmetic floor of its gains (each gain
// smoothed and applied, every sample), stepped sample after sample as the
// plug-in does and in the smoothing's closed form over a block, which
// vectorises. The "built" column is the plug-in as buildPlugin.sh builds it
// (its gains applied outside FAUST's loop, a renderer's chains each in its
// own loop, for AVX2 and FMA where the processor has them), run by a real LV2
// host (lv2bench: silent input, default controls).
//
//   bench_editor_faust [SECONDS]

#include "bench/faust_arch/faust_runner.h"
#include "bench/speaker_rings.h"
#include "editor/faust_gen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

namespace {

constexpr int speakerCounts[] = {1, 8, 32, 64};
constexpr int rendererInputs = 32;
constexpr int rendererSpeakers = 64;
constexpr double defaultSeconds = 10;
// The best run: other load on the machine only slows it, and a shared virtual
// machine's speed comes and goes from one run to the next.
constexpr int runs = 15;
constexpr double sampleRate = 48000;

double best(const std::function<std::optional<double>()>& run) {
    double speed = 0;
    for (int i = 0; i < runs; ++i) {
        const std::optional<double> s = run();
        if (!s) return 0;
        speed = std::max(speed, *s);
    }
    return speed;
}

// The best speed of a plug-in text built with those FAUST options; 0 on failure.
double pluginSpeed(const faustrun::ScratchDir& dir, const std::string& name,
                   const std::string& text, const std::vector<std::string>& options,
                   const std::vector<std::string>& settings, double seconds) {
    const std::string dsp = dir / (name + ".dsp");
    if (!faustrun::writeFile(dsp, text)) return 0;
    const faustrun::Step built = faustrun::buildRunner(dir, dsp, name, options);
    if (!built.ok) {
        std::fprintf(stderr, "%s: build failed, %s\n", name.c_str(), built.output.c_str());
        return 0;
    }
    return best([&]() -> std::optional<double> {
        const auto report = faustrun::runRunner(dir, name, seconds, settings);
        if (!report) return std::nullopt;
        return report->speed;
    });
}

double floorSpeed(const faustrun::ScratchDir& dir, int n, int m, double seconds, bool closed) {
    return best([&] { return faustrun::runFloor(dir, "floor", seconds, n, m, closed); });
}

// The best speed of the plug-in buildPlugin.sh builds from the text, run by
// lv2bench; 0 on failure.
double builtSpeed(const faustrun::ScratchDir& dir, const std::string& name, const std::string& text,
                  int inputs, double seconds) {
    const std::string sub = inputs > 1 ? "/inputs" + std::to_string(inputs) : "";
    const std::string dspDir = dir / ("orvilo/DSP" + sub);
    std::filesystem::create_directories(dspDir);
    if (!faustrun::writeFile(dspDir + "/" + name + ".dsp", text)) return 0;
    const std::string script = ORVILO_INSTALL_DIR "/buildPlugin.sh";
    std::vector<std::string> build = {script};
    if (inputs > 1) build.insert(build.end(), {"--inputs", std::to_string(inputs)});
    std::vector<std::string> names = build;
    build.insert(build.end(), {name, dir.path()});
    names.insert(names.end(), {"--names", name});
    const faustrun::Step built = faustrun::run(build, dir / "build.log");
    if (!built.ok || !faustrun::run(names, dir / "names.log").ok) {
        std::fprintf(stderr, "%s: buildPlugin.sh failed, %s\n", name.c_str(), built.output.c_str());
        return 0;
    }
    std::string bundle, uri;
    std::istringstream(faustrun::readFile(dir / "names.log")) >> bundle >> uri;
    const long frames = static_cast<long>(seconds * sampleRate);
    return best([&]() -> std::optional<double> {
        const faustrun::Step ran =
            faustrun::run({"env", "LV2_PATH=" + dir.path() + "/.lv2", "lv2bench", "-b", "256", "-n",
                           std::to_string(frames), uri},
                          dir / "lv2bench.log");
        double time = 0;
        std::istringstream lines(faustrun::readFile(dir / "lv2bench.log"));
        for (std::string line; std::getline(lines, line);)
            if (line.find(uri) != std::string::npos) std::istringstream(line) >> time;
        if (!ran.ok || time <= 0) return std::nullopt;
        return static_cast<double>(frames) / sampleRate / time;
    });
}

// Nanoseconds per sample for each gain of n sources on m outputs.
double nsPerGain(double speed, int n, int m) {
    return 1e9 / (speed * sampleRate * n * m);
}

} // namespace

int main(int argc, char* argv[]) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : defaultSeconds;
    faustrun::ScratchDir dir;
    if (!dir.ok() || !faustrun::buildFloor(dir, "floor").ok) {
        std::fprintf(stderr, "no scratch directory or no floor program\n");
        return 1;
    }
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("load average %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    const std::vector<std::string> somewhere = {"X1=0.3", "Y1=-0.2", "Z1=0.5"};
    std::printf("%-18s %8s %8s %8s %8s %8s %12s %12s\n", "x real time", "default", "now", "built",
                "floor", "closed", "floor / built", "closed / built");
    for (const int count : speakerCounts) {
        const std::string name = "matrix" + std::to_string(count);
        const std::string text = *faustSource(name, speakerRings(count));
        const double byDefault = pluginSpeed(dir, name + "f", text, {}, somewhere, seconds);
        const double now =
            pluginSpeed(dir, name, text, faustrun::pluginFaustOptions, somewhere, seconds);
        const double built = builtSpeed(dir, name, text, 1, seconds);
        const double floor = floorSpeed(dir, 1, count, seconds, false);
        const double closed = floorSpeed(dir, 1, count, seconds, true);
        if (byDefault == 0 || now == 0 || built == 0 || floor == 0 || closed == 0) return 1;
        std::printf("1 x %-14d %8.1f %8.1f %8.1f %8.1f %8.1f %12.1f %12.1f\n", count, byDefault,
                    now, built, floor, closed, floor / built, closed / built);
    }

    std::vector<std::string> positions;
    for (int k = 1; k <= rendererInputs; ++k) {
        char label[3][16];
        for (int axis = 0; axis < 3; ++axis)
            std::snprintf(label[axis], sizeof label[axis], "%c%02d=%.2f", "XYZ"[axis], k,
                          0.9 * std::sin(k + 2.1 * axis));
        positions.insert(positions.end(), {label[0], label[1], label[2]});
    }
    const std::string text =
        *rendererSource("renderer", speakerRings(rendererSpeakers), rendererInputs);
    const double renderer =
        pluginSpeed(dir, "renderer", text, faustrun::pluginFaustOptions, positions, seconds / 4);
    const double built = builtSpeed(dir, "renderer", text, rendererInputs, seconds / 4);
    const double floor = floorSpeed(dir, rendererInputs, rendererSpeakers, seconds / 4, false);
    const double closed = floorSpeed(dir, rendererInputs, rendererSpeakers, seconds / 4, true);
    if (renderer == 0 || built == 0 || floor == 0 || closed == 0) return 1;
    std::printf("%d x %-13d %8s %8.1f %8.1f %8.1f %8.1f %12.1f %12.1f\n", rendererInputs,
                rendererSpeakers, "-", renderer, built, floor, closed, floor / built,
                closed / built);
    std::printf("ns a gain and a sample: renderer %.3f, built %.3f, floor %.3f, closed %.3f\n",
                nsPerGain(renderer, rendererInputs, rendererSpeakers),
                nsPerGain(built, rendererInputs, rendererSpeakers),
                nsPerGain(floor, rendererInputs, rendererSpeakers),
                nsPerGain(closed, rendererInputs, rendererSpeakers));
    return 0;
}
