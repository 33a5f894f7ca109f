/*
 * Checks undo and redo of the speaker layout, first by calling the step functions on the global
 * model, then by sending mouse and key events to the create window. A change is bracketed by
 * beginLayoutStep and endLayoutStep, and undoLayout and redoLayout walk through the recorded
 * states. Table, planes and selection are globals that the tests set directly and read back. The
 * last test follows layoutUnsaved through a save, a load and several undos.
 */
#include "editor/history.h"

#include "editor/create_window.h"
#include "editor/layout_file.h"
#include "editor/loop.h"
#include "editor/question_window.h"
#include "tests/editor/editor_home.h"
#include "tests/support/events.h"

namespace {

using LayoutHistory = EditorHomeTest;

// A press and its release at one point.
void clickAt(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    dispatchCreate(press(x, y, button));
    dispatchCreate(release(x, y, button));
}
sf::Event keyDown(sf::Keyboard::Key code, bool control = false, bool shift = false) {
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    // The braces follow the field order of SFML's key event: code, alt, control, shift, system.
    e.key = {code, false, control, shift, false};
    return e;
}
sf::Event keyUp(sf::Keyboard::Key code, bool control) {
    sf::Event e = keyDown(code, control);
    e.type = sf::Event::KeyReleased;
    return e;
}
// Ctrl and a key, as the window system delivers them.
void withCtrl(sf::Keyboard::Key code) {
    deliverTo(EditorWindow::Create, keyDown(sf::Keyboard::LControl));
    deliverTo(EditorWindow::Create, keyDown(code, true));
    // With Ctrl held, the text event carries a control character numbered by the letter's place in
    // the alphabet: 26 for Z, 25 for Y. Every key other than Z gets 25 here, so the helper suits
    // these two only.
    deliverTo(EditorWindow::Create, typed(code == sf::Keyboard::Z ? 26 : 25));
    deliverTo(EditorWindow::Create, keyUp(code, true));
    deliverTo(EditorWindow::Create, keyUp(sf::Keyboard::LControl, true));
}
void undo() {
    withCtrl(sf::Keyboard::Z);
}
void redo() {
    withCtrl(sf::Keyboard::Y);
}
void typeText(const std::string& s) {
    // The cast keeps bytes above 127 positive; where char is signed they would otherwise turn into
    // huge character codes.
    for (char c : s)
        dispatchCreate(typed(static_cast<unsigned char>(c)));
}

// Floats are compared exactly and rows in order, so a restored table must hold the very values it
// had, in the same places.
bool sameTable(const std::vector<nSpeaker>& a, const std::vector<nSpeaker>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].sortie != b[i].sortie || a[i].canal != b[i].canal || a[i].x != b[i].x ||
            a[i].y != b[i].y || a[i].z != b[i].z)
            return false;
    return true;
}

// ---- The model ----

// Actions: s a speaker placed, m a speaker moved, p a new plane, c a plane
// chosen alone, t and T typing into cells (0, 0) and (0, 1), u undo, r redo.
TEST_F(LayoutHistory, StepsOfActionSequences) {
    // "tTt" gives 3 because going back to a cell opens a new step. In "smuus" the new speaker
    // drops both redos, while in "smuuc" choosing a plane keeps them. "psmcu" records p, s and m,
    // nothing for c, then undoes m: 2 undos, 1 redo.
    const struct {
        const char* actions;
        size_t undos, redos;
    } cases[] = {
        {"s", 1, 0},     {"ss", 2, 0},     {"c", 0, 0},    {"cs", 1, 0},
        {"p", 1, 0},     {"ttt", 1, 0},    {"ttT", 2, 0},  {"tTt", 3, 0},
        {"tst", 3, 0},   {"smu", 1, 1},    {"smuu", 0, 2}, {"smuus", 1, 0},
        {"smuuc", 0, 2}, {"smuurr", 2, 0}, {"u", 0, 0},    {"psmcu", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actions);
        resetEditorModel();
        tabSpeaker = {{1, 1, 0, 0, 0}, {2, 2, 0.5f, 0.5f, 0}};
        // The first endLayoutStep closes a typing step that may still be open, so the change does
        // not merge into it.
        const auto step = [](auto change) {
            endLayoutStep();
            beginLayoutStep();
            change();
            endLayoutStep();
        };
        // No endLayoutStep here: consecutive calls for one cell must fall into the same step, and
        // continueCellTyping decides whether the cell is still the same.
        const auto type = [](int row) {
            continueCellTyping(Typing::Output, row);
            tabSpeaker[static_cast<size_t>(row)].sortie += 1;
        };
        for (const char* a = c.actions; *a; ++a) {
            switch (*a) {
            case 's': step([] { tabSpeaker.push_back({3, 3, 0.1f, 0.1f, 0}); }); break;
            case 'm': step([] { tabSpeaker.back().x += 0.1f; }); break;
            case 'p':
                step([] {
                    newPlan.push_back(0.5f);
                    newBoxPlan.push_back({550, 100});
                });
                break;
            case 'c': step([] { planActif = planActif == 0 ? 0.5f : 0; }); break;
            case 't': type(0); break;
            case 'T': type(1); break;
            case 'u': undoLayout(); break;
            case 'r': redoLayout(); break;
            }
        }
        // A sequence ending in t or T leaves its step open; it is closed before the counts are
        // read.
        endLayoutStep();
        EXPECT_EQ(layoutUndoCount(), c.undos);
        EXPECT_EQ(layoutRedoCount(), c.redos);
    }
}

