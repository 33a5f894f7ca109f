// Typing goes where the user clicked: a row's output cell chosen, then the X
// field above the table, typed digits change the X field's speaker and never
// that output; a click on anything else ends the typing; the edited cell
// shows a caret.

#include "tests/e2e/editor_session.h"

namespace {

using EditorTyping = EditorSession;

const Rgb caretBlack{0, 0, 0};
constexpr int outputCaretX = 781, firstRowY = 565; // row 0 of the table
constexpr int xFieldX = 800, fieldsY = 486, xFieldCaretX = 829;

TEST_F(EditorTyping, WhatIsTypedGoesToTheFieldClickedLastAndNowhereAfterAnotherClick) {
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;

    firstPlane(screen, editor, w);
    leftClick(screen, editor, w, 844, 233); // row 0, output 1
    leftClick(screen, editor, w, 844, 355); // row 1, output 2

    // The output cell of row 0, with its caret.
    EXPECT_FALSE(screen.pixel(w, outputCaretX, firstRowY) == caretBlack);
    leftClick(screen, editor, w, 770, firstRowY);
    EXPECT_EQ(screen.waitPixel(w, outputCaretX, firstRowY, caretBlack), caretBlack);

    // The X field above the table: the caret moves there; what is typed is
    // its speaker's X (the row selected by the click on its output).
    leftClick(screen, editor, w, xFieldX, fieldsY);
    EXPECT_EQ(screen.waitPixel(w, xFieldCaretX, fieldsY, caretBlack), caretBlack);
    EXPECT_FALSE(screen.pixel(w, outputCaretX, firstRowY) == caretBlack);
    screen.type(w, "10");
    pressKey(screen, editor, w, "Return", keyEnter); // out of the room: refused
    screen.type(w, "\b\b-0.5");
    pressKey(screen, editor, w, "Return", keyEnter);

    // A click on a sort arrow, on the room drawing, on the plan's axis: typing ends.
    for (const auto& [x, y] : {std::pair{778, 535}, {300, 300}, {700, 458}}) {
        leftClick(screen, editor, w, 770, firstRowY + 24); // output of row 1
        leftClick(screen, editor, w, x, y);
        screen.type(w, "7");
    }
    EXPECT_TRUE(
        waitFor([&] { return !(screen.pixel(w, outputCaretX, firstRowY + 24) == caretBlack); }));

    saveAs(screen, editor, w, dsp, "frappe");
    EXPECT_EQ(readText(dsp + "frappe.spc"), "1,1,0,-0.5,-1,\n2,2,0,0.6,-1,\n");
}

} // namespace
