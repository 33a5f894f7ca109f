// The editor says what it did: its status line after opening, saving and
// writing the plug-in; a question before unsaved changes are lost or another
// layout is overwritten; a tooltip on every control.

#include "tests/e2e/editor_session.h"

namespace {

using EditorSays = EditorSession;

// The status line's place, under the renumbering buttons, and its colours.
constexpr int statusX = 540, statusY = 750, statusW = 210, statusH = 92;
// No pixel counts as both said and refused: green above 200 here would need a red above 260 there.
bool said(const Rgb& c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
// Red must lead green by more than 60, whatever the blue, so orange such as (230, 140, 40) counts
// too.
bool refused(const Rgb& c) {
    return c.r > 150 && c.r > c.g + 60;
}
// The test is a plain function pointer, so a lambda passed here must capture nothing.
int statusPixels(Desktop& screen, Window w, bool (*test)(const Rgb&)) {
    return countPixels(screen, w, statusX, statusY, statusW, statusH, test);
}

// The question window's buttons, at their centres.
constexpr std::pair<int, int> saveButton{82, 85}, discardButton{226, 85}, cancelButton{364, 85};
const char* questionTitle = "Question";

// Polls, since the window may outlive the click that dismisses it by a moment.
bool gone(Desktop& screen, const std::string& title) {
    return waitFor([&] { return screen.windows(title).empty(); });
}

// Leaves the layout with one speaker and unsaved, the state the question tests start from. The
// plane comes first because the speaker is placed on the active one.
void placeOne(Desktop& screen, Program& editor, Window w) {
    firstPlane(screen, editor, w);
    leftClick(screen, editor, w, 800, 200);
}

// The order matters: the failed opening leaves red text, the save must replace it, and only then
// can new red be put down to the FAUST button.
TEST_F(EditorSays, TheStatusLineSaysWhatWasOpenedSavedAndWrittenOrWhyNot) {
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;
    // Nothing said at start: the picture as it always was.
    EXPECT_EQ(statusPixels(screen, w, [](const Rgb& c) { return !(c == editorBackground); }), 0);

    // No layout of this name was written, so opening it has to fail.
    typeName(screen, editor, w, "absente");
    leftClick(screen, editor, w, openX, buttonsY);
    EXPECT_TRUE(waitFor([&] { return statusPixels(screen, w, refused) > 30; }));

    placeOne(screen, editor, w);
    saveAs(screen, editor, w, dsp, "salle");
    // Both conditions are read in one poll, so light text appearing while red remains does not
    // pass.
    EXPECT_TRUE(waitFor([&] {
        return statusPixels(screen, w, said) > 60 && statusPixels(screen, w, refused) == 0;
    }));

    // The plug-in's source written, its build impossible here (no build script).
    leftClick(screen, editor, w, faustX, buttonsY);
    // The source file is awaited first, which shows that the failure reported next is the build's
    // and not the writing's.
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(dsp + "salle.dsp"); }));
    EXPECT_TRUE(waitFor([&] { return statusPixels(screen, w, refused) > 30; }));
}

// Asks twice in one session: Cancel must leave the program running with nothing written, then Save
// must both write the layout and let the program end.
TEST_F(EditorSays, ClosingWithUnsavedChangesAsksAndCancelKeepsTheEditor) {
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;
    placeOne(screen, editor, w);
    typeName(screen, editor, w, "quitte");

    screen.close(w);
    auto question = screen.findWindow(questionTitle, editor.pid());
    ASSERT_TRUE(question) << editor.err();
    // Still running after 300 ms: the close request waits for the answer.
    EXPECT_FALSE(editor.waitExit(300ms));
    // Fully on screen, over the editor.
    const auto [sw, sh] = screenSize();
    const auto [qx, qy] = screen.position(*question);
    const auto [qw, qh] = screen.size(*question);
    EXPECT_TRUE(qx >= 0 && qy >= 0 && qx + qw <= sw && qy + qh <= sh) << qx << "," << qy;
    // A background pixel near the corner shows that the question has been drawn before its button
    // is clicked.
    ASSERT_EQ(screen.waitPixel(*question, 5, 5, editorBackground), editorBackground);

    screen.click(*question, cancelButton.first, cancelButton.second);
    EXPECT_TRUE(gone(screen, questionTitle));
    EXPECT_FALSE(editor.waitExit(300ms));
    EXPECT_FALSE(std::filesystem::exists(dsp + "quitte.spc"));

    screen.close(w);
    // Looked up again, because the earlier handle belongs to the question that Cancel closed.
    question = screen.findWindow(questionTitle, editor.pid());
    ASSERT_TRUE(question);
    ASSERT_EQ(screen.waitPixel(*question, 5, 5, editorBackground), editorBackground);
    screen.click(*question, saveButton.first, saveButton.second);
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();
    // Only the row number and output are compared; the coordinates depend on where placeOne
    // pressed.
    EXPECT_EQ(readText(dsp + "quitte.spc").substr(0, 4), "1,1,");
}

