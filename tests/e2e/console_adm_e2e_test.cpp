// A venue's renderers beside the DAW: the real console, two ADM-OSC
// destinations in its preferences, each a real OSC server; a drag reaches
// both in the standard's axes while the DAW still gets its own messages.

#include "tests/e2e/console_session.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <thread>

namespace {

using ConsoleAdm = ConsoleSession;

constexpr int topX = 200, topY = 229; // the object's marker at the room's centre, top view

TEST_F(ConsoleAdm, ADragReachesEveryDestinationInTheStandardsAxes) {
    OscReceiver venue, other;
    ASSERT_TRUE(venue.ok());
    ASSERT_TRUE(other.ok());
    Installation inst;
    inst.writePreferences(preferences() + "adm=127.0.0.1:" + std::to_string(venue.port()) +
                          "\nadm=localhost:" + std::to_string(other.port()) + "\n");
    Program console(inst.install() + "/orvilo", {inst.install(), inst.home()});
    const auto main = readyWindow(console);
    ASSERT_TRUE(main) << console.err();
    // The start-up object is on track 0, which has no object number: track 1.
    screen.click(*main, 160, 15); // the bin
    screen.click(*main, 520, 15); // the track field
    screen.type(*main, "1");
    screen.click(*main, 570, 15); // validate
    ASSERT_TRUE(console.waitLine(" dtrack 1 in 1 x 0 y 0 z 0")) << console.err();
    // Down the top view is the listener's right, rightwards the front.
    screen.press(*main, topX, topY);
    for (int step = 1; step <= 10; ++step) {
        screen.pointer(*main, topX + 10 * step, topY + 10 * step);
        std::this_thread::sleep_for(30ms);
    }
    screen.release();
    std::this_thread::sleep_for(300ms);
    // The console's last position sent: " dtrack 1 in 1 x X y Y z Z".
    float x = 0, y = 0, z = 0;
    for (const std::string& line : console.out())
        if (line.rfind(" dtrack 1 in 1 x ", 0) == 0)
            std::sscanf(line.c_str(), " dtrack 1 in 1 x %f y %f z %f", &x, &y, &z);
    ASSERT_GT(x, 0.3f) << "the drag did not move the object right";
    ASSERT_GT(z, 0.3f) << "nor to the front";
    for (OscReceiver* r : {&venue, &other}) {
        const auto got = r->drain(std::chrono::milliseconds(500));
        ASSERT_FALSE(got.empty());
        for (const OscMessage& m : got) {
            EXPECT_EQ(m.path, "/adm/obj/1/xyz");
            EXPECT_EQ(m.types, "fff");
        }
        const OscMessage& last = got.back();
        EXPECT_NEAR(std::get<float>(last.args[0]), x, 1e-5f) << "right";
        EXPECT_NEAR(std::get<float>(last.args[1]), z, 1e-5f) << "front";
        EXPECT_NEAR(std::get<float>(last.args[2]), -y, 1e-5f) << "up";
    }
    const auto dawGot = heard();
    EXPECT_FALSE(dawGot.empty()) << "the DAW still gets its own";
    EXPECT_EQ(closeDiscarding(console, *main), 0);
}

} // namespace
