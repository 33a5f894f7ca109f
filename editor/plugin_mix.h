// Built into the plug-in by buildPlugin.sh, after FAUST's classes, in FAUST's
// LV2 glue. The FAUST text, built with `mixing = 1`, renders each source's
// chain and publishes each gain its law computes once a block as a bargraph
// "gain IN OUT"; this applies them to the speakers. FAUST smooths every gain
// sample by sample, each with its own state, which the compiler cannot
// vectorise across speakers and which cost most of the plug-in's time; over a
// block the gain's target is constant, so the same smoother has a closed form,
// target + (start - target) * pole^(n + 1), that runs as plain vector loops.
//
// Panel is the whole text's class: its controls are the plug-in's ports, in
// its order, and its own sound is never computed. Source is one source's
// chain (the same text with one input), run once per input, each in its own
// loop: one loop over every source's reverb and delay lines is two to three
// times slower, its lines evicting each other from the cache.
#pragma once

#include <faust/gui/DecoratorUI.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The chains and the mixing are inlined into one function per instruction
// set: the plug-in is built for any x86-64, yet a processor with AVX2 and FMA
// (most since 2013) runs them a tenth to a fifth faster with wider vectors and
// fused products. Their rounding differs from the narrow build's by far less
// than a sample's last audible bit.
template <class Mix>
__attribute__((flatten)) void orvilo_run_narrow(Mix& mix, int count, FAUSTFLOAT** inputs,
                                                FAUSTFLOAT** outputs) {
    mix.run(count, inputs, outputs);
}
#if defined(__x86_64__) || defined(__i386__)
template <class Mix>
__attribute__((flatten, target("avx2,fma"))) void
orvilo_run_wide(Mix& mix, int count, FAUSTFLOAT** inputs, FAUSTFLOAT** outputs) {
    mix.run(count, inputs, outputs);
}
inline bool orvilo_wide_processor() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}
#else
template <class Mix>
void orvilo_run_wide(Mix& mix, int count, FAUSTFLOAT** inputs, FAUSTFLOAT** outputs) {
    orvilo_run_narrow(mix, count, inputs, outputs);
}
inline bool orvilo_wide_processor() {
    return false;
}
#endif

