// The renderer of N sources built with the real tools: its ports in the order
// the parameters are numbered, each input sounding as the layout's one-input
// plug-in at the same position, and the whole as FAUST's whole text plays.

#include "common/spawn.h"
#include "editor/faust_gen.h"
#include "tests/daw/layouts.h"
#include "tests/daw/plugin_tools.h"
#include "testsupport/temp_dir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Compares the built renderer with two references: the one-input plug-in of the same layout, and
// FAUST's own build of the whole text. The port tests come first, since the sound tests address
// controls by the names and symbols checked there. The sound tests then feed the tone to one input
// at a time, with the other sources placed elsewhere, so that a swapped control or input shows up
// in the outputs. The number of inputs, the layout name and the table have to be the same for both
// sides of a comparison.
constexpr int inputs = 3;

// SetUp runs before every test, but the builds are shared, so repeating it is cheap once they
// exist.
class Renderer : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        renderer = sharedRenderer("ring8", rings(8), inputs, why);
        // A fatal failure in SetUp keeps the test body from running, which is why the tests
        // dereference both plug-ins without checking them.
        ASSERT_TRUE(renderer) << why;
        single = sharedPlugin("ring8", rings(8), why);
        ASSERT_TRUE(single) << why;
    }
    std::optional<BuiltPlugin> renderer, single;
};

TEST_F(Renderer, ItsControlsStartWithEachInputsXYZInTheInputsOrder) {
    const std::vector<PortInfo> ports = lv2Ports(*renderer);
    ASSERT_FALSE(ports.empty()) << "lv2info does not list " << renderer->uri;
    const auto [controls, audioIn, audioOut] = summary(ports);
    const std::vector<std::string> names = {"X01", "Y01", "Z01", "X02", "Y02",
                                            "Z02", "X03", "Y03", "Z03"};
    // Strictly more than nine: the settings shared by the sources follow the positions.
    ASSERT_GT(controls.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(controls[i].name, names[i]) << "parameter " << i + 1;
        // A symbol is the name with the control's index from 0: the fourth control, i = 3, is
        // "X02" and its symbol "X02_3".
        EXPECT_EQ(controls[i].symbol, names[i] + "_" + std::to_string(i));
        EXPECT_EQ(controls[i].minimum, -1);
        EXPECT_EQ(controls[i].maximum, 1);
        EXPECT_EQ(controls[i].fallback, 0);
    }
    EXPECT_EQ(audioIn, std::size_t{inputs});
    EXPECT_EQ(audioOut, 8u);
}

// The controls of FAUST's whole text, in its order (its gains go to the mixer,
// not to ports): what the built renderer must show, though its build leaves
// the whole text's chains out.
std::vector<PortInfo> wholeTextControls(const std::string& text) {
    // The folder lives until the function returns, so the JSON file is parsed before it goes.
    TempDir dir("orvilo-whole");
    std::ofstream(dir / "whole.dsp") << text;
    const auto run =
        runToEnd("/usr/bin/env",
                 {"sh", "-c", "cd '" + dir.path() + "' && faust -json whole.dsp -o whole.cpp"});
    // An empty list stands for a failed FAUST run; the caller's size check turns it into a test
    // failure.
    if (!run || run->status != 0) return {};
    std::ifstream in(dir / "whole.dsp.json");
    const nlohmann::json ui = nlohmann::json::parse(in, nullptr, false)["ui"];
    std::vector<PortInfo> controls;
    // Goes down into groups as it meets them, so the controls come out in the order of the text.
    // It is a std::function because a plain lambda cannot call itself by name.
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& items) {
        for (const auto& item : items) {
            if (item.contains("items")) {
                walk(item["items"]);
                continue;
            }
            const std::string type = item.value("type", "");
            // Bargraphs show values and set none, so they have no input control to be compared
            // with.
            if (type.find("bargraph") != std::string::npos) continue;
            PortInfo p;
            p.name = item.value("label", "");
            // Switches carry no range of their own in the JSON; they count as 0 to 1, off by
            // default.
            const bool check = type == "checkbox" || type == "button";
            p.minimum = check ? 0 : item.value("min", 0.0);
            p.maximum = check ? 1 : item.value("max", 0.0);
            p.fallback = check ? 0 : item.value("init", 0.0);
            controls.push_back(p);
        }
    };
    walk(ui);
    return controls;
}

TEST_F(Renderer, ItsControlsAreThoseOfFaustsWholeTextInItsOrder) {
    const auto text = rendererSource("ring8", rings(8), inputs);
    ASSERT_TRUE(text);
    const std::vector<PortInfo> whole = wholeTextControls(*text);
    ASSERT_GT(whole.size(), std::size_t{3 * inputs});
    const auto built = summary(lv2Ports(*renderer)).controls;
    // Fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(built.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(built[i].name, whole[i].name) << "port " << i;
        EXPECT_FLOAT_EQ(built[i].minimum, whole[i].minimum) << whole[i].name;
        EXPECT_FLOAT_EQ(built[i].maximum, whole[i].maximum) << whole[i].name;
        EXPECT_FLOAT_EQ(built[i].fallback, whole[i].fallback) << whole[i].name;
    }
}

