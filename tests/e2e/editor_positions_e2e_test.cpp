// Exact positions: presses on the plan's grid lines give their values, Shift
// puts speakers on the lines, coordinates and heights are typed, a height of
// 0 is reached with the cursor, a new plane is the one worked on.

#include "tests/e2e/editor_session.h"

namespace {

using EditorPositions = EditorSession;

// The height cursor: its grip at start, and the pointer height that puts it
// on the middle (offset 212: 445 - y).
constexpr int cursorX = 540, cursorStartY = 450, cursorMiddleY = 233;
constexpr int keyShift = 38;

// A button held down, once the program took the press: a window manager may
// hold the moves that follow back until it has seen the press.
void pressHere(Desktop& screen, Program& p, Window w, int x, int y) {
    const std::size_t mark = p.out().size();
    screen.press(w, x, y);
    ASSERT_TRUE(waitLineAfter(p, mark, "mouse x: " + std::to_string(x)));
}

TEST_F(EditorPositions, GridLinesTypedValuesShiftAndHeightZeroGiveExactPositions) {
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;

    // The cursor dragged to the middle reads 0; a right press there makes the
    // plane of height 0, which becomes the active one.
    pressHere(screen, editor, w, cursorX, cursorStartY);
    for (int y = cursorStartY - 10; y > cursorMiddleY; y -= 10)
        screen.pointer(w, cursorX, y);
    std::size_t mark = editor.out().size();
    screen.pointer(w, cursorX, cursorMiddleY);
    ASSERT_TRUE(waitLineAfter(editor, mark, "mouse y: " + std::to_string(cursorMiddleY)));
    screen.release();
    screen.click(w, cursorX, 240, 3);

    // A ring on the grid's lines around a speaker at the plan's centre, where
    // the lines cross.
    const std::pair<int, int> ring[] = {{844, 233}, {844, 112}, {963, 233}, {844, 355}, {725, 233}};
    for (const auto& [x, y] : ring)
        leftClick(screen, editor, w, x, y);

    // With Shift held, a placement and a drag land on the lines.
    mark = editor.out().size();
    screen.keyEvent("Shift_L", true);
    ASSERT_TRUE(waitLineAfter(editor, mark, "key " + std::to_string(keyShift)));
    leftClick(screen, editor, w, 703, 130); // near (-0.8, -0.6)
    pressHere(screen, editor, w, 990, 400); // a seventh speaker, dragged
    for (int i = 1; i <= 6; ++i)
        screen.pointer(w, 990 - 5 * i, 400 - 6 * i);
    mark = editor.out().size();
    screen.pointer(w, 958, 360); // near (0.6, 0.6)
    ASSERT_TRUE(waitLineAfter(editor, mark, "mouse y: 360"));
    screen.release();
    screen.keyEvent("Shift_L", false);

    // Typed into the table: row 1's X (0.25, Enter), its Z (0.9, then Escape).
    leftClick(screen, editor, w, 850, 589);
    screen.type(w, "0.25");
    pressKey(screen, editor, w, "Return", keyEnter);
    leftClick(screen, editor, w, 960, 589);
    screen.type(w, "0.9");
    pressKey(screen, editor, w, "Escape", keyEscape);
    // Row 2's height typed: it joins a new plane 0.5.
    leftClick(screen, editor, w, 900, 613);
    screen.type(w, "0.5");
    pressKey(screen, editor, w, "Return", keyEnter);

    saveAs(screen, editor, w, dsp, "anneau");
    EXPECT_EQ(readText(dsp + "anneau.spc"), "1,1,0,0,0,\n"
                                            "2,2,0,0.25,0,\n"
                                            "3,3,0.6,0,0.5,\n"
                                            "4,4,0,0.6,0,\n"
                                            "5,5,-0.6,0,0,\n"
                                            "6,6,-0.8,-0.6,0,\n"
                                            "7,7,0.6,0.6,0,\n");
}

// The fields above the table show the selected speaker, and nothing of it once
// it is deleted; a plane made with the cursor takes the next speakers.
TEST_F(EditorPositions, AfterADeletionTheFieldsAreEmptyAndANewPlaneTakesTheNextSpeakers) {
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;
    const auto xFieldText = [&] {
        return countPixels(screen, w, 784, 480, 44, 14, [](const Rgb& c) { return c.r < 120; });
    };

    firstPlane(screen, editor, w);
    leftClick(screen, editor, w, 700, 100);
    EXPECT_TRUE(waitFor([&] { return xFieldText() > 10; }));
    pressKey(screen, editor, w, "Delete", keyDelete);
    EXPECT_TRUE(waitFor([&] { return xFieldText() == 0; }));

    // A second plane higher up: the cursor dragged, a right press (its box
    // shows); then a speaker.
    pressHere(screen, editor, w, cursorX, cursorStartY);
    for (int y = cursorStartY - 10; y > 300; y -= 10)
        screen.pointer(w, cursorX, y);
    const std::size_t mark = editor.out().size();
    screen.pointer(w, cursorX, 300);
    ASSERT_TRUE(waitLineAfter(editor, mark, "mouse y: 300"));
    screen.release();
    screen.click(w, cursorX, 300, 3);
    const Rgb boxArrowCell{223, 230, 234}; // the new plane's box, from its image
    ASSERT_EQ(screen.waitPixel(w, 606, 298, boxArrowCell), boxArrowCell);
    leftClick(screen, editor, w, 900, 300);
    saveAs(screen, editor, w, dsp, "deux");
    EXPECT_EQ(readText(dsp + "deux.spc"), "1,1,0.282828,0.328395,-0.318,\n");
}

} // namespace
