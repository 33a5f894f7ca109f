// Built into the plug-in by buildPlugin.sh, after FAUST's class, in FAUST's
// LV2 glue. The FAUST text, built with `mixing = 1`, renders each source's
// chain and publishes each gain its law computes once a block as a bargraph
// "gain IN OUT"; this applies them to the speakers. FAUST smooths every gain
// sample by sample, each with its own state, which the compiler cannot
// vectorise across speakers and which cost most of the plug-in's time; over a
// block the gain's target is constant, so the same smoother has a closed form,
// target + (start - target) * pole^(n + 1), that runs as plain vector loops.
#pragma once

#include <faust/gui/DecoratorUI.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

template <class Chains> class orvilo_mix : public decorator_dsp {
  public:
    orvilo_mix() : decorator_dsp(new Chains()), fInputs(fDSP->getNumInputs()) {
        Collector collector(*this);
        fDSP->buildUserInterface(&collector);
        for (const Gain& g : fGains)
            fOutputs = std::max(fOutputs, g.out + 1);
        // Per speaker, the sources in order: one speaker's sum stays in cache.
        std::sort(fGains.begin(), fGains.end(), [](const Gain& a, const Gain& b) {
            return a.out != b.out ? a.out < b.out : a.in < b.in;
        });
        fChains.assign(static_cast<std::size_t>(fInputs) * kBlock, 0.f);
        for (int i = 0; i < fInputs; ++i)
            fChainPointers.push_back(&fChains[static_cast<std::size_t>(i) * kBlock]);
        fInputPointers.resize(static_cast<std::size_t>(fInputs));
    }

    int getNumOutputs() override { return fOutputs; }
    void buildUserInterface(UI* ui) override {
        Forward forward(ui);
        fDSP->buildUserInterface(&forward);
    }
    void init(int rate) override {
        fDSP->init(rate);
        start(rate);
    }
    void instanceInit(int rate) override {
        fDSP->instanceInit(rate);
        start(rate);
    }
    void instanceConstants(int rate) override {
        fDSP->instanceConstants(rate);
        setPole(rate);
    }
    void instanceClear() override {
        fDSP->instanceClear();
        for (Gain& g : fGains)
            g.now = 0;
    }
    orvilo_mix* clone() override { return new orvilo_mix<Chains>(); }

    void compute(double, int count, FAUSTFLOAT** inputs, FAUSTFLOAT** outputs) override {
        compute(count, inputs, outputs);
    }
    void compute(int count, FAUSTFLOAT** inputs, FAUSTFLOAT** outputs) override {
        for (int done = 0; done < count; done += kBlock) {
            const int n = std::min(kBlock, count - done);
            for (int i = 0; i < fInputs; ++i)
                fInputPointers[static_cast<std::size_t>(i)] = inputs[i] + done;
            fDSP->compute(n, fInputPointers.data(), fChainPointers.data());
            mix(n, outputs, done);
        }
    }

  private:
    static constexpr int kBlock = 256;
    // Below this the smoother has reached its target for good.
    static constexpr float kSettled = 1e-7f;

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

    struct Collector : GenericUI {
        explicit Collector(orvilo_mix& mix) : fMix(mix) {}
        orvilo_mix& fMix;
        void addHorizontalBargraph(const char* l, FAUSTFLOAT* z, FAUSTFLOAT, FAUSTFLOAT) override {
            int in = 0, out = 0;
            if (std::sscanf(l, "gain %d %d", &in, &out) == 2 && in >= 1 && in <= fMix.fInputs &&
                out >= 0)
                fMix.fGains.push_back({z, 0.f, in - 1, out});
        }
    };

    static bool isGain(const char* label) { return std::strncmp(label, "gain ", 5) == 0; }

    void setPole(int rate) { fPole = 1.f - 44.1f / static_cast<float>(rate); } // si.smoo's

    // The FAUST class has done its own part of init or instanceInit.
    void start(int rate) {
        setPole(rate);
        for (Gain& g : fGains)
            g.now = 0;
    }

    void mix(int n, FAUSTFLOAT** outputs, int done) {
        float power[kBlock];
        float p = fPole;
        for (int s = 0; s < n; ++s) {
            power[s] = p;
            p *= fPole;
        }
        for (int o = 0; o < fOutputs; ++o)
            std::fill(outputs[o] + done, outputs[o] + done + n, 0.f);
        for (Gain& g : fGains) {
            float* out = outputs[g.out] + done;
            const float* chain = fChainPointers[static_cast<std::size_t>(g.in)];
            const float target = *g.target, gap = g.now - target;
            if (std::fabs(gap) < kSettled) {
                g.now = target;
                for (int s = 0; s < n; ++s)
                    out[s] += target * chain[s];
            } else {
                for (int s = 0; s < n; ++s)
                    out[s] += (target + gap * power[s]) * chain[s];
                g.now = target + gap * power[n - 1];
            }
        }
    }

    int fInputs;
    int fOutputs = 0;
    float fPole = 0;
    std::vector<Gain> fGains;
    std::vector<float> fChains;
    std::vector<FAUSTFLOAT*> fChainPointers;
    std::vector<FAUSTFLOAT*> fInputPointers;
};
