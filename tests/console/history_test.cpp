/*
 * Checks undo and redo of the scene, first by calling the history itself, then through the events
 * of the windows. A step is either one change wrapped in oneStep or a run of like changes kept
 * open by continueRun until another action or endStep closes it. The tests change tabEntree, go
 * back and forth, and compare the scene with copies taken earlier and the DAW's messages with the
 * objects that should have been sent. Messages pile up until they are read, so quiet() comes
 * between a change and the undo whose messages are checked.
 */
#include "console/history.h"

#include "console/file_window.h"
#include "console/input_window.h"
#include "console/loop.h"
#include "console/main_window.h"
#include "console/object_moves.h"
#include "console/objects.h"
#include "console/select_grp_window.h"
#include "console/window_set.h"
#include "tests/support/console_fixture.h"
#include "tests/support/events.h"
#include "testsupport/temp_dir.h"

#include <string>

namespace {

// A key press with Ctrl held; with shift as well, Ctrl+Z asks for a redo.
sf::Event ctrlKey(sf::Keyboard::Key code, bool shift = false) {
    sf::Event e = key(code);
    e.key.control = true;
    e.key.shift = shift;
    return e;
}

// Takes the requests to open or close a window and drops them, so the handlers can run without
// real windows.
void ignoreWindow(ConsoleWindow, bool) {}

// One object as the DAW hears it. Equality is exact on purpose: an undo must bring back the very
// same floats, not close ones.
struct Sent {
    int track;
    float x, y, z;
    bool operator==(const Sent& o) const {
        return track == o.track && x == o.x && y == o.y && z == o.z;
    }
};

// Lets a failed comparison print tracks and positions instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    return os << "(" << s.track << ": " << s.x << ", " << s.y << ", " << s.z << ")";
}

// Turns the scene and the DAW's messages into the same list of Sent, so that one can be compared
// directly with the other.
class SceneHistory : public ConsoleModelTest {
  protected:
    void SetUp() override {
        ConsoleModelTest::SetUp();
        setWindowDoer(ignoreWindow);
    }
    void TearDown() override {
        setWindowDoer(nullptr);
        ConsoleModelTest::TearDown();
    }
    // Every message heard since the last call, as (track, x, y, z) per object sent.
    std::vector<Sent> sent(size_t atLeast = 0) {
        // Waits for three messages per expected object, then the drain below listens a little
        // longer to catch any in excess. With 0 nothing is waited for, which suits the checks that
        // nothing was sent.
        if (atLeast) daw.receive(atLeast * 3);
        const auto args = ardourArgs(daw.drain(std::chrono::milliseconds(50)));
        daw.clear();
        std::vector<Sent> out;
        // Messages come as x, y, z of one track in a row. A tail of fewer than three is left out
        // of the list and makes the size check fail.
        for (size_t i = 0; i + 2 < args.size(); i += 3)
            out.push_back({args[i].track, args[i].value, args[i + 1].value, args[i + 2].value});
        EXPECT_EQ(args.size() % 3, 0u);
        return out;
    }
    // Drops what was heard so far, but still fails the test if an object was sent in part.
    void quiet() { sent(); }
    // Groups, selection and the active object are not in this list; tests that depend on them
    // check them apart.
    std::vector<Sent> scene() const {
        std::vector<Sent> out;
        for (const entree& e : tabEntree)
            out.push_back({e.track, e.x, e.y, e.z});
        return out;
    }
    // The active object is the middle one, neither the first nor none, so a test can tell a
    // restored choice from a default.
    void three() {
        tabEntree = {object(4, 0, 0.5f, 0.25f, -0.5f), object(7, 1, -0.75f, 0, 0.125f),
                     object(9, 0, 0.1f, 0.2f, 0.3f)};
        objActif = 1;
    }
};

// ---- The model ----

