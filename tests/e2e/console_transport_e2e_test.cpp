#include "tests/e2e/console_session.h"

namespace {

using ConsoleTransport = ConsoleSession;

// The follow icon's mark, by the link's state.
constexpr std::pair<int, int> followMark{459, 6};
const Rgb waitingColour{240, 150, 0}, offColour{128, 128, 128};

// Clicks on the three transport icons, then their keys, each reach the DAW as
// its OSC message; F switches following off, and the mark says so.
TEST_F(ConsoleTransport, IconsAndKeysDriveTheDawsTransportAndFSwitchesFollowingOff) {
    Installation inst;
    // No DAW listens on a privileged port: the link waits for one.
    inst.writePreferences(preferences() + "portW=1\n");
    Program console(inst.install() + "/orvilo", {inst.install(), inst.home()});
    const auto main = readyWindow(console);
    ASSERT_TRUE(main) << console.err();
    EXPECT_EQ(screen.waitPixel(*main, followMark.first, followMark.second, waitingColour),
              waitingColour);

    const struct {
        std::pair<int, int> icon;
        const char* key;
        const char* path;
    } cases[] = {{{668, 15}, "Home", "/goto_start"},
                 {{681, 15}, "space", "/transport_play"},
                 {{694, 15}, "s", "/transport_stop"}};
    for (const bool byKey : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.path << (byKey ? " by key" : " by click"));
            if (byKey)
                screen.key(*main, c.key);
            else
                screen.click(*main, c.icon.first, c.icon.second);
            EXPECT_TRUE(console.waitLine(std::string(" transport ") + c.path));
            const auto got = heard(1);
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].path, c.path);
            EXPECT_EQ(got[0].types, "");
        }

    screen.key(*main, "f");
    EXPECT_EQ(screen.waitPixel(*main, followMark.first, followMark.second, offColour), offColour);
    screen.click(*main, 452, 17); // the follow icon: on again
    EXPECT_EQ(screen.waitPixel(*main, followMark.first, followMark.second, waitingColour),
              waitingColour);
    EXPECT_TRUE(heard().empty()) << "following sends nothing";
    EXPECT_EQ(closeDiscarding(console, *main), 0);
}

} // namespace
