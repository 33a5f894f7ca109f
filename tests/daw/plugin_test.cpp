// The plug-in a layout builds: its ports, in the order the console relies on,
// and its outputs' levels, rendered by a real LV2 host.

#include "tests/daw/layouts.h"
#include "tests/daw/plugin_tools.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

std::size_t outputsOf(const TestLayout& l) {
    return static_cast<std::size_t>(std::count_if(l.table.begin(), l.table.end(),
                                                  [](const nSpeaker& s) { return s.sortie != 0; }));
}

std::vector<nSpeaker> speakersOf(const TestLayout& l) {
    std::vector<nSpeaker> out;
    std::copy_if(l.table.begin(), l.table.end(), std::back_inserter(out),
                 [](const nSpeaker& s) { return s.sortie != 0; });
    return out;
}

class Plugin : public ::testing::TestWithParam<TestLayout> {
  protected:
    void SetUp() override {
        std::string why;
        plugin = sharedPlugin(GetParam().name, GetParam().table, why);
        ASSERT_TRUE(plugin) << why;
    }
    std::optional<BuiltPlugin> plugin;
};

// The console sends X, Y, Z as parameters 1, 2, 3 of the track's first plug-in.
TEST_P(Plugin, ItsFirstThreeControlsAreXYZFromMinusOneToOne) {
    const std::vector<PortInfo> ports = lv2Ports(*plugin);
    ASSERT_FALSE(ports.empty()) << "lv2info does not list " << plugin->uri;
    const auto [controls, audioIn, audioOut] = summary(ports);
    ASSERT_GE(controls.size(), 3u);
    const char* names[] = {"X1", "Y1", "Z1"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(controls[i].name, names[i]) << "control " << i + 1;
        EXPECT_EQ(controls[i].minimum, -1);
        EXPECT_EQ(controls[i].maximum, 1);
        EXPECT_EQ(controls[i].fallback, 0);
    }
    EXPECT_EQ(controls[0].symbol, "X1_0");
    EXPECT_EQ(audioIn, 1u);
    EXPECT_EQ(audioOut, outputsOf(GetParam()));
}

// Sources at speakers, at the centre and half-way between two speakers: the
// speaker nearest the source is the loudest, and every output's level against
// the loudest one's follows the generator's law.
TEST_P(Plugin, ItsLevelsFollowTheDistanceToEachSpeaker) {
    const std::vector<nSpeaker> speakers = speakersOf(GetParam());
    std::vector<PlugPoint> sources{{0, 0, 0}};
    const std::size_t step = std::max<std::size_t>(1, speakers.size() / 4);
    for (std::size_t k = 0; k < speakers.size(); k += step)
        sources.push_back(plugPoint(speakers[k]));
    if (speakers.size() > 1) {
        const PlugPoint a = plugPoint(speakers[0]), b = plugPoint(speakers[1]);
        sources.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
    }
    constexpr double tolerance = 0.25;       // dB: the text keeps three decimals
    constexpr double floorBelowLoudest = 60; // quieter outputs are left out
    for (const PlugPoint& p : sources) {
        std::string why;
        const auto dB = renderLevels(*plugin, float(p.x), float(p.y), float(p.z), why);
        ASSERT_TRUE(dB) << why;
        ASSERT_EQ(dB->size(), speakers.size());
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < speakers.size(); ++k)
            if (lawLevel(speakers[k], p) > lawLevel(speakers[nearest], p)) nearest = k;
        const double loudest = *std::max_element(dB->begin(), dB->end());
        EXPECT_NEAR((*dB)[nearest], loudest, tolerance)
            << "source " << p.x << "," << p.y << "," << p.z;
        EXPECT_GT(loudest, -80) << "the tone comes through";
        for (std::size_t k = 0; k < speakers.size(); ++k) {
            if ((*dB)[k] < loudest - floorBelowLoudest) continue;
            EXPECT_NEAR((*dB)[k] - (*dB)[nearest],
                        lawLevel(speakers[k], p) - lawLevel(speakers[nearest], p), tolerance)
                << "output " << k + 1 << ", source " << p.x << "," << p.y << "," << p.z;
        }
    }
}

// The plug-in applies its gains outside FAUST's loop: sample for sample, from
// the gains' first glide on, it plays what FAUST's whole matrix plays, its
// shared settings moved off their defaults too.
TEST_P(Plugin, PlaysWhatFaustsWholeMatrixPlays) {
    std::string why;
    const auto whole = sharedWholePlugin(GetParam().name, GetParam().table, why);
    ASSERT_TRUE(whole) << why;
    std::vector<std::pair<std::string, float>> at = {
        {"X1_0", 0.3f}, {"Y1_1", -0.2f}, {"Z1_2", 0.5f}};
    const std::vector<PortInfo> ports = lv2Ports(*plugin);
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, float>>{{"LPF Min", 400}, {"Damp", 0.9f}}) {
        ASSERT_FALSE(portSymbol(ports, name).empty()) << name;
        at.push_back({portSymbol(ports, name), value});
    }
    const auto built = renderOutputs(*plugin, at, why);
    ASSERT_TRUE(built) << why;
    const auto reference = renderOutputs(*whole, at, why);
    ASSERT_TRUE(reference) << why;
    const std::optional<Apart> gap = apart(*built, *reference);
    ASSERT_TRUE(gap) << "the two renderings differ in outputs or length";
    // 60 dB below the loudest output. The two builds' chains round floats
    // differently (up to -80 dB here); a smoother off its course is heard
    // at -20 dB during the first glide.
    constexpr double within = 1e-3;
    EXPECT_GT(gap->loudest, 1e-4) << "nothing plays";
    EXPECT_LE(gap->worst, within * gap->loudest)
        << "output " << gap->output << " at sample " << gap->sample << ", loudest " << gap->loudest;
}

INSTANTIATE_TEST_SUITE_P(Layouts, Plugin, ::testing::ValuesIn(testLayouts()), [](const auto& info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), ' ', '_');
    return "_" + n;
});

} // namespace