TEST_F(LayoutHistory, KeepsAThousandStepsAndRestoresTheSelectionInRange) {
    tabSpeaker = {{1, 1, 0, 0, 0}};
    for (int i = 1; i <= 1100; ++i) {
        beginLayoutStep();
        // Step i leaves output i + 1, so the last one leaves 1101. Undoing the 1000 steps kept,
        // 1100 down to 101, leaves the value of step 100, which is 101.
        tabSpeaker[0].sortie = i + 1;
        endLayoutStep();
    }
    EXPECT_EQ(layoutUndoCount(), 1000u);
    while (undoLayout()) {
    }
    EXPECT_EQ(tabSpeaker[0].sortie, 101);

    resetEditorModel();
    tabSpeaker = {{1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}};
    // The selection is set before the step begins, so it belongs to the state that undo brings
    // back; row 1 exists again once both speakers are restored.
    curSelect = 1;
    beginLayoutStep();
    tabSpeaker.clear();
    curSelect = noSelection;
    endLayoutStep();
    ASSERT_TRUE(undoLayout());
    EXPECT_EQ(curSelect, 1);
    ASSERT_TRUE(redoLayout());
    EXPECT_EQ(curSelect, noSelection);
}

// ---- The handlers ----

TEST_F(LayoutHistory, PlacingAndDraggingIsOneStepEachDragAnother) {
    planActif = 0;
    dispatchCreate(press(800, 200));
    // Ten moves between press and release must add no steps of their own.
    for (int x = 810; x <= 900; x += 10)
        dispatchCreate(moved(x, 200));
    dispatchCreate(release(900, 200));
    ASSERT_EQ(tabSpeaker.size(), 1u);
    const auto placed = tabSpeaker;
    // The press lands where the first drag ended, on the speaker itself, and so takes hold of it.
    dispatchCreate(press(900, 200));
    for (int y = 210; y <= 300; y += 10)
        dispatchCreate(moved(900, y));
    dispatchCreate(release(900, 300));
    const auto dragged = tabSpeaker;
    EXPECT_EQ(layoutUndoCount(), 2u);
    undo();
    EXPECT_TRUE(sameTable(tabSpeaker, placed));
    undo();
    EXPECT_TRUE(tabSpeaker.empty());
    EXPECT_EQ(curSelect, noSelection);
    redo();
    redo();
    EXPECT_TRUE(sameTable(tabSpeaker, dragged));
    EXPECT_EQ(curSelect, 0);
}

TEST_F(LayoutHistory, DeleteSortAndRenumberAreStepsUndoneInTurn) {
    planActif = 0;
    newPlan = {0};
    newBoxPlan = {{550, 100}};
    // Outputs 9, 4, 6 are out of order, so sorting to 4, 6, 9 really changes the table.
    const std::vector<nSpeaker> start = {{9, 7, 0, 0, 0}, {4, 2, 0.5f, 0, 0}, {6, 9, 0, 0.5f, 0}};
    tabSpeaker = start;
    clickAt(778, 535); // sort by output, ascending
    const auto sorted = tabSpeaker;
    clickAt(600, 700); // renumber outputs
    const auto renumbered = tabSpeaker;
    curSelect = 1;
    dispatchCreate(keyDown(sf::Keyboard::Delete));
    ASSERT_EQ(tabSpeaker.size(), 2u);
    // Newest first: undoing the delete gives the renumbered table, then the sorted one, then the
    // start.
    const std::vector<std::vector<nSpeaker>> afterUndo = {renumbered, sorted, start};
    for (const auto& want : afterUndo) {
        undo();
        EXPECT_TRUE(sameTable(tabSpeaker, want));
    }
    EXPECT_EQ(layoutUndoCount(), 0u);
    // Three redos show that sort, renumber and delete were each recorded.
    EXPECT_EQ(layoutRedoCount(), 3u);
}

TEST_F(LayoutHistory, TypingIntoACellIsOneStepPerCell) {
    planActif = 0;
    tabSpeaker = {{1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}};
    clickAt(770, 560); // output of row 0
    // The first digit replaces the old output 1: the result is 12, not 112.
    typeText("12");
    clickAt(800, 584); // channel of row 1
    typeText("34");
    EXPECT_EQ(tabSpeaker[0].sortie, 12);
    EXPECT_EQ(tabSpeaker[1].canal, 34);
    // One undo takes back both digits of 34, and leaves the other cell alone.
    undo();
    EXPECT_EQ(tabSpeaker[1].canal, 2);
    EXPECT_EQ(tabSpeaker[0].sortie, 12);
    typeText("5"); // the typing stopped with the undo
    EXPECT_EQ(tabSpeaker[1].canal, 2);
    undo();
    EXPECT_EQ(tabSpeaker[0].sortie, 1);
    // Clicking into the cells recorded nothing, so two undos use up the history.
    EXPECT_FALSE(undoLayout());
}

