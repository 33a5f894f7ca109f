// The console follows what the real DAW plays: a movement written into a
// track's X lane, played headless, moves the track's object in the console;
// the user's hand wins over it, and following can be switched off.

#include "tests/daw/daw_traces.h"
#include "tests/daw/session_home.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int topX = 200, topCentreY = 229; // (0, 0)'s marker centre in the top view
constexpr float topPixelsPerUnit = 200;     // at the start-up size
const Rgb group0{254, 1, 1};                // the marker's colour

// The X of each " suivi piste 1 x X y Y z Z" line from the `from`th line on.
std::vector<float> followedX(Program& console, std::size_t from = 0) {
    std::vector<float> xs;
    const std::string start = " suivi piste 1 x ";
    const auto& lines = console.out();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0) xs.push_back(std::stof(lines[i].substr(start.size())));
    return xs;
}

TEST(DawFollow, TheConsoleShowsWhatTheDawPlaysTheHandWinsAndFollowingStops) {
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    SessionHome user({"ring8", rings(8)});
    ASSERT_TRUE(user.plugin()) << user.why();
    Installation& inst = user.installation();
    const std::string home = user.home();
    // OSC goes nowhere: the lane plays, and the DAW drops what is sent to it.
    inst.writePreferences("DAW=0\ndestination=127.0.0.1\nportD=9\ntrack=0\n");
    user.scene("concert", "1,0,0,0,0,\n");
    const std::vector<std::string> env = user.env();
    Program make(user.command(), {"concert", "ring8"}, "", env);
    ASSERT_EQ(make.waitExit(120s), 0) << make.err();

    const std::string control = inst.root() + "/control";
    fs::create_directories(control);
    Program daw("/usr/bin/stdbuf",
                {"-oL", "ardour7-lua", std::string(ORVILO_SOURCE_DIR) + "/tests/daw/play_lanes.lua",
                 home + "/orvilo/sessions/concert", "concert", control},
                "", env);
    ASSERT_TRUE(daw.waitLine("ready", 60s)) << daw.err();

    Program console(inst.install() + "/orvilo", {inst.install(), home});
    const auto main = consoleFollowingOnTrack(screen, console, 1);
    ASSERT_TRUE(main) << console.err();
    EXPECT_EQ(screen.waitPixel(*main, topX, topCentreY, group0), group0);

    // The DAW rolls: the object follows its lane, in the traces and on the screen.
    std::ofstream(control + "/roll") << "";
    ASSERT_TRUE(daw.waitLine("rolling", 20s)) << daw.err();
    ASSERT_TRUE(waitFor(
        [&] {
            const auto xs = followedX(console);
            return !xs.empty() && xs.back() > 0.05f;
        },
        20s))
        << "the console did not follow";
    const auto rising = followedX(console);
    EXPECT_TRUE(std::is_sorted(rising.begin(), rising.end()));
    const float seen = rising.back();
    const int markerY = topCentreY + static_cast<int>(seen * topPixelsPerUnit);
    EXPECT_EQ(screen.waitPixel(*main, topX, markerY + 1, group0), group0) << "x " << seen;

    // The hand wins: while the object is held, the DAW's values are not applied.
    screen.press(*main, topX, markerY);
    std::this_thread::sleep_for(100ms);
    const std::size_t held = console.out().size();
    for (int step = 1; step <= 20; ++step) {
        screen.pointer(*main, topX + step * 5, markerY);
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(followedX(console, held).empty()) << "followed while in the hand";
    screen.release();
    // Once let go, the DAW's values move it again.
    const std::size_t released = console.out().size();
    EXPECT_TRUE(waitFor([&] { return !followedX(console, released).empty(); }, 10s));

    // F: following off; the DAW still plays, the object stays.
    screen.key(*main, "f");
    std::this_thread::sleep_for(500ms);
    const std::size_t off = console.out().size();
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(followedX(console, off).empty()) << "followed after F";

    std::ofstream(control + "/end") << "";
    EXPECT_TRUE(daw.waitExit(30s));
}

// A session whose lanes play while stopped, in a DAW without the window that
// would hold them (headless): a drag made while stopped is played over. The
// console shows where the DAW holds the object and says why.
TEST(DawFollow, AMoveTheDawUndoesWhileStoppedIsShownAndSaid) {
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    SessionHome user({"ring8", rings(8)});
    ASSERT_TRUE(user.plugin()) << user.why();
    Installation& inst = user.installation();
    const std::string home = user.home();
    inst.writePreferences("DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0\n");
    user.scene("concert", "1,0,0,0,0,\n");
    const std::vector<std::string> env = user.env();
    Program make(user.command(), {"--latch", "concert", "ring8"}, "", env);
    ASSERT_EQ(make.waitExit(120s), 0) << make.err();
    Program daw("/usr/bin/stdbuf",
                {"-oL", "ardour7-lua",
                 std::string(ORVILO_SOURCE_DIR) + "/tests/daw/watch_session.lua",
                 home + "/orvilo/sessions/concert", "concert", "120"},
                "", env);
    ASSERT_TRUE(daw.waitLine("ready", 60s)) << daw.err();

    Program console(inst.install() + "/orvilo", {inst.install(), home});
    const auto main = consoleFollowingOnTrack(screen, console, 1);
    ASSERT_TRUE(main) << console.err();
    std::this_thread::sleep_for(1s);
    const std::size_t from = console.out().size();
    screen.press(*main, topX, topCentreY);
    for (int step = 1; step <= 10; ++step) {
        screen.pointer(*main, topX, topCentreY + step * 10);
        std::this_thread::sleep_for(50ms);
    }
    screen.release();
    ASSERT_TRUE(console.waitLine("Piste 1 : le DAW a remis l'objet où son automation le tient, "
                                 "transport arrêté ; pour qu'il garde les déplacements, ouvrez la "
                                 "session dans la fenêtre du DAW avec le relais du pupitre "
                                 "(installé par orvilo-session)",
                                 10s))
        << console.err();
    const auto xs = followedX(console, from);
    ASSERT_FALSE(xs.empty());
    EXPECT_NEAR(xs.back(), 0, 1e-3) << "the object shows where the lane holds it";
    EXPECT_EQ(screen.waitPixel(*main, topX, topCentreY + 1, group0), group0);
}

} // namespace