template <class Panel, class Source> class orvilo_mix : public dsp {
  public:
    // The panel is default-initialised: its delay lines, megabytes a source,
    // are never written, so never given memory.
    orvilo_mix() : fPanel(new Panel), fInputs(fPanel->getNumInputs()) {
        fPanel->instanceResetUserInterface();
        Controls panel;
        fPanel->buildUserInterface(&panel);
        for (int i = 0; i < fInputs; ++i) {
            fSources.emplace_back(new Source());
            Controls source(this, i);
            fSources.back()->buildUserInterface(&source);
            link(panel, source, i);
        }
        for (const Gain& g : fGains)
            fOutputs = std::max(fOutputs, g.out + 1);
        // Per speaker, the sources in order: one speaker's sum stays in cache.
        std::sort(fGains.begin(), fGains.end(), [](const Gain& a, const Gain& b) {
            return a.out != b.out ? a.out < b.out : a.in < b.in;
        });
        for (int o = 0, k = 0; o <= fOutputs; ++o) {
            while (k < static_cast<int>(fGains.size()) &&
                   fGains[static_cast<std::size_t>(k)].out < o)
                ++k;
            fStart.push_back(k);
        }
        fChains.assign(static_cast<std::size_t>(fInputs) * kBlock, 0.f);
        for (int i = 0; i < fInputs; ++i)
            fChainPointers.push_back(&fChains[static_cast<std::size_t>(i) * kBlock]);
    }

    int getNumInputs() override { return fInputs; }
    int getNumOutputs() override { return fOutputs; }
    int getSampleRate() override { return fRate; }
    void buildUserInterface(UI* ui) override {
        Forward forward(ui);
        fPanel->buildUserInterface(&forward);
    }
    void metadata(Meta* m) override { fPanel->metadata(m); }
    void init(int rate) override {
        for (auto& s : fSources)
            s->init(rate);
        start(rate);
    }
    void instanceInit(int rate) override {
        for (auto& s : fSources)
            s->instanceInit(rate);
        start(rate);
    }
    void instanceConstants(int rate) override {
        for (auto& s : fSources)
            s->instanceConstants(rate);
        fRate = rate;
        setPole(rate);
    }
    void instanceResetUserInterface() override { fPanel->instanceResetUserInterface(); }
    void instanceClear() override {
        for (auto& s : fSources)
            s->instanceClear();
        for (Gain& g : fGains)
            g.now = 0;
    }
    orvilo_mix* clone() override { return new orvilo_mix<Panel, Source>(); }

    void compute(double, int count, FAUSTFLOAT** inputs, FAUSTFLOAT** outputs) override {
        compute(count, inputs, outputs);
    }
    void compute(int count, FAUSTFLOAT** inputs, FAUSTFLOAT** outputs) override {
        for (const Link& l : fLinks)
            *l.to = *l.from;
        if (fWide)
            orvilo_run_wide(*this, count, inputs, outputs);
        else
            orvilo_run_narrow(*this, count, inputs, outputs);
    }

    // One call's work, built once per instruction set.
    void run(int count, FAUSTFLOAT** inputs, FAUSTFLOAT** outputs) {
        for (int done = 0; done < count; done += kBlock) {
            const int n = std::min(kBlock, count - done);
            for (int i = 0; i < fInputs; ++i) {
                FAUSTFLOAT* in = inputs[i] + done;
                Source& source = *fSources[static_cast<std::size_t>(i)];
                // Named, not virtual, so that it is inlined in each build of run.
                source.Source::compute(n, &in, &fChainPointers[static_cast<std::size_t>(i)]);
            }
            mix(n, outputs, done);
        }
    }

  private:
    static constexpr int kBlock = 256;
    // Below this the smoother has reached its target for good.
    static constexpr float kSettled = 1e-7f;

    struct Link {
        const FAUSTFLOAT* from;
        FAUSTFLOAT* to;
    };

    struct Gain {
        FAUSTFLOAT* target;
        float now;
        int in, out;
    };

    // Takes the gains' bargraphs; forwards everything else to the glue's UI.
    struct Forward : UI {
        explicit Forward(UI* ui) : fUI(ui) {}
        UI* fUI;
        void openTabBox(const char* l) override { fUI->openTabBox(l); }
        void openHorizontalBox(const char* l) override { fUI->openHorizontalBox(l); }
        void openVerticalBox(const char* l) override { fUI->openVerticalBox(l); }
        void closeBox() override { fUI->closeBox(); }
        void addButton(const char* l, FAUSTFLOAT* z) override { fUI->addButton(l, z); }
        void addCheckButton(const char* l, FAUSTFLOAT* z) override { fUI->addCheckButton(l, z); }
        void addVerticalSlider(const char* l, FAUSTFLOAT* z, FAUSTFLOAT i, FAUSTFLOAT lo,
                               FAUSTFLOAT hi, FAUSTFLOAT s) override {
            fUI->addVerticalSlider(l, z, i, lo, hi, s);
        }
        void addHorizontalSlider(const char* l, FAUSTFLOAT* z, FAUSTFLOAT i, FAUSTFLOAT lo,
                                 FAUSTFLOAT hi, FAUSTFLOAT s) override {
            fUI->addHorizontalSlider(l, z, i, lo, hi, s);
        }
        void addNumEntry(const char* l, FAUSTFLOAT* z, FAUSTFLOAT i, FAUSTFLOAT lo, FAUSTFLOAT hi,
                         FAUSTFLOAT s) override {
            fUI->addNumEntry(l, z, i, lo, hi, s);
        }
        void addHorizontalBargraph(const char* l, FAUSTFLOAT* z, FAUSTFLOAT lo,
                                   FAUSTFLOAT hi) override {
            if (!isGain(l)) fUI->addHorizontalBargraph(l, z, lo, hi);
        }
        void addVerticalBargraph(const char* l, FAUSTFLOAT* z, FAUSTFLOAT lo,
                                 FAUSTFLOAT hi) override {
            fUI->addVerticalBargraph(l, z, lo, hi);
        }
        void addSoundfile(const char* l, const char* p, Soundfile** s) override {
            fUI->addSoundfile(l, p, s);
        }
        void declare(FAUSTFLOAT* z, const char* k, const char* v) override {
            fUI->declare(z, k, v);
        }
    };

    // Every control's zone by its place: its boxes' labels and its own. A
    // position (X, Y or Z then its source's number) is keyed by axis and
    // number alone; a source's own number is 1. A source's gains go to the
    // mixer as its input's.
    struct Controls : GenericUI {
        explicit Controls(orvilo_mix* mix = nullptr, int source = 0) : fMix(mix), fSource(source) {}
        orvilo_mix* fMix;
        int fSource;
        std::vector<std::string> fPath;
        std::multimap<std::string, FAUSTFLOAT*> fZones; // equal keys in the UI's order

        void openTabBox(const char* l) override { fPath.push_back(l); }
        void openHorizontalBox(const char* l) override { fPath.push_back(l); }
        void openVerticalBox(const char* l) override { fPath.push_back(l); }
        void closeBox() override {
            if (!fPath.empty()) fPath.pop_back();
        }
        void addButton(const char* l, FAUSTFLOAT* z) override { add(l, z); }
        void addCheckButton(const char* l, FAUSTFLOAT* z) override { add(l, z); }
        void addVerticalSlider(const char* l, FAUSTFLOAT* z, FAUSTFLOAT, FAUSTFLOAT, FAUSTFLOAT,
                               FAUSTFLOAT) override {
            add(l, z);
        }
        void addHorizontalSlider(const char* l, FAUSTFLOAT* z, FAUSTFLOAT, FAUSTFLOAT, FAUSTFLOAT,
                                 FAUSTFLOAT) override {
            add(l, z);
        }
        void addNumEntry(const char* l, FAUSTFLOAT* z, FAUSTFLOAT, FAUSTFLOAT, FAUSTFLOAT,
                         FAUSTFLOAT) override {
            add(l, z);
        }
        void addHorizontalBargraph(const char* l, FAUSTFLOAT* z, FAUSTFLOAT, FAUSTFLOAT) override {
            int in = 0, out = 0;
            if (fMix && std::sscanf(l, "gain %d %d", &in, &out) == 2 && in == 1 && out >= 0)
                fMix->fGains.push_back({z, 0.f, fSource, out});
        }

        void add(const char* l, FAUSTFLOAT* z) { fZones.emplace(key(l), z); }
        std::string key(const char* l) const {
            const bool axis = l[0] == 'X' || l[0] == 'Y' || l[0] == 'Z';
            const std::size_t digits = std::strspn(l + (axis ? 1 : 0), "0123456789");
            if (axis && digits > 0 && l[1 + digits] == '\0')
                return positionKey(l[0], std::atoi(l + 1));
            std::string k;
            for (const std::string& box : fPath)
                k += box + '/';
            return k + l;
        }
    };

    static std::string positionKey(char axis, int source) {
        return std::string(1, axis) + '#' + std::to_string(source);
    }

    // Each control of source i takes the panel's value of the same place, its
    // position the panel's for source i + 1.
    void link(const Controls& panel, const Controls& source, int i) {
        std::map<std::string, int> seen;
        for (const auto& [key, zone] : source.fZones) {
            std::string k = key;
            if (k.size() > 2 && k[1] == '#') k = positionKey(k[0], i + 1);
            auto [at, end] = panel.fZones.equal_range(k);
            for (int skip = seen[key]++; at != end && skip > 0; --skip)
                ++at;
            if (at != end) fLinks.push_back({at->second, zone});
        }
    }

    static bool isGain(const char* label) { return std::strncmp(label, "gain ", 5) == 0; }

    // si.smoo's pole, and its powers over a block: the same every block, so
    // worked out once a rate.
    void setPole(int rate) {
        const float pole = 1.f - 44.1f / static_cast<float>(rate);
        float p = pole;
        for (float& power : fPowers) {
            power = p;
            p *= pole;
        }
    }

    // The sources have done their own part of init or instanceInit.
    void start(int rate) {
        fRate = rate;
        setPole(rate);
        for (Gain& g : fGains)
            g.now = 0;
    }

    void mix(int n, FAUSTFLOAT** outputs, int done) {
        for (int o = 0; o < fOutputs; ++o) {
            Gain* const first = fGains.data() + fStart[static_cast<std::size_t>(o)];
            Gain* const last = fGains.data() + fStart[static_cast<std::size_t>(o) + 1];
            float* out = outputs[o] + done;
            bool settled = true;
            for (Gain* g = first; g != last; ++g)
                settled = settled && std::fabs(g->now - *g->target) < kSettled;
            if (settled) // an output no gain reaches among them: written as zeros
                sumSettled(first, last, n, out);
            else
                sumGliding(first, last, n, out, fPowers);
        }
    }

    // Every share of an output settled: its sum kept in registers over a
    // few samples while the sources pass, the output written once.
    void sumSettled(Gain* first, Gain* last, int n, float* out) {
        constexpr int kChunk = 16;
        for (Gain* g = first; g != last; ++g)
            g->now = *g->target;
        if (last - first == 1) { // a one-input plug-in: one plain pass
            const float gain = first->now;
            const float* chain = fChainPointers[static_cast<std::size_t>(first->in)];
            for (int s = 0; s < n; ++s)
                out[s] = gain * chain[s];
            return;
        }
        int s0 = 0;
        for (; s0 + kChunk <= n; s0 += kChunk) {
            float sum[kChunk] = {};
            for (const Gain* g = first; g != last; ++g) {
                const float gain = g->now;
                const float* chain = fChainPointers[static_cast<std::size_t>(g->in)] + s0;
                for (int j = 0; j < kChunk; ++j)
                    sum[j] += gain * chain[j];
            }
            std::copy(sum, sum + kChunk, out + s0);
        }
        for (int s = s0; s < n; ++s) {
            float sum = 0;
            for (const Gain* g = first; g != last; ++g)
                sum += g->now * fChainPointers[static_cast<std::size_t>(g->in)][s];
            out[s] = sum;
        }
    }

    // A share still gliding: each share a pass over the output, the first
    // written rather than added to zeros.
    void sumGliding(Gain* first, Gain* last, int n, float* out, const float* power) {
        for (Gain* g = first; g != last; ++g) {
            const float* chain = fChainPointers[static_cast<std::size_t>(g->in)];
            const float target = *g->target, gap = g->now - target;
            if (std::fabs(gap) < kSettled) {
                g->now = target;
                if (g == first)
                    for (int s = 0; s < n; ++s)
                        out[s] = target * chain[s];
                else
                    for (int s = 0; s < n; ++s)
                        out[s] += target * chain[s];
            } else {
                if (g == first)
                    for (int s = 0; s < n; ++s)
                        out[s] = (target + gap * power[s]) * chain[s];
                else
                    for (int s = 0; s < n; ++s)
                        out[s] += (target + gap * power[s]) * chain[s];
                g->now = target + gap * power[n - 1];
            }
        }
    }

    std::unique_ptr<Panel> fPanel;
    int fInputs;
    int fOutputs = 0;
    int fRate = 0;
    float fPowers[kBlock] = {}; // pole^(s + 1)
    std::vector<std::unique_ptr<Source>> fSources;
    std::vector<Link> fLinks;
    std::vector<Gain> fGains;
    std::vector<int> fStart; // output o's gains: fGains[fStart[o]] to fGains[fStart[o + 1]]
    std::vector<float> fChains;
    std::vector<FAUSTFLOAT*> fChainPointers;
    const bool fWide = orvilo_wide_processor();
};