TEST_F(SceneHistory, UndoingADeleteAllRestoresTheSceneAndSendsIt) {
    three();
    const auto before = scene();
    oneStep(delAllObjet);
    EXPECT_TRUE(tabEntree.empty());
    quiet();
    ASSERT_TRUE(undoScene());
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(objActif, 1);
    EXPECT_EQ(sent(3), before);
    // Redo deletes again, sending each object to the centre as the deletion did.
    ASSERT_TRUE(redoScene());
    EXPECT_TRUE(tabEntree.empty());
    EXPECT_EQ(objActif, noObject);
    EXPECT_EQ(sent(3), (std::vector<Sent>{{4, 0, 0, 0}, {7, 0, 0, 0}, {9, 0, 0, 0}}));
    // The deletion was the only step, so a second redo finds nothing and must say so.
    EXPECT_FALSE(redoScene());
    ASSERT_TRUE(undoScene());
    EXPECT_EQ(scene(), before);
}

TEST_F(SceneHistory, UndoSendsOnlyWhatMovedAndCentresWhatLeaves) {
    three();
    oneStep([] { tabEntree[1].x = 0.5f; });
    oneStep([] { tabEntree.push_back(object(12, 0, 0.5f, 0.5f, 0.5f)); });
    quiet();
    ASSERT_TRUE(undoScene()); // the new object leaves: sent to the centre
    EXPECT_EQ(sent(1), (std::vector<Sent>{{12, 0, 0, 0}}));
    ASSERT_TRUE(undoScene()); // object 7 goes back
    EXPECT_EQ(sent(1), (std::vector<Sent>{{7, -0.75f, 0, 0.125f}}));
    ASSERT_TRUE(redoScene());
    // Only x changed, yet the whole position goes out, y and z included; the two objects that
    // stayed put are not sent.
    EXPECT_EQ(sent(1), (std::vector<Sent>{{7, 0.5f, 0, 0.125f}}));
    ASSERT_TRUE(redoScene());
    EXPECT_EQ(sent(1), (std::vector<Sent>{{12, 0.5f, 0.5f, 0.5f}}));
}

// Actions: a, b a wheel notch on object 0, 1; k a key nudge; p a pick alone;
// g a group change; u undo; r redo.
TEST_F(SceneHistory, StepsOfActionSequences) {
    // In "aaba" the wheel comes back to object 0 after object 1, which makes a third run. In "apa"
    // the pick is no step but still ends the run. In "kkuuk" a new change drops both redos, while
    // in "kkuup" a pick keeps them.
    const struct {
        const char* actions;
        size_t undos, redos;
    } cases[] = {
        {"a", 1, 0},    {"aaa", 1, 0},   {"aab", 2, 0},   {"aaba", 3, 0},   {"aaka", 3, 0},
        {"apa", 2, 0},  {"p", 0, 0},     {"pp", 0, 0},    {"g", 1, 0},      {"ku", 0, 1},
        {"kkuu", 0, 2}, {"kkuuk", 1, 0}, {"kkuup", 0, 2}, {"aaau", 0, 1},   {"aaaur", 1, 0},
        {"kur", 1, 0},  {"u", 0, 0},     {"r", 0, 0},     {"kgkuuu", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actions);
        tabEntree = {object(0, 0), object(1, 0)};
        objActif = 0;
        // Each case starts from a new scene, so steps left by the one before would spoil the
        // counts.
        clearSceneHistory();
        const auto notch = [](std::int32_t i) {
            // Called before the change, so that a new run starts from the scene as it was and its
            // undo takes back the first notch too.
            continueRun(RunKind::Wheel, i);
            tabEntree[static_cast<size_t>(i)].z += 0.01f;
        };
        for (const char* a = c.actions; *a; ++a) {
            switch (*a) {
            case 'a': notch(0); break;
            case 'b': notch(1); break;
            case 'k': oneStep([] { tabEntree[0].x += 0.1f; }); break;
            case 'p': oneStep([] { objActif = objActif == 0 ? 1 : 0; }); break;
            case 'g': oneStep([] { tabEntree[1].groupe = 3; }); break;
            case 'u': undoScene(); break;
            case 'r': redoScene(); break;
            }
        }
        // A case such as "aaa" ends with its run still open; it is closed before the steps are
        // counted.
        endStep();
        EXPECT_EQ(sceneUndoCount(), c.undos);
        EXPECT_EQ(sceneRedoCount(), c.redos);
        quiet();
    }
}

