// Which speaker is which: output numbers beside the plan's speakers, off at
// start, with the N key and the N° box; the 3D window fully on screen.

#include "tests/e2e/editor_session.h"

namespace {

using EditorNumbers = EditorSession;

const Rgb labelWhite{255, 255, 255};

// White label pixels in the rectangle right of a speaker made by a press at (x, y).
int labelPixels(Desktop& screen, Window w, int x, int y) {
    return countPixels(screen, w, x + 13, y - 19, 16, 14,
                       [](const Rgb& c) { return c == labelWhite; });
}

TEST_F(EditorNumbers, TheKeyAndTheBoxWriteEachSpeakersOutputBesideIt) {
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;

    firstPlane(screen, editor, w);
    const std::pair<int, int> places[] = {{700, 100}, {900, 300}, {1030, 410}};
    for (const auto& [x, y] : places)
        leftClick(screen, editor, w, x, y);
    for (const auto& [x, y] : places)
        ASSERT_EQ(screen.waitPixel(w, x - 6, y - 9, speakerCabinet), speakerCabinet);
    // Off at start: the plan as it always was.
    EXPECT_EQ(labelPixels(screen, w, 700, 100), 0);
    EXPECT_EQ(labelPixels(screen, w, 900, 300), 0);

    pressKey(screen, editor, w, "n", keyN);
    EXPECT_TRUE(waitFor([&] { return labelPixels(screen, w, 700, 100) > 20; }));
    EXPECT_GT(labelPixels(screen, w, 900, 300), 20);
    // At the right wall the label goes to the speaker's left, still on screen.
    EXPECT_GT(
        countPixels(screen, w, 1004, 391, 13, 14, [](const Rgb& c) { return c == labelWhite; }),
        20);
    // The number is written on its label: dark strokes inside it.
    EXPECT_GT(countPixels(screen, w, 715, 84, 7, 10, [](const Rgb& c) { return c.r < 90; }), 3);

    leftClick(screen, editor, w, 615, 487); // the N° box
    EXPECT_TRUE(waitFor([&] { return labelPixels(screen, w, 700, 100) == 0; }));
    leftClick(screen, editor, w, 615, 487);
    EXPECT_TRUE(waitFor([&] { return labelPixels(screen, w, 700, 100) > 20; }));
}

TEST_F(EditorNumbers, TheThreeDWindowOpensFullyOnScreen) {
    ASSERT_TRUE(start());
    const auto [sw, sh] = screenSize();
    ASSERT_GT(sw, 0);
    // The editor near the screen's bottom right: the 3D window beside it would not fit.
    screen.move(*run->window, sw - 1100, sh - 900);
    ASSERT_TRUE(waitFor([&] { return screen.position(*run->window).first > sw / 2 - 600; }));
    leftClick(screen, run->program, *run->window, 600, 600);
    const auto view = screen.findWindow("Vue 3D", run->program.pid());
    ASSERT_TRUE(view);
    const auto onScreen = [&] {
        const auto [x, y] = screen.position(*view);
        const auto [w, h] = screen.size(*view);
        return x >= 0 && y >= 0 && x + w <= sw && y + h <= sh;
    };
    EXPECT_TRUE(waitFor(onScreen))
        << screen.position(*view).first << "," << screen.position(*view).second;
    EXPECT_EQ(screen.size(*view), (std::pair<int, int>{800, 800}));
}

} // namespace