TEST_F(Renderer, EachInputAloneGivesTheLevelsOfTheOneInputPlugInAtItsPosition) {
    struct Case {
        int input;
        PlugPoint at;
    };
    // An ordinary point, the exact place of the second speaker, and the centre, each tried on a
    // different input.
    const Case cases[] = {{1, {0.4, -0.2, 0.3}}, {2, plugPoint(rings(8)[1])}, {3, {0, 0, 0}}};
    const PlugPoint elsewhere{-0.7, 0.6, -0.5};
    for (const Case& c : cases) {
        std::string why;
        const auto expected =
            renderLevels(*single, float(c.at.x), float(c.at.y), float(c.at.z), why);
        ASSERT_TRUE(expected) << why;
        std::vector<std::pair<std::string, float>> controls;
        for (int k = 1; k <= inputs; ++k) {
            const PlugPoint p = k == c.input ? c.at : elsewhere;
            // The single "0" prefix holds for up to nine inputs.
            const std::string n = "0" + std::to_string(k) + "_";
            // Three controls per input: for k = 2 first is 3, giving X02_3, Y02_4 and Z02_5.
            const int first = 3 * (k - 1);
            controls.push_back({"X" + n + std::to_string(first), float(p.x)});
            controls.push_back({"Y" + n + std::to_string(first + 1), float(p.y)});
            controls.push_back({"Z" + n + std::to_string(first + 2), float(p.z)});
        }
        // Audio inputs are numbered from 0 and sources from 1, so source 1 is fed through "in0".
        const auto dB = renderLevels(*renderer, controls, "in" + std::to_string(c.input - 1), why);
        ASSERT_TRUE(dB) << why;
        ASSERT_EQ(dB->size(), expected->size());
        for (std::size_t k = 0; k < dB->size(); ++k)
            EXPECT_NEAR((*dB)[k], (*expected)[k], 0.1)
                << "input " << c.input << ", output " << k + 1;
    }
}

// Each source's chain runs as its own class, its controls copied from the
// ports: with the shared settings moved off their defaults and the sources
// apart, each input plays sample for sample what FAUST's whole text plays.
TEST_F(Renderer, EachInputPlaysWhatFaustsWholeTextPlaysWithTheSharedSettingsMoved) {
    std::string why;
    const auto whole = sharedWholeRenderer("ring8", rings(8), inputs, why);
    ASSERT_TRUE(whole) << why;
    const std::vector<PortInfo> ports = lv2Ports(*renderer);
    std::vector<std::pair<std::string, float>> controls;
    for (const auto& [name, value] : std::vector<std::pair<std::string, float>>{
             {"LPF Min", 400}, {"maxtime", 30}, {"feedback", 40}, {"Damp", 0.9f}}) {
        // A name that is not found gives an empty symbol, which would leave that setting unmoved
        // or the rendering failing for an unclear reason.
        ASSERT_FALSE(portSymbol(ports, name).empty()) << name;
        controls.push_back({portSymbol(ports, name), value});
    }
    // One position per input: raising the number of inputs without adding a point here would put
    // the new source at 0, 0, 0.
    const PlugPoint at[inputs] = {{0.4, -0.2, 0.3}, {-0.7, 0.6, -0.5}, {0.1, 0.9, 0.8}};
    for (int k = 1; k <= inputs; ++k) {
        const std::string n = "0" + std::to_string(k);
        controls.push_back({portSymbol(ports, "X" + n), float(at[k - 1].x)});
        controls.push_back({portSymbol(ports, "Y" + n), float(at[k - 1].y)});
        controls.push_back({portSymbol(ports, "Z" + n), float(at[k - 1].z)});
    }
    for (int k = 0; k < inputs; ++k) {
        const std::string input = "in" + std::to_string(k);
        // Both renderings take the same list, whose symbols were read from the renderer's ports,
        // so the whole build must name its ports alike.
        const auto built = renderOutputs(*renderer, controls, input, why);
        ASSERT_TRUE(built) << why;
        const auto reference = renderOutputs(*whole, controls, input, why);
        ASSERT_TRUE(reference) << why;
        const std::optional<Apart> gap = apart(*built, *reference);
        ASSERT_TRUE(gap) << input << ": the two renderings differ in outputs or length";
        // Silence on both sides would have no gap at all, so the reference has to be audible
        // first.
        EXPECT_GT(gap->loudest, 1e-4) << input << ": nothing plays";
        // As in Plugin.PlaysWhatFaustsWholeMatrixPlays: float rounding only.
        EXPECT_LE(gap->worst, 1e-3 * gap->loudest) << input << ", loudest " << gap->loudest;
    }
}

} // namespace
