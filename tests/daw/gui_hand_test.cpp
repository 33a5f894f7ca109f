// One session for placing and recording, in the DAW as users run it (its own
// window, which runs the hook the session command installs): a move made
// with the transport stopped stays where it was let go, a drag during a roll
// is written only while it is held and played back as drawn, and a lane no
// one touches plays what it holds.

#include "tests/daw/daw_gui.h"
#include "tests/daw/daw_traces.h"
#include "tests/daw/session_home.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int topX = 200, topCentreY = 229; // (0, 0)'s marker centre in the top view
constexpr int pixelsPerUnit = 200;          // downward in the top view: x grows

int markerY(float x) {
    return topCentreY + static_cast<int>(x * pixelsPerUnit);
}

struct Followed {
    float seconds; // since the roll began
    float x;
};

// The console's " suivi piste N x X ..." lines from the `from`th on.
std::vector<Followed> followed(Program& console, int track, std::size_t from,
                               std::chrono::steady_clock::time_point rolled,
                               std::vector<std::chrono::steady_clock::time_point>& stamps) {
    const std::string start = " suivi piste " + std::to_string(track) + " x ";
    const auto& lines = console.out();
    std::vector<Followed> out;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].rfind(start, 0) != 0) continue;
        const float at =
            i < stamps.size() ? std::chrono::duration<float>(stamps[i] - rolled).count() : -1;
        out.push_back({at, std::stof(lines[i].substr(start.size()))});
    }
    return out;
}

class HandSession : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!DawGui::installed())
            GTEST_SKIP() << DawGui::binary << " is not installed (package ardour)";
    }
    // Reads the console's output every 20 ms for the time given, stamping
    // each line as it comes.
    void watch(Program& console, std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            const std::size_t lines = console.out().size();
            while (stamps.size() < lines)
                stamps.push_back(std::chrono::steady_clock::now());
            std::this_thread::sleep_for(20ms);
        }
    }
    std::vector<std::chrono::steady_clock::time_point> stamps;
};