TEST_F(SceneHistory, KeepsAThousandSteps) {
    tabEntree = {object(0, 0)};
    prefDAW = 2; // nothing sent: the steps alone are counted
    for (int i = 1; i <= 1100; ++i)
        oneStep([i] { tabEntree[0].x = static_cast<float>(i) / 2000; });
    EXPECT_EQ(sceneUndoCount(), 1000u);
    while (undoScene()) {
    }
    // Of the 1100 steps the oldest 100 were dropped, so undoing all that is left stops at the
    // value set by step 100, that is 0.05, and not at 0.
    EXPECT_FLOAT_EQ(tabEntree[0].x, 100.0f / 2000);
}

// ---- The handlers ----

constexpr int topX = 200, topY = 228, perspX = 600, perspY = 600;

TEST_F(SceneHistory, ADragIsOneStepAndCtrlZSendsItBack) {
    tabEntree = {object(0, 0)};
    // The press takes hold of the object at the middle of the top view; the step lasts from here
    // to the release, whatever the number of moves.
    dispatchPrincipale(press(topX, topY));
    for (int x = 210; x <= 300; x += 30)
        dispatchPrincipale(moved(x, topY));
    dispatchPrincipale(release(300, topY));
    // From here on this name hides the event helper called just above, so no further mouse move
    // can be built in this test.
    const auto moved = scene();
    EXPECT_NE(moved[0].z, 0);
    EXPECT_EQ(sceneUndoCount(), 1u);
    quiet();
    dispatchPrincipale(ctrlKey(sf::Keyboard::Z));
    EXPECT_EQ(scene(), (std::vector<Sent>{{0, 0, 0, 0}}));
    EXPECT_EQ(sent(1), scene());
    dispatchPrincipale(ctrlKey(sf::Keyboard::Z, true));
    EXPECT_EQ(scene(), moved);
    EXPECT_EQ(sent(1), moved);
    dispatchPrincipale(ctrlKey(sf::Keyboard::Z));
    // Ctrl+Y must redo just as Ctrl+Shift+Z did.
    dispatchPrincipale(ctrlKey(sf::Keyboard::Y));
    EXPECT_EQ(scene(), moved);
}

TEST_F(SceneHistory, KeysAndWheelNotchesDuringADragJoinIt) {
    tabEntree = {object(0, 0)};
    dispatchPrincipale(press(topX, topY));
    dispatchPrincipale(moved(250, topY));
    // A nudge and a notch are each a step of their own elsewhere. Inside a drag they must not
    // split it, or one undo would stop halfway.
    dispatchPrincipale(key(sf::Keyboard::Numpad8));
    dispatchPrincipale(wheel(1, perspX, perspY));
    dispatchPrincipale(moved(300, topY));
    dispatchPrincipale(release(300, topY));
    EXPECT_EQ(sceneUndoCount(), 1u);
    ASSERT_TRUE(undoScene());
    EXPECT_EQ(scene(), (std::vector<Sent>{{0, 0, 0, 0}}));
}