TEST_F(EditorSays, SavingOverAnotherLayoutAndOpeningOverUnsavedChangesAsk) {
    const std::string other = "5,5,0.5,0.5,0,\n";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // editor starts.
    std::ofstream(dsp + "autre.spc") << other;
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;
    placeOne(screen, editor, w);

    typeName(screen, editor, w, "autre");
    leftClick(screen, editor, w, saveX, buttonsY);
    auto question = screen.findWindow(questionTitle, editor.pid());
    ASSERT_TRUE(question);
    ASSERT_EQ(screen.waitPixel(*question, 5, 5, editorBackground), editorBackground);
    screen.click(*question, cancelButton.first, cancelButton.second);
    EXPECT_TRUE(gone(screen, questionTitle));
    EXPECT_EQ(readText(dsp + "autre.spc"), other);

    // Taken before the click and used for both checks below: the layout's line must be absent
    // while the question is open and appear once Discard is chosen.
    const std::size_t mark = editor.out().size();
    leftClick(screen, editor, w, openX, buttonsY);
    question = screen.findWindow(questionTitle, editor.pid());
    ASSERT_TRUE(question);
    ASSERT_EQ(screen.waitPixel(*question, 5, 5, editorBackground), editorBackground);
    EXPECT_FALSE(waitLineAfter(editor, mark, "ligne :5,5,0.5,0.5,0,", 300ms));
    screen.click(*question, discardButton.first, discardButton.second);
    EXPECT_TRUE(waitLineAfter(editor, mark, "ligne :5,5,0.5,0.5,0,"));
    EXPECT_TRUE(gone(screen, questionTitle));

    // Nothing unsaved now: the editor closes at once.
    screen.close(w);
    // A question here would keep the program running, so a zero exit also shows that loading
    // cleared the unsaved state.
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();
    EXPECT_EQ(readText(dsp + "autre.spc"), other);
}

TEST_F(EditorSays, RestingOnAControlShowsItsTip) {
    ASSERT_TRUE(start());
    Program& editor = run->program;
    const Window w = *run->window;
    const Rgb tipColour{255, 250, 215};
    // Tip pixels below and right of the pointer.
    const auto tipAt = [&](int x, int y) {
        // The rectangle holds 60 x 16 = 960 pixels; for the control at (570, 470) it starts at
        // (582, 490). Asking for just over 100 leaves room for the tip's text and for a short tip.
        return countPixels(screen, w, x + 12, y + 20, 60, 16,
                           [&](const Rgb& c) { return c == tipColour; });
    };
    const std::pair<int, int> controls[] = {{saveX, buttonsY}, {570, 470}, {770, 600}};
    for (const auto& [x, y] : controls) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const std::size_t mark = editor.out().size();
        screen.pointer(w, x, y);
        // The editor has seen the pointer arrive before the wait for the tip begins.
        ASSERT_TRUE(waitLineAfter(editor, mark, "mouse y: " + std::to_string(y)));
        EXPECT_TRUE(waitFor([&] { return tipAt(x, y) > 100; }, 5s));
        // Gone when the pointer moves on to nothing.
        screen.pointer(w, 300, 300);
        EXPECT_TRUE(waitFor([&] { return tipAt(x, y) == 0; }, 5s));
    }
}

} // namespace