TEST_F(LayoutHistory, CharactersTypedWithCtrlHeldDoNotReachTheCells) {
    planActif = 0;
    tabSpeaker = {{1, 1, 0, 0, 0}};
    clickAt(770, 560);
    typeText("4");
    deliverTo(EditorWindow::Create, keyDown(sf::Keyboard::LControl));
    deliverTo(EditorWindow::Create, keyDown(sf::Keyboard::Y, true));
    deliverTo(EditorWindow::Create, typed(25));
    EXPECT_EQ(apptxt, "4");
    EXPECT_EQ(tabSpeaker[0].sortie, 4);
    deliverTo(EditorWindow::Create, keyUp(sf::Keyboard::LControl, true));
    // Typing goes on after Ctrl is released: 2 is appended to the 4 already there, giving 42.
    typeText("2");
    EXPECT_EQ(tabSpeaker[0].sortie, 42);
}

TEST_F(LayoutHistory, ANewPlaneAndALoadAreStepsThatRestoreThePlanes) {
    dispatchCreate(press(560, 450, sf::Mouse::Right));
    dispatchCreate(release(560, 450, sf::Mouse::Right));
    ASSERT_EQ(newPlan.size(), 1u);
    const auto planes = newPlan;
    const auto boxes = newBoxPlan;
    const sf::Vector2f marker = posRightRed;
    planActif = newPlan[0];
    dispatchCreate(press(800, 200));
    dispatchCreate(release(800, 200));
    ASSERT_EQ(tabSpeaker.size(), 1u);
    const auto table = tabSpeaker;

    // Two speakers at 0.25 and one at 0.75 give two planes.
    writeDsp("ring.spc", "1,1,0.5,0.5,0.25,\n2,2,-0.5,0.5,0.25,\n3,3,0,0,0.75,\n");
    newFileString = "ring";
    clickAt(650, 480); // open: the speaker placed is not saved, the user is asked first
    ASSERT_EQ(asking(), Asked::Open);
    answer(Answer::Discard);
    ASSERT_EQ(tabSpeaker.size(), 3u);
    EXPECT_EQ(newPlan, (std::vector<float>{0.25f, 0.75f}));
    // One undo takes back the whole load: table, planes, boxes and active plane together.
    undo();
    EXPECT_TRUE(sameTable(tabSpeaker, table));
    EXPECT_EQ(newPlan, planes);
    EXPECT_EQ(newBoxPlan, boxes);
    EXPECT_EQ(planActif, planes[0]);
    // These two take back the speaker, then the plane, which also clears the active plane and the
    // height text.
    undo();
    undo();
    EXPECT_TRUE(newPlan.empty());
    EXPECT_TRUE(newBoxPlan.empty());
    EXPECT_EQ(planActif, noPlane);
    EXPECT_EQ(coordYString, "");
    redo();
    EXPECT_EQ(newPlan, planes);
    EXPECT_EQ(posRightRed, marker);
}

// Unsaved: the table and planes differ from what was last saved or opened.
TEST_F(LayoutHistory, ALayoutIsUnsavedUntilSavedOrOpenedAndUndoCounts) {
    EXPECT_FALSE(layoutUnsaved());
    clickAt(560, 450, sf::Mouse::Right); // a plane
    EXPECT_TRUE(layoutUnsaved());
    clickAt(800, 200);
    newFileString = "salle";
    {
        // Holds the path that saveSpace prints; the braces end the capture right after the save.
        Capture out;
        ASSERT_TRUE(saveSpace());
    }
    EXPECT_FALSE(layoutUnsaved());
    EXPECT_EQ(nomDisposition, "salle");
    clickAt(580, 460); // choosing a plane, a row, scrolling: no change
    clickAt(770, 565);
    EXPECT_FALSE(layoutUnsaved());
    clickAt(900, 300);
    EXPECT_TRUE(layoutUnsaved());
    // The state is compared, not the number of steps: returning to the saved content counts as
    // saved, from either side.
    undo();
    EXPECT_FALSE(layoutUnsaved());
    undo();
    EXPECT_TRUE(layoutUnsaved()); // before the save's state
    redo();
    EXPECT_FALSE(layoutUnsaved());

    writeDsp("other.spc", "1,1,0,0,0,\n");
    newFileString = "other";
    Capture out;
    ASSERT_TRUE(loadSpace());
    EXPECT_FALSE(layoutUnsaved());
    EXPECT_EQ(nomDisposition, "other");
    undo(); // the load is a step, and what it replaced was saved as salle
    // The reference is now other, so the layout of salle counts as changed although a file holds
    // it.
    EXPECT_TRUE(layoutUnsaved());
}

} // namespace