TEST_F(SceneHistory, AWheelRunOnOneObjectIsOneStepEndedByAnyOtherAction) {
    tabEntree = {object(0, 0)};
    objActif = 0;
    // Five notches of 0.01 bring z to 0.05. The mouse moves in between hold no object and must not
    // end the run.
    for (int i = 0; i < 5; ++i) {
        dispatchPrincipale(wheel(1, perspX, perspY));
        dispatchPrincipale(moved(perspX + i, perspY)); // no drag: the run goes on
    }
    EXPECT_NEAR(tabEntree[0].z, 0.05f, 1e-6);
    dispatchPrincipale(key(sf::Keyboard::Numpad8)); // a nudge: its own step
    // These two bring z down to 0.03 as a new run, since the nudge ended the first one. The first
    // undo takes both back to 0.05 and leaves the nudge, the second undoes the nudge, the third
    // the five notches.
    dispatchPrincipale(wheel(-1, perspX, perspY));
    dispatchPrincipale(wheel(-1, perspX, perspY));
    dispatchPrincipale(ctrlKey(sf::Keyboard::Z));
    EXPECT_NEAR(tabEntree[0].z, 0.05f, 1e-6);
    EXPECT_NEAR(tabEntree[0].x, -0.1f, 1e-6);
    dispatchPrincipale(ctrlKey(sf::Keyboard::Z));
    EXPECT_NEAR(tabEntree[0].x, 0, 1e-6);
    dispatchPrincipale(ctrlKey(sf::Keyboard::Z));
    EXPECT_EQ(tabEntree[0].z, 0);
    EXPECT_EQ(sceneUndoCount(), 0u);
}

TEST_F(SceneHistory, AHeldButtonRepeatIsOneStep) {
    tabEntree = {object(0, 0, 0.5f, 0.5f, 0.5f), object(1, 0, -0.5f, -0.5f, -0.5f)};
    objActif = 0;
    const auto before = scene();
    dispatchPrincipale(press(315, 10, sf::Mouse::Right)); // expansion
    // Calls the tool's handler directly for the repeats of a held button; with the press they form
    // one step, closed by the release.
    for (int i = 0; i < 4; ++i)
        onButtonPressedOutilsAt(315, 10);
    dispatchPrincipale(release(315, 10, sf::Mouse::Right));
    EXPECT_NEAR(tabEntree[0].x, 0.514f, 1e-6);
    quiet();
    dispatchPrincipale(ctrlKey(sf::Keyboard::Z));
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(sent(2), before);
    EXPECT_EQ(sceneUndoCount(), 0u);
}

TEST_F(SceneHistory, DeleteAllWithTheIconThenCtrlZRestoresAndSends) {
    three();
    const auto before = scene();
    dispatchPrincipale(press(208, 15));
    dispatchPrincipale(release(208, 15));
    ASSERT_TRUE(tabEntree.empty());
    quiet();
    // The whole sequence a keyboard gives: Ctrl, then Z with Ctrl held, then the character 26 that
    // the pair produces. That character must not end up in the track field.
    dispatchPrincipale(key(sf::Keyboard::LControl));
    dispatchPrincipale(ctrlKey(sf::Keyboard::Z));
    dispatchPrincipale(typed(26));
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(sent(3), before);
    EXPECT_EQ(inpBarString, "7") << "the track field shows the active object's track";
    EXPECT_FALSE(inpBarTyped) << "Ctrl+Z typed nothing";
}

TEST_F(SceneHistory, CharactersTypedWithCtrlHeldReachNoTextField) {
    tabEntree = {object(3, 0)};
    objActif = 0;
    // Built from a key press, then turned into a release that still carries the control flag. The
    // flag alone therefore cannot tell that Ctrl is up; the key code has to.
    sf::Event releaseCtrl = key(sf::Keyboard::LControl);
    releaseCtrl.type = sf::Event::KeyReleased;
    releaseCtrl.key.control = true;
    // Main window's track field.
    inpIndex = TextField::TrackBar;
    apptxt = "12";
    deliverTo(ConsoleWindow::Main, key(sf::Keyboard::LControl));
    deliverTo(ConsoleWindow::Main, ctrlKey(sf::Keyboard::Y));
    deliverTo(ConsoleWindow::Main, typed(25));
    // Neither the shortcut nor its character 25 changed the text; once Ctrl is released, the 4 is
    // added to it.
    EXPECT_EQ(apptxt, "12");
    deliverTo(ConsoleWindow::Main, releaseCtrl);
    deliverTo(ConsoleWindow::Main, key(sf::Keyboard::Num4));
    deliverTo(ConsoleWindow::Main, typed('4'));
    EXPECT_EQ(apptxt, "124");
    // The input window's track.
    deliverTo(ConsoleWindow::Input, press(90, 15)); // the track field
    deliverTo(ConsoleWindow::Input, key(sf::Keyboard::LControl));
    deliverTo(ConsoleWindow::Input, ctrlKey(sf::Keyboard::Z));
    deliverTo(ConsoleWindow::Input, typed(26));
    EXPECT_EQ(tabEntree[0].track, 3);
    EXPECT_EQ(apptxt, "");
    releaseCtrl.key.control = true;
    deliverTo(ConsoleWindow::Input, releaseCtrl);
    deliverTo(ConsoleWindow::Input, typed('6'));
    // The press had emptied the entry, so the 6 stands alone as the new track.
    EXPECT_EQ(tabEntree[0].track, 6);
}

