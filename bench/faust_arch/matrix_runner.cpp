// Architecture for the FAUST compiler's C++ output (faust -a matrix_runner.cpp):
// the generated class replaces the includeclass line below. The program feeds
// noise through compute() and reports every output's level and the speed.
//
//   runner SECONDS [LABEL=VALUE ...]
//
// sets each control whose label is LABEL (for instance X1=0.5), runs SECONDS of
// audio at 48 kHz, then prints "outputs M", one "level K DB" per output (RMS of
// the second half, in dB) and "speed F" (audio seconds per second of compute()
// over the first half, in the thread's processor time: other programs on the
// machine only slow the clock on the wall). That half is timed as a whole, on
// inputs written beforehand: the thread's clock costs microseconds a reading
// here, as much as a fast plug-in's block. The noise goes to every input, or with input=K to input
// K (from 1) only; constant=V feeds V instead of noise. The settings after a
// word "then" are made at half time, after which each output's largest step
// from one sample to the next is printed, "step K S", and its last sample
// before the change and at the end, "before K V" and "after K V".

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <time.h>
#include <vector>

#ifndef FAUSTFLOAT
#define FAUSTFLOAT float
#endif

struct Meta {
    void declare(const char*, const char*) {}
};

// Remembers every control's zone by label; boxes and metadata are ignored.
struct UI {
    std::map<std::string, FAUSTFLOAT*> zones;

    void openTabBox(const char*) {}
    void openHorizontalBox(const char*) {}
    void openVerticalBox(const char*) {}
    void closeBox() {}
    void declare(FAUSTFLOAT*, const char*, const char*) {}
    void addButton(const char* label, FAUSTFLOAT* zone) { zones[label] = zone; }
    void addCheckButton(const char* label, FAUSTFLOAT* zone) { zones[label] = zone; }
    void addVerticalSlider(const char* label, FAUSTFLOAT* zone, FAUSTFLOAT, FAUSTFLOAT, FAUSTFLOAT,
                           FAUSTFLOAT) {
        zones[label] = zone;
    }
    void addHorizontalSlider(const char* label, FAUSTFLOAT* zone, FAUSTFLOAT, FAUSTFLOAT,
                             FAUSTFLOAT, FAUSTFLOAT) {
        zones[label] = zone;
    }
    void addNumEntry(const char* label, FAUSTFLOAT* zone, FAUSTFLOAT, FAUSTFLOAT, FAUSTFLOAT,
                     FAUSTFLOAT) {
        zones[label] = zone;
    }
    void addHorizontalBargraph(const char*, FAUSTFLOAT*, FAUSTFLOAT, FAUSTFLOAT) {}
    void addVerticalBargraph(const char*, FAUSTFLOAT*, FAUSTFLOAT, FAUSTFLOAT) {}
};

class dsp {
  public:
    virtual ~dsp() = default;
    virtual int getNumInputs() = 0;
    virtual int getNumOutputs() = 0;
    virtual void init(int sample_rate) = 0;
    virtual void buildUserInterface(UI* ui_interface) = 0;
    virtual void compute(int count, FAUSTFLOAT** inputs, FAUSTFLOAT** outputs) = 0;
};

// clang-format off
<<includeIntrinsic>>

