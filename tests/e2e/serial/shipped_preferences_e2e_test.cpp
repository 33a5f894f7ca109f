// An installed console on its first run, with nothing but what the package
// ships, reaches a DAW listening where Ardour listens by default. It needs
// that port, 3819, for itself: it runs alone.

#include "tests/e2e/installed_tree.h"
#include "tests/support/osc_receiver.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int ardourPort = 3819;

// Ardour's port, once nothing else holds it (a DAW left running).
std::unique_ptr<OscReceiver> listenAsArdour() {
    for (int i = 0; i < 100; ++i) {
        auto daw = std::make_unique<OscReceiver>(ardourPort);
        if (daw->ok()) return daw;
        std::this_thread::sleep_for(200ms);
    }
    return nullptr;
}

TEST(ShippedPreferences, AFirstRunSendsTheStartUpObjectToArdourOnThisMachine) {
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    const auto daw = listenAsArdour();
    if (!daw) GTEST_SKIP() << "port " << ardourPort << " stays taken: a DAW is running here";
    TempDir root("orvilo-first-run");
    const std::string prefix = root / "usr", home = root / "home";
    layOutInstalled(prefix);
    std::filesystem::create_directory(home); // empty: no data, no preferences of the user's
    Program console(prefix + "/bin/orvilo", {}, "/",
                    {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config"});

    const std::vector<OscMessage> heard = daw->receive(3, 20s);
    ASSERT_EQ(heard.size(), 3u) << console.err();
    for (int param = 1; param <= 3; ++param) {
        const OscMessage& m = heard[static_cast<size_t>(param - 1)];
        EXPECT_EQ(m.path, "/strip/plugin/parameter");
        EXPECT_EQ(m.types, "iiif");
        EXPECT_EQ(std::get<int>(m.args[0]), 0) << "the start-up object's track";
        EXPECT_EQ(std::get<int>(m.args[2]), param);
        EXPECT_EQ(std::get<float>(m.args[3]), 0.0f) << "the room's centre";
    }
    EXPECT_TRUE(console.waitLine(" dtrack 0 in 0 x 0 y 0 z 0"));
    EXPECT_EQ(console.err().find("Envoi OSC impossible"), std::string::npos) << console.err();
    EXPECT_EQ(console.err().find("Préférences"), std::string::npos) << console.err();
}

} // namespace
