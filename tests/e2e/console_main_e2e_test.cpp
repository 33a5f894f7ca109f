#include "tests/e2e/console_session.h"

#include <algorithm>
#include <thread>

namespace {

using ConsoleHands = ConsoleSession;

constexpr int left = 1, right = 3;
// The default object's top marker once the views follow the mapped window.
constexpr int topX = 200, topY = 230;
constexpr double pi = 3.14159265358979323846;

TEST_F(ConsoleHands, ADragInTheTopViewSendsPositionsThatFollowThePointer) {
    Installation inst;
    auto console = start(inst);
    const auto main = readyWindow(*console);
    ASSERT_TRUE(main) << console->err();
    screen.press(*main, topX, topY, left);
    for (int x = topX + 10; x <= topX + 100; x += 10) {
        screen.pointer(*main, x, topY);
        std::this_thread::sleep_for(20ms);
    }
    screen.release(left);
    const auto sent = sentObjects(heard(6));
    ASSERT_GE(sent.size(), 2u);
    float lastZ = -1;
    for (const Sent& s : sent) {
        EXPECT_EQ(s.track, 0);
        EXPECT_FLOAT_EQ(s.x, 0);
        EXPECT_GE(s.z, lastZ) << "z follows the pointer to the right";
        lastZ = s.z;
    }
    EXPECT_FLOAT_EQ(sent.back().z, 0.5f); // 100 pixels of a 400-pixel view
    // Released: moving on sends nothing.
    screen.pointer(*main, topX + 150, topY);
    EXPECT_TRUE(heard().empty());
    // The marker is drawn where the pointer left it.
    EXPECT_EQ(screen.waitPixel(*main, topX + 100, topY, group0Colour), group0Colour);
}

TEST_F(ConsoleHands, TheTrashIconRemovesTheActiveObject) {
    Installation inst;
    auto console = start(inst);
    const auto main = readyWindow(*console);
    ASSERT_TRUE(main) << console->err();
    EXPECT_EQ(screen.waitPixel(*main, topX, topY, group0Colour), group0Colour);
    screen.click(*main, 160, 15);
    const auto sent = sentObjects(heard(3));
    ASSERT_EQ(sent.size(), 1u); // sent to the centre once, then gone
    // What lay under the markers shows again.
    std::this_thread::sleep_for(500ms);
    for (const auto& [x, y] : {std::pair{topX, topY}, std::pair{610, topY}, std::pair{200, 640}})
        EXPECT_FALSE(screen.pixel(*main, x, y) == group0Colour) << x << "," << y;
}

TEST_F(ConsoleHands, ATypedTrackValidatedCreatesAnObjectThatSendsItsPosition) {
    Installation inst;
    auto console = start(inst);
    const auto main = readyWindow(*console);
    ASSERT_TRUE(main) << console->err();
    screen.click(*main, 520, 15); // the track field
    screen.type(*main, "12");
    screen.click(*main, 570, 15); // validate
    const auto sent = sentObjects(heard(3));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].track, 12);
}

TEST_F(ConsoleHands, AKeypadKeyMovesTheMarkerAndSendsTheNewPosition) {
    Installation inst;
    auto console = start(inst);
    const auto main = readyWindow(*console);
    ASSERT_TRUE(main) << console->err();
    screen.key(*main, "KP_2"); // x + 0.1: down by 20 pixels in the top view
    const auto sent = sentObjects(heard(3));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0].x, 0.1f);
    EXPECT_FLOAT_EQ(sent[0].z, 0);
    EXPECT_EQ(screen.waitPixel(*main, topX, topY + 20, group0Colour), group0Colour);
}

// Holding the right button on a rotation icon turns the active object a step
// per frame: 0.1 degree, or 2 degrees while the 3D window is open.
TEST_F(ConsoleHands, HoldingARotationIconTurnsByTheStepOfThe3DWindowState) {
    Installation inst;
    auto console = start(inst);
    const auto main = readyWindow(*console);
    ASSERT_TRUE(main) << console->err();
    screen.click(*main, topX + 100, topY); // the object moves off the centre: z 0.5
    heard(3);

    // The angle turned in the (z, x) plane between two messages, in degrees.
    const auto steps = [](const std::vector<Sent>& sent) {
        std::vector<double> out;
        for (size_t i = 1; i < sent.size(); ++i) {
            const double a = std::atan2(sent[i - 1].x, sent[i - 1].z);
            const double b = std::atan2(sent[i].x, sent[i].z);
            out.push_back(std::fabs(b - a) * 180 / pi);
        }
        return out;
    };
    const auto hold = [&](double step) {
        screen.press(*main, 370, 15, right);
        std::this_thread::sleep_for(1s);
        screen.release(right);
        const auto sent = sentObjects(heard(9));
        ASSERT_GE(sent.size(), 3u) << "the step repeats while the button is held";
        for (double s : steps(sent))
            EXPECT_NEAR(s, step, 1e-3);
    };
    hold(0.1);
    screen.click(*main, 710, 15); // the 3D icon
    const auto view3D = screen.findWindow("Vue 3D", console->pid());
    ASSERT_TRUE(view3D);
    screen.settle(*view3D);
    // Its first frames build the renderer's programs: let them pass, so the
    // press is not taken only after the release.
    std::this_thread::sleep_for(1500ms);
    hold(2.0);
    screen.close(*view3D);
    std::this_thread::sleep_for(200ms);
    hold(0.1);
}

} // namespace
