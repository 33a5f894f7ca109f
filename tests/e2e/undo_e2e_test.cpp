#include "tests/e2e/console_session.h"

#include <thread>

namespace {

using ConsoleUndo = ConsoleSession;

// The default object's top marker, once moved by KP_2 (x + 0.1: 20 pixels down).
constexpr int markerX = 200, markerY = 250;

TEST_F(ConsoleUndo, CtrlZBringsBackWhatTheDeleteAllIconDestroyedAndSendsIt) {
    Installation inst;
    auto console = start(inst);
    const auto main = readyWindow(*console);
    ASSERT_TRUE(main) << console->err();
    screen.key(*main, "KP_2");
    ASSERT_EQ(sentObjects(heard(3)).size(), 1u);
    EXPECT_EQ(screen.waitPixel(*main, markerX, markerY, group0Colour), group0Colour);

    screen.click(*main, 208, 15); // delete all
    auto sent = sentObjects(heard(3));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0].x, 0) << "sent to the centre";
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(screen.pixel(*main, markerX, markerY) == group0Colour);

    screen.keyWith(*main, "Control_L", "z");
    sent = sentObjects(heard(3));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].track, 0);
    EXPECT_FLOAT_EQ(sent[0].x, 0.1f);
    EXPECT_FLOAT_EQ(sent[0].y, 0);
    EXPECT_FLOAT_EQ(sent[0].z, 0);
    EXPECT_EQ(screen.waitPixel(*main, markerX, markerY, group0Colour), group0Colour);

    screen.keyWith(*main, "Control_L", "y"); // redo: deleted again
    sent = sentObjects(heard(3));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0].x, 0);
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(screen.pixel(*main, markerX, markerY) == group0Colour);

    // Ctrl+Z typed nothing into the track field: a typed track validated
    // still makes its object.
    screen.keyWith(*main, "Control_L", "z");
    heard(3);
    screen.click(*main, 520, 15); // the track field
    screen.keyWith(*main, "Control_L", "z");
    heard(3);
    screen.type(*main, "12");
    screen.click(*main, 570, 15); // validate
    sent = sentObjects(heard(3));
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().track, 12);
}

} // namespace
