// The names buildPlugin.sh gives a layout's plug-in: a C identifier for every
// name the editor accepts, the same for the same name, never shared.

#include "tests/daw/plugin_tools.h"

#include <cctype>
#include <gtest/gtest.h>
#include <set>

namespace {

bool identifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (const char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

TEST(PluginNames, EveryLayoutNameGivesItsOwnStableIdentifier) {
    const std::vector<std::string> layouts = {
        "studio",  "name with space",     "name_with_space",
        "2room",   "my-layout",           "salle été",
        "a:b;c'd", std::string(200, 'x'), std::string(200, 'x') + "y"};
    std::set<std::string> bundles, uris;
    for (const std::string& layout : layouts) {
        const auto names = pluginNames(layout);
        ASSERT_TRUE(names) << layout;
        const std::string& bundle = names->first;
        ASSERT_GT(bundle.size(), 4u);
        EXPECT_EQ(bundle.substr(bundle.size() - 4), ".lv2");
        EXPECT_TRUE(identifier(bundle.substr(0, bundle.size() - 4))) << bundle;
        EXPECT_LT(bundle.size(), 100u) << "fits a file name";
        EXPECT_EQ(names->second, "urn:orvilo:layout/" + bundle.substr(0, bundle.size() - 4));
        bundles.insert(bundle);
        uris.insert(names->second);
        EXPECT_EQ(pluginNames(layout), names) << "stable";
    }
    EXPECT_EQ(bundles.size(), layouts.size());
    EXPECT_EQ(uris.size(), layouts.size());
    EXPECT_EQ(pluginNames("studio")->first, "orvilo_studio.lv2") << "a plain name stays readable";
}

// A layout's renderers, one per count of sources, share no name with each
// other nor with any layout's one-input plug-in.
TEST(PluginNames, ARenderersNameSaysItsInputsAndIsNoOneInputPlugInsName) {
    const auto renderer = pluginNames("studio", 32);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->first, "orvilo32in_studio.lv2");
    EXPECT_EQ(renderer->second, "urn:orvilo:layout/orvilo32in_studio");
    EXPECT_NE(pluginNames("studio", 3), renderer);
    for (const char* layout : {"32in_studio", "studio", "32in"})
        EXPECT_NE(pluginNames(layout)->first, renderer->first) << layout;
    EXPECT_EQ(pluginNames("salle été", 2)->first,
              "orvilo2in_" + pluginNames("salle été")->first.substr(7));
}

} // namespace