<<includeclass>>
    // clang-format on

    namespace {

    constexpr int sampleRate = 48000;
    constexpr int blockSize = 256;
    constexpr float noiseLevel = 0.5f;
    constexpr long poolBlocks = 16; // the timed half's inputs, played in turn
    constexpr const char* onlyInputLabel = "input";
    constexpr const char* constantLabel = "constant";
    constexpr const char* jumpWord = "then";

    double threadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    }

    // A fixed noise, the same on every run.
    struct Noise {
        std::uint32_t state = 0x12345678u;
        float next() {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            return noiseLevel * (static_cast<float>(state) / 4294967296.0f * 2.0f - 1.0f);
        }
    };

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SECONDS [LABEL=VALUE ...]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    auto plugin = std::make_unique<mydsp>(); // its delay lines are too big for the stack
    plugin->init(sampleRate);
    UI ui;
    plugin->buildUserInterface(&ui);
    int onlyInput = 0;
    bool constant = false;
    FAUSTFLOAT constantValue = 0;
    int jumpAt = argc; // the first setting made at half time
    std::vector<std::pair<FAUSTFLOAT*, FAUSTFLOAT>> jump;
    for (int i = 2; i < argc; ++i) {
        const std::string setting = argv[i];
        if (setting == jumpWord) {
            jumpAt = i + 1;
            continue;
        }
        const auto equals = setting.find('=');
        const std::string label = setting.substr(0, equals);
        const auto value = static_cast<FAUSTFLOAT>(std::atof(setting.c_str() + equals + 1));
        if (label == onlyInputLabel) {
            onlyInput = static_cast<int>(value);
            continue;
        }
        if (label == constantLabel) {
            constant = true;
            constantValue = value;
            continue;
        }
        const auto zone = ui.zones.find(label);
        if (equals == std::string::npos || zone == ui.zones.end()) {
            std::fprintf(stderr, "no control %s\n", setting.c_str());
            return 2;
        }
        if (i >= jumpAt)
            jump.emplace_back(zone->second, value);
        else
            *zone->second = value;
    }

    const int ins = plugin->getNumInputs();
    const int outs = plugin->getNumOutputs();
    std::vector<std::vector<FAUSTFLOAT>> inBuffers(ins, std::vector<FAUSTFLOAT>(blockSize));
    std::vector<std::vector<FAUSTFLOAT>> outBuffers(outs, std::vector<FAUSTFLOAT>(blockSize));
    std::vector<FAUSTFLOAT*> inputs, outputs;
    for (auto& b : inBuffers)
        inputs.push_back(b.data());
    for (auto& b : outBuffers)
        outputs.push_back(b.data());

    const long blocks = static_cast<long>(seconds * sampleRate / blockSize);
    const long half = blocks / 2; // the delay, filters and smoothing settle, timed
    Noise noise;
    const auto fill = [&](std::vector<FAUSTFLOAT>& buffer, int k) {
        for (FAUSTFLOAT& s : buffer)
            s = onlyInput != 0 && onlyInput != k + 1 ? 0.0f
                : constant                           ? constantValue
                                                     : noise.next();
    };
    std::vector<std::vector<FAUSTFLOAT>> pool(ins, std::vector<FAUSTFLOAT>(poolBlocks * blockSize));
    for (int k = 0; k < ins; ++k)
        fill(pool[k], k);
    const double start = threadSeconds();
    for (long block = 0; block < half; ++block) {
        for (int k = 0; k < ins; ++k)
            inputs[k] = pool[k].data() + (block % poolBlocks) * blockSize;
        plugin->compute(blockSize, inputs.data(), outputs.data());
    }
    const double busySeconds = threadSeconds() - start;
    for (int k = 0; k < ins; ++k)
        inputs[k] = inBuffers[k].data();

    std::vector<double> energy(outs, 0.0);
    long measured = 0;
    const bool jumps = jumpAt < argc;
    std::vector<FAUSTFLOAT> before(outs, 0.0f);
    for (int k = 0; k < outs; ++k)
        before[k] = outBuffers[k][blockSize - 1];
    std::vector<FAUSTFLOAT> last = before;
    std::vector<double> largestStep(outs, 0.0);
    for (const auto& [zone, value] : jump)
        *zone = value;
    for (long block = half; block < blocks; ++block) {
        for (int k = 0; k < ins; ++k)
            fill(inBuffers[k], k);
        plugin->compute(blockSize, inputs.data(), outputs.data());
        for (int k = 0; k < outs; ++k) {
            for (FAUSTFLOAT s : outBuffers[k]) {
                largestStep[k] = std::max(largestStep[k], std::fabs(double(s) - last[k]));
                last[k] = s;
                energy[k] += static_cast<double>(s) * s;
            }
        }
        measured += blockSize;
    }

    std::printf("outputs %d\n", outs);
    for (int k = 0; k < outs; ++k) {
        const double rms = measured > 0 ? std::sqrt(energy[k] / measured) : 0.0;
        std::printf("level %d %.6f\n", k, 20.0 * std::log10(rms > 0 ? rms : 1e-30));
    }
    for (int k = 0; jumps && k < outs; ++k)
        std::printf("step %d %.9g\nbefore %d %.9g\nafter %d %.9g\n", k, largestStep[k], k,
                    double(before[k]), k, double(last[k]));
    const double audioSeconds = static_cast<double>(half) * blockSize / sampleRate;
    std::printf("speed %.3f\n", busySeconds > 0 ? audioSeconds / busySeconds : 0.0);
    return 0;
}