TEST_F(HandSession, PlacesWhileStoppedAndRecordsOnlyWhatTheHandHolds) {
    const DawLock lock;
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    SessionHome user(axesLayout);
    ASSERT_TRUE(user.plugin()) << user.why();
    Installation& inst = user.installation();
    const std::string home = user.home();
    inst.writePreferences("DAW=0\ndestination=127.0.0.1\nportD=3819\ntrack=0\n");
    user.scene("concert", "1,0,0,0,0,\n2,1,0,0,0,\n");
    DawGui::prepare(home);
    std::vector<std::string> env = user.env();
    env.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    // The plain command: one session for placing and recording.
    Program make(user.command(), {"concert", axesLayout.name}, "", env);
    ASSERT_EQ(make.waitExit(120s), 0) << make.err();
    ASSERT_TRUE(fs::exists(home + "/.config/ardour7/ui_scripts"));
    const std::string file = user.sessions() + "/concert/concert.ardour";

    DawGui daw(screen, home, file);
    ASSERT_TRUE(daw.open()) << daw.why();
    Program console(inst.install() + "/orvilo", {inst.install(), home});
    const auto main = consoleFollowingOnTrack(screen, console, 1);
    ASSERT_TRUE(main) << console.err();
    // Track 2's object, made active by the track field, then moved by keys
    // and by a drag, the transport stopped.
    screen.click(*main, 520, 15);
    screen.type(*main, "2");
    screen.click(*main, 570, 15);
    ASSERT_TRUE(console.waitLine(" dtrack 2 in 2 x 0 y 0 z 0")) << console.err();
    for (int i = 0; i < 5; ++i)
        screen.key(*main, "KP_8"); // x - 0.1
    ASSERT_TRUE(console.waitLine(" dtrack 2 in 2 x -0.5 y 0 z 0")) << console.err();
    screen.press(*main, topX, markerY(-0.5f));
    for (int y = markerY(-0.5f) - 5; y >= markerY(-0.6f); y -= 5) {
        screen.pointer(*main, topX, y);
        std::this_thread::sleep_for(50ms);
    }
    screen.release();
    const auto placed = consoleSent(console, 2);
    ASSERT_TRUE(placed);
    ASSERT_NEAR((*placed)[0], -0.6f, 0.01f);
    std::size_t from = console.out().size();
    watch(console, 2s);
    for (const Followed& f : followed(console, 2, from, std::chrono::steady_clock::now(), stamps))
        EXPECT_NEAR(f.x, (*placed)[0], 0.02f)
            << "the DAW took back track 2's move made while stopped";

    const auto transport = [&](const char* key, const std::string& path) {
        screen.key(*main, key);
        return console.waitLine(" transport " + path);
    };
    // First pass: track 1's object drawn from x 0 to 0.6, held throughout.
    ASSERT_TRUE(transport("space", "/transport_play"));
    std::this_thread::sleep_for(1s);
    screen.press(*main, topX, markerY(0));
    for (int i = 1; i <= 24; ++i) {
        screen.pointer(*main, topX, markerY(0) + 5 * i);
        std::this_thread::sleep_for(100ms);
    }
    screen.release();
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(transport("s", "/transport_stop"));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(transport("Home", "/goto_start"));
    std::this_thread::sleep_for(1s);

    // Second pass: the object taken before the first drawing began, moved to
    // x -0.4 and held half a second, then let go.
    ASSERT_TRUE(transport("space", "/transport_play"));
    std::this_thread::sleep_for(400ms);
    screen.press(*main, topX, markerY(0));
    for (int i = 1; i <= 5; ++i) {
        screen.pointer(*main, topX, markerY(0) - 16 * i);
        std::this_thread::sleep_for(100ms);
    }
    std::this_thread::sleep_for(500ms);
    screen.release();
    std::this_thread::sleep_for(3500ms);
    ASSERT_TRUE(transport("s", "/transport_stop"));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(transport("Home", "/goto_start"));
    std::this_thread::sleep_for(1s);

    // Third pass, hands off: what the lanes now hold.
    from = console.out().size();
    ASSERT_TRUE(transport("space", "/transport_play"));
    const auto rolled = std::chrono::steady_clock::now();
    watch(console, 5s);
    EXPECT_TRUE(transport("s", "/transport_stop"));
    const auto one = followed(console, 1, from, rolled, stamps);
    ASSERT_FALSE(one.empty()) << "the console followed nothing of track 1";
    const auto lowest =
        std::min_element(one.begin(), one.end(), [](auto& a, auto& b) { return a.x < b.x; });
    EXPECT_LT(lowest->x, -0.3f) << "the held part of the second pass was not written";
    EXPECT_GT(one.back().x, 0.5f)
        << "after the hand let go, track 1 did not play the first pass again (written until "
           "the stop?)";
    EXPECT_LT(lowest->seconds, one.back().seconds);
    for (const Followed& f : followed(console, 2, from, rolled, stamps))
        EXPECT_NEAR(f.x, (*placed)[0], 0.02f) << "track 2, untouched, at " << f.seconds << " s";

    // Stopped where track 1's lane holds the first pass's end: a drag there
    // stays where it is let go.
    std::this_thread::sleep_for(1s);
    const float held = one.back().x;
    screen.press(*main, topX, markerY(held));
    const int step = markerY(0.2f) > markerY(held) ? 10 : -10;
    for (int i = 1; i <= std::abs(markerY(0.2f) - markerY(held)) / 10; ++i) {
        screen.pointer(*main, topX, markerY(held) + step * i);
        std::this_thread::sleep_for(50ms);
    }
    screen.release();
    const auto moved = consoleSent(console, 1);
    ASSERT_TRUE(moved);
    ASSERT_NEAR((*moved)[0], 0.2f, 0.06f) << "the drag did not reach x 0.2";
    from = console.out().size();
    watch(console, 2s);
    for (const Followed& f : followed(console, 1, from, rolled, stamps))
        EXPECT_NEAR(f.x, (*moved)[0], 0.02f) << "the DAW took back a move made while stopped";

    ASSERT_TRUE(daw.quit(DawGui::Changes::save)) << daw.why();
}

} // namespace