TEST_F(SceneHistory, TrackAndGroupChangesAreStepsAndTypingOneTrackIsOne) {
    tabEntree = {object(3, 0), object(8, 2)};
    objActif = 0;
    // Two presses are two steps, 3 to 4 and 4 to 5. The digits typed below pass through track 4 on
    // the way to 42 but count as one.
    dispatchInput(press(130, 15)); // up
    dispatchInput(press(130, 15));
    EXPECT_EQ(tabEntree[0].track, 5);
    dispatchInput(press(90, 15)); // the track field
    for (const char c : std::string("42"))
        dispatchInput(typed(static_cast<sf::Uint32>(c)));
    EXPECT_EQ(tabEntree[0].track, 42);
    dispatchSelectGrp(press(59 * 3 + 5, 32 + 5)); // group 11
    EXPECT_EQ(tabEntree[0].groupe, 11);
    quiet();
    ASSERT_TRUE(undoScene());
    EXPECT_EQ(tabEntree[0].groupe, 0);
    // Only the group went back: the typed track belongs to the step before.
    EXPECT_EQ(tabEntree[0].track, 42);
    EXPECT_TRUE(sent().empty()) << "a group moves nothing";
    // Each track undone: the object's position goes to its track again, and
    // the track it leaves is centred, as a deletion does.
    const struct { std::int32_t track, left; } afterUndo[] = {{5, 42}, {4, 5}, {3, 4}};
    for (const auto& want : afterUndo) {
        ASSERT_TRUE(undoScene());
        EXPECT_EQ(tabEntree[0].track, want.track);
        // The object lies at the centre, so both messages hold zeros and only the tracks and their
        // order tell them apart. The first undo goes from 42 straight to 5, without a stop at the
        // typed 4.
        EXPECT_EQ(sent(2), (std::vector<Sent>{{want.left, 0, 0, 0}, {want.track, 0, 0, 0}}));
    }
    EXPECT_FALSE(undoScene());
}

TEST_F(SceneHistory, ASceneLoadIsOneStep) {
    TempDir dir;
    std::filesystem::create_directories(dir / "orvilo");
    dir.write("orvilo/two.obj", "5,1,0.5,0,0,\n6,2,0,0.5,0,\n");
    home = dir.path();
    tabEntree = {object(0, 0, 0.25f, 0.25f, 0.25f)};
    objActif = 0;
    const auto before = scene();
    flagFileMode = false;
    inpTextFileString = "two";
    dispatchInputFile(press(160, 40)); // ok
    ASSERT_EQ(tabEntree.size(), 2u);
    // Replacing one object by two is still a single step, so one undo brings the former scene back
    // whole.
    EXPECT_EQ(sceneUndoCount(), 1u);
    quiet();
    ASSERT_TRUE(undoScene());
    EXPECT_EQ(scene(), before);
    // Tracks 5 and 6 leave (centred), track 0 comes back.
    EXPECT_EQ(sent(3), (std::vector<Sent>{{5, 0, 0, 0}, {6, 0, 0, 0}, {0, 0.25f, 0.25f, 0.25f}}));
}

} // namespace
