// Architecture for the FAUST compiler's C++ output (faust -a matrix_runner.cpp):
// the generated class replaces the includeclass line below. The program feeds
// noise through compute() and reports every output's level and the speed.
//
//   runner SECONDS [LABEL=VALUE ...]
//
// sets each control whose label is LABEL (for instance X1=0.5), runs SECONDS of
// audio at 48 kHz, then prints "outputs M", one "level K DB" per output (RMS of
// the second half, in dB) and "speed F" (audio seconds per second of compute(),
// in the thread's processor time: other programs on the machine only slow the
// clock on the wall). The noise goes to every input, or with input=K to input
// K (from 1) only.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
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
    constexpr const char* onlyInputLabel = "input";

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
    for (int i = 2; i < argc; ++i) {
        const std::string setting = argv[i];
        const auto equals = setting.find('=');
        if (setting.substr(0, equals) == onlyInputLabel) {
            onlyInput = std::atoi(setting.c_str() + equals + 1);
            continue;
        }
        const auto zone = ui.zones.find(setting.substr(0, equals));
        if (equals == std::string::npos || zone == ui.zones.end()) {
            std::fprintf(stderr, "no control %s\n", setting.c_str());
            return 2;
        }
        *zone->second = static_cast<FAUSTFLOAT>(std::atof(setting.c_str() + equals + 1));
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
    std::vector<double> energy(outs, 0.0);
    long measured = 0;
    Noise noise;
    double busySeconds = 0;
    for (long block = 0; block < blocks; ++block) {
        for (int k = 0; k < ins; ++k)
            for (FAUSTFLOAT& s : inBuffers[k])
                s = onlyInput == 0 || onlyInput == k + 1 ? noise.next() : 0.0f;
        const double start = threadSeconds();
        plugin->compute(blockSize, inputs.data(), outputs.data());
        busySeconds += threadSeconds() - start;
        if (2 * block < blocks) continue; // let the delay, filters and smoothing settle
        for (int k = 0; k < outs; ++k)
            for (FAUSTFLOAT s : outBuffers[k])
                energy[k] += static_cast<double>(s) * s;
        measured += blockSize;
    }

    std::printf("outputs %d\n", outs);
    for (int k = 0; k < outs; ++k) {
        const double rms = measured > 0 ? std::sqrt(energy[k] / measured) : 0.0;
        std::printf("level %d %.6f\n", k, 20.0 * std::log10(rms > 0 ? rms : 1e-30));
    }
    const double audioSeconds = static_cast<double>(blocks) * blockSize / sampleRate;
    std::printf("speed %.3f\n", busySeconds > 0 ? audioSeconds / busySeconds : 0.0);
    return 0;
}
