/*
 * Feeds made-up mouse, key, text and resize events to the main window's handlers and checks what
 * follows in the shared model globals, in the windows asked for and in the OSC messages that reach
 * a test receiver. A press picks and places an object and starts a drag, moves then act on it
 * until the button is released, and typed text counts only after a press on the track field.
 * Model, field text and layout are globals that outlive an event, so table-driven tests rebuild
 * what they touch before a case. Messages pile up in the receiver as well: a test has to empty it
 * before it can claim that a later step sent nothing.
 */
#include "console/main_window.h"

#include "console/drawables.h"
#include "console/history.h"
#include "console/object_moves.h"
#include "console/window_set.h"
#include "tests/support/console_fixture.h"
#include "tests/support/events.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

// One request to open or close a window. The open and floppy icons both ask for the InputFile
// window, so only flagFileMode tells them apart, and it must be copied at the moment of the call
// because later code may change it.
struct WindowCall {
    ConsoleWindow window;
    bool open;
    bool fileMode; // flagFileMode when it happened
};
// Kept outside the fixture because recordWindow is a free function with no fixture object to
// reach. It therefore lasts from test to test and has to be cleared in SetUp and before each case
// that counts calls.
std::vector<WindowCall> windowCalls;

// Takes the place of the code that opens real windows, so a test can tell which window a press
// asked for without one appearing.
void recordWindow(ConsoleWindow window, bool open) {
    windowCalls.push_back({window, open, flagFileMode});
}

// Adds to the base fixture a recorder for window requests and two readers for the messages that
// the handlers send.
class MainWindow : public ConsoleModelTest {
  protected:
    void SetUp() override {
        ConsoleModelTest::SetUp();
        windowCalls.clear();
        // Installed after the list is cleared and after the base set-up, so the list starts empty
        // and holds only what the test itself causes.
        setWindowDoer(recordWindow);
    }
    void TearDown() override {
        // The recorder is taken out before the base tears down, so nothing done there or in a
        // later test is written to this list.
        setWindowDoer(nullptr);
        ConsoleModelTest::TearDown();
    }
    // Every message that arrived since the last call.
    std::vector<OscMessage> taken() {
        // Reading and then clearing means two calls in a row never return the same message twice.
        // An empty result is how the tests show that a step sent nothing, so leftovers from an
        // earlier step would make such a check fail.
        const auto all = daw.drain(std::chrono::milliseconds(50));
        daw.clear();
        return all;
    }
    // The messages of one sendObjectPosition each, as (x, y, z) per object sent.
    std::vector<sf::Vector3f> sentPositions(size_t objects) {
        // Asks for three messages per object before reading, since each object's position travels
        // as separate x, y and z values: two objects make six.
        daw.receive(objects * 3);
        std::vector<sf::Vector3f> out;
        const auto args = ardourArgs(taken());
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one. Callers that index the result check its size or loop over
        // what came back.
        EXPECT_EQ(args.size(), objects * 3);
        // The bound i + 2 drops an incomplete last triple, so a missing message gives a shorter
        // list and not a read past the end.
        for (size_t i = 0; i + 2 < args.size(); i += 3)
            out.emplace_back(args[i].value, args[i + 1].value, args[i + 2].value);
        return out;
    }
};

// Reads the object's place as it is now, as a copy, so it can be compared with a message or a
// table row. The index is not checked: the object must exist.
sf::Vector3f position(size_t i) {
    const entree& e = tabEntree[i];
    return {e.x, e.y, e.z};
}

// Start-up layout: points on the centre object's top, right, back and
// perspective markers.
constexpr int topX = 200, topY = 230, rightX = 610, backY = 634, perspX = 609, perspY = 638;

// Compares the view a press belongs to with the view a drag step belongs to; both are empty on a
// divider. With the dividers at 400 and 432, column 399 is the last of the top view and 411 the
// first of the right one, row 431 the last above and 443 the first below. The two functions differ
// at (405, 500): a press there still counts for the back view, a drag step does not.
TEST_F(MainWindow, PressAreasHaveStrictBoundsAndTheDividerStrips) {
    const struct {
        int x, y;
        std::optional<View> press, drag;
    } cases[] = {
        {399, 431, View::Dessus, View::Dessus},
        {400, 100, std::nullopt, std::nullopt}, // vertical strip, upper half
        {410, 100, std::nullopt, std::nullopt},
        {411, 431, View::Droite, View::Droite},
        {100, 432, std::nullopt, std::nullopt}, // horizontal strip
        {100, 442, std::nullopt, std::nullopt},
        {100, 443, View::Arriere, View::Arriere},
        {405, 500, View::Arriere, std::nullopt}, // vertical strip, lower half
        {410, 500, std::nullopt, std::nullopt},
        {411, 443, View::Perspective, View::Perspective},
        {0, 0, View::Dessus, View::Dessus}, // the tool bar's rows belong to the upper views
        {805, 5, View::Droite, View::Droite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(pressView(c.x, c.y), c.press);
        EXPECT_EQ(dragView(c.x, c.y), c.drag);
    }
}

// Every tool at its four corners runs, one pixel outside it does not; the
// zones stay put after a resize.
TEST_F(MainWindow, EveryToolBarZoneRunsItsToolOnItsWholeRectangle) {
    using Check = std::function<bool()>;
    // Exactly one request, for this window and to open it: a tool that opened a second window, or
    // closed one, fails.
    const auto opened = [](ConsoleWindow w) {
        return windowCalls.size() == 1 && windowCalls[0].window == w && windowCalls[0].open;
    };
    // What must be true after each tool has run, judged from the scene that prepare builds: three
    // objects, the first and third in group 0, the first active at (0.5, 0.5, 0.5). So the second
    // trash leaves one object, of group 1, and the expansion's step of 0.01 takes x from 0.5 to
    // 0.51.
    const std::map<Tool, Check> ran = {
        {Tool::Preferences, [&] { return opened(ConsoleWindow::Param); }},
        {Tool::OpenFile,
         [&] { return opened(ConsoleWindow::InputFile) && !windowCalls[0].fileMode; }},
        {Tool::Floppy, [&] { return opened(ConsoleWindow::InputFile) && windowCalls[0].fileMode; }},
        {Tool::NewInstance, [] { return tabEntree.size() == 3 && windowCalls.empty(); }},
        {Tool::Trash, [] { return tabEntree.size() == 2 && objActif == noObject; }},
        {Tool::Trash2, [] { return tabEntree.size() == 1 && tabEntree[0].groupe == 1; }},
        {Tool::Trash3, [] { return tabEntree.empty(); }},
        {Tool::Mv1, [] { return objMove == MoveMode::Object; }},
        {Tool::Mv2, [] { return objMove == MoveMode::Group; }},
        {Tool::Mv3, [] { return objMove == MoveMode::All; }},
        {Tool::Expansion, [] { return tabEntree[0].x == 0.51f; }},
        {Tool::Contraction, [] { return tabEntree[0].x == 0.49f; }},
        {Tool::RotY, [] { return tabEntree[0].z != 0.5f && tabEntree[0].y == 0.5f; }},
        {Tool::RotX, [] { return tabEntree[0].z != 0.5f && tabEntree[0].x == 0.5f; }},
        {Tool::RotZ, [] { return tabEntree[0].x != 0.5f && tabEntree[0].z == 0.5f; }},
        {Tool::TrackField, [] { return inpBarString.empty() && apptxt.empty(); }},
        {Tool::Validate, [] { return tabEntree.size() == 4 && tabEntree[3].track == 7; }},
        {Tool::SpaceNew, [] { return windowCalls.empty(); }},
        {Tool::View3D, [&] { return opened(ConsoleWindow::View3D) && pTheta == 2.0f; }},
        {Tool::TrackNumbers, [] { return flagTrackNumbers; }},
        {Tool::Follow, [] { return !prefSuivi; }},
        // prefDAW is none the transport drives: each says so.
        {Tool::GoToStart, [] { return currentStatus().text.rfind("Transport", 0) == 0; }},
        {Tool::Play, [] { return currentStatus().text.rfind("Transport", 0) == 0; }},
        {Tool::Stop, [] { return currentStatus().text.rfind("Transport", 0) == 0; }},
    };
    // Map keys are unique, so equal sizes mean that a tool added to the bar without a check stops
    // the test here, before ran.at would throw on it.
    ASSERT_EQ(ran.size(), std::size(toolBar));
    // Builds the same scene before every single press, since a tool may delete objects, change the
    // mode or empty the field. A width of 0 skips the set-up and the resize, so the zones are
    // tried both in the start-up layout and in a resized window.
    const auto prepare = [](unsigned width, unsigned height) {
        resetConsoleModel();
        prefDAW = 7; // nothing is sent: only the effects are watched here
        if (width) {
            setupMainWindow();
            onEventResized(resized(width, height));
        }
        tabEntree = {ConsoleModelTest::object(1, 0, 0.5f, 0.5f, 0.5f),
                     ConsoleModelTest::object(2, 1, -0.5f, -0.5f, -0.5f),
                     ConsoleModelTest::object(3, 0, -0.5f, -0.5f, -0.5f)};
        objActif = 0;
        // 5 is none of the three move modes, so a press that wrongly ran a mode icon would show as
        // a change.
        objMove = static_cast<MoveMode>(5);
        flagFileMode = true;
        // Text that the track field must empty and that validate must turn into an object on track
        // 7. A press outside the zones has to leave it alone.
        inpBarString = apptxt = "7";
        markSceneSaved(); // the open icon asks nothing
        windowCalls.clear();
        clearStatus();
    };
    for (const unsigned width : {0u, 1000u}) {
        for (const ToolEntry& t : toolBar) {
            const Check& check = ran.at(t.tool);
            const ClickZone z = t.zone;
            // The zone's bounds are inclusive: x1 and y1 are the last column and row that still
            // answer, and one more is already outside.
            const int corners[][2] = {{z.x0, z.y0}, {z.x1, z.y0}, {z.x0, z.y1}, {z.x1, z.y1}};
            for (const auto& c : corners) {
                SCOPED_TRACE(testing::Message()
                             << "width " << width << " at " << c[0] << "," << c[1]);
                prepare(width, 600);
                // Each file icon starts with the flag at the value it must not leave, so its check
                // passes only if the icon sets the flag itself, and does so before the window
                // opens.
                if (t.tool == Tool::OpenFile) flagFileMode = true;
                if (t.tool == Tool::Floppy) flagFileMode = false;
                // The mode starts at a value that none of the three icons sets, so finding 0, 1 or
                // 2 afterwards proves that the press chose it.
                if (t.tool == Tool::Mv2 || t.tool == Tool::Mv3 || t.tool == Tool::Mv1)
                    objMove = static_cast<MoveMode>(-1);
                // The comparison relies on the three rotation tools standing next to each other in
                // the Tool enumeration, from RotY to RotZ. A tool put between them would be given
                // this mode too.
                if (t.tool >= Tool::RotY && t.tool <= Tool::RotZ) objMove = MoveMode::Object;
                Capture out;
                // The middle button shows that the tools do not depend on the left one. It also
                // keeps other effects out of the check: a left press prints trace lines, and a
                // right press on a flat marker opens the input window.
                onClick(press(c[0], c[1], sf::Mouse::Middle));
                EXPECT_TRUE(check());
                // The trace line is the only sign that this tool ran. The comparison works both
                // ways, so no other tool may print it.
                EXPECT_EQ(out.text().find(" newSurface") != std::string::npos,
                          t.tool == Tool::SpaceNew);
            }
            // One point just past each side: left, right, above and below.
            const int outside[][2] = {
                {z.x0 - 1, z.y0}, {z.x1 + 1, z.y1}, {z.x0, z.y0 - 1}, {z.x1, z.y1 + 1}};
            for (const auto& o : outside) {
                SCOPED_TRACE(testing::Message() << "outside at " << o[0] << "," << o[1]);
                prepare(width, 600);
                // Where two zones touch, the pixel outside one is inside the other, and its tool
                // would rightly run. Only pixels that belong to no tool are pressed.
                if (hitZone(toolBar, o[0], o[1])) continue; // a neighbour's zone
                onClick(press(o[0], o[1], sf::Mouse::Middle));
                EXPECT_EQ(tabEntree.size(), 3u);
                EXPECT_EQ(objMove, static_cast<MoveMode>(5));
                EXPECT_FALSE(flagTrackNumbers);
                EXPECT_TRUE(prefSuivi);
                EXPECT_EQ(currentStatus().text.rfind("Transport", 0), std::string::npos);
                EXPECT_TRUE(windowCalls.empty());
                EXPECT_EQ(inpBarString, "7");
            }
        }
    }
}

TEST_F(MainWindow, LeftPressesAreTracedOtherButtonsAreNot) {
    // With no object in the scene the press has nothing to pick or move, so the output can be
    // compared line by line with the trace alone.
    tabEntree.clear();
    for (const auto button : {sf::Mouse::Left, sf::Mouse::Right}) {
        Capture out;
        onClick(press(300, 500, button));
        const std::vector<std::string> left = {" Palette the left button was pressed",
                                               "mouse x: 300", "mouse y: 500"};
        EXPECT_EQ(out.lines(), button == sf::Mouse::Left ? left : std::vector<std::string>{});
    }
}

// A press picks the marker drawn on top under it, the active object's
// first, places the picked object at the pointer and sends it; a right press
// on a flat marker opens the input window once.
TEST_F(MainWindow, PressesPickTheMarkerOnTopPlaceAndSend) {
    // Objects 0 and 1 lie on the same spot at the centre; object 2 comes last in the table but
    // lies far off, so being last is not enough to be picked. Without an active object the later
    // of the two wins, index 1; with object 0 active, object 0 wins although it is drawn before
    // the other.
    const struct {
        const char* name;
        int x, y;
        sf::Mouse::Button button;
        std::int32_t active; // before the press
        std::int32_t picked;
        // The pointer's distance from the view's centre, as a coordinate: 2 pixels right in the
        // top view give z = 2 / 200 = 0.01, and 4 pixels down in the right view give y = 4 / 202,
        // about 0.0198.
        sf::Vector3f placed; // of the picked object
        bool inputOpened;
        bool trackShown;
    } cases[] = {
        {"top: last drawn",
         topX + 2,
         topY,
         sf::Mouse::Left,
         noObject,
         1,
         {0, 0, 0.01f},
         false,
         true},
        {"right: last drawn",
         rightX,
         topY + 4,
         sf::Mouse::Right,
         noObject,
         1,
         {0, 4.f / 202, 0},
         true,
         false},
        {"back: last drawn", topX, backY, sf::Mouse::Right, noObject, 1, {0, 0, 0}, true, false},
        {"perspective: last drawn",
         perspX,
         perspY,
         sf::Mouse::Left,
         noObject,
         1,
         {-0.005f, 8.f / 404, 0},
         false,
         false},
        {"top: the active one", topX + 2, topY, sf::Mouse::Left, 0, 0, {0, 0, 0.01f}, false, true},
        {"right: the active one",
         rightX,
         topY + 4,
         sf::Mouse::Right,
         0,
         0,
         {0, 4.f / 202, 0},
         true,
         false},
        {"back: the active one", topX, backY, sf::Mouse::Right, 0, 0, {0, 0, 0}, true, false},
        {"perspective: the active one",
         perspX,
         perspY,
         sf::Mouse::Left,
         0,
         0,
         {-0.005f, 8.f / 404, 0},
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetConsoleModel();
        // The reset just above also concerns the preferences, so the DAW's kind, address and port
        // are set again for each case; the receiver must be the one addressed for the position to
        // arrive.
        prefDAW = dawArdour;
        prefServeur = "127.0.0.1";
        prefPortD = daw.port();
        windowCalls.clear();
        tabEntree = {object(10, 0), object(11, 0), object(12, 0, 0.9f, 0.9f, 0.9f)};
        objActif = c.active;
        // A text that no track number can equal, so finding 10 or 11 afterwards shows that the
        // press wrote the picked object's track.
        inpBarString = "x";
        onClick(press(c.x, c.y, c.button));
        EXPECT_EQ(objActif, c.picked);
        EXPECT_TRUE(flagObjActif);
        const sf::Vector3f p = position(static_cast<size_t>(c.picked));
        EXPECT_NEAR(p.x, c.placed.x, 1e-6);
        EXPECT_NEAR(p.y, c.placed.y, 1e-6);
        EXPECT_NEAR(p.z, c.placed.z, 1e-6);
        EXPECT_EQ(windowCalls.size(), c.inputOpened ? 1u : 0u);
        for (const WindowCall& w : windowCalls)
            EXPECT_EQ(w.window, ConsoleWindow::Input);
        if (c.trackShown) {
            EXPECT_EQ(inpBarString, std::to_string(10 + c.picked));
        }
        // Asks for one object's three messages and compares them with the model: what was sent is
        // the place after the press, not the one before it.
        const auto sent = sentPositions(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], p);
    }
}

// The four objects: each new one appears at the centre over the
// others and is active; a drag from the centre moves it, not the one below.
TEST_F(MainWindow, ANewObjectAtTheCentreIsTheOneADragMoves) {
    // Object 0 stays at the centre throughout, under each new object. The object made for track n
    // gets index n, because the list starts with one entry.
    tabEntree = {object(0, 0)};
    objActif = 0;
    for (int track = 1; track <= 4; ++track) {
        SCOPED_TRACE(track);
        onClick(press(520, 15)); // the track field
        refInput(typed(static_cast<sf::Uint32>('0' + track)));
        refInput(typed('\r'));
        onClick(press(topX, topY));
        // A step to the right that grows with the track gives each object a place of its own:
        // track 3 ends 30 pixels from the centre, at z = 30 / 200 = 0.15.
        onMouseMove(moved(topX + 10 * track, topY + 40));
        onButtonReleased();
        EXPECT_EQ(tabEntree[static_cast<size_t>(objActif)].track, track);
        // Throws away the messages of this round; the test looks only at where the objects end.
        taken();
    }
    for (int track = 1; track <= 4; ++track)
        EXPECT_FLOAT_EQ(tabEntree[static_cast<size_t>(track)].z, 0.05f * static_cast<float>(track));
    // Had any press at the centre picked the object below, this one would have been dragged away.
    EXPECT_FLOAT_EQ(tabEntree[0].z, 0);
}

TEST_F(MainWindow, APressOnAnEmptySpotMovesTheActiveObjectButNeverUnderTheToolBar) {
    tabEntree = {object(3, 0)};
    objActif = 0;
    // 100 pixels right of the centre and 100 above it: z = 100 / 200 = 0.5 and x = -100 / 200 =
    // -0.5. In the top view z runs to the right and x downwards.
    onClick(press(300, 130)); // top view, away from the marker
    EXPECT_FLOAT_EQ(tabEntree[0].z, 0.5f);
    EXPECT_FLOAT_EQ(tabEntree[0].x, -0.5f);
    EXPECT_EQ(inpBarString, "3");
    // Besides counting the message triple this empties the receiver, so the empty reads below
    // speak only of the presses that follow.
    EXPECT_EQ(sentPositions(1).size(), 1u);
    onClick(press(300, 20)); // same view, tool bar rows: no placement
    EXPECT_FLOAT_EQ(tabEntree[0].z, 0.5f);
    EXPECT_TRUE(taken().empty());
    // With no active object a press on an empty spot has nothing to place, and must not fall back
    // on the object that is there.
    objActif = noObject;
    onClick(press(100, 100));
    EXPECT_FLOAT_EQ(tabEntree[0].z, 0.5f);
    EXPECT_TRUE(taken().empty());
}

TEST_F(MainWindow, PerspectivePickIsTracedAndRecordsNoPointer) {
    tabEntree = {object(0, 0)};
    // Values that the press could not produce, so finding them unchanged proves that a pick in the
    // perspective view leaves the drag's start point alone.
    dragFrom.x = 1;
    dragFrom.y = 2;
    Capture out;
    // The middle button prints no palette trace, so the pick's own line is the first one.
    onClick(press(perspX, perspY, sf::Mouse::Middle));
    EXPECT_EQ(out.lines().at(0), " objActif 3D 0");
    EXPECT_EQ(dragFrom.x, 1);
    EXPECT_EQ(dragFrom.y, 2);
}

// The three move modes, each step sent for every object it moves.
TEST_F(MainWindow, DragStepsFollowTheMoveModeClampAndSend) {
    // The drag starts at the top view's centre, so 100 pixels are a step of 0.5. In group mode
    // object 1 goes from z = 0.9 to 1.4 and is held at 1, while object 2, of another group, stays.
    // In the last case the pointer also goes down 100 pixels, which adds 0.5 to every x.
    const struct {
        const char* name;
        std::int32_t mode;
        int toX, toY;
        std::vector<sf::Vector3f> after; // objects 0 (active, group 0), 1 (group 0), 2 (group 1)
        std::vector<size_t> sent;
    } cases[] = {
        {"object jumps to the pointer",
         0,
         300,
         230,
         {{0, 0, 0.5f}, {0.5f, 0, 0.9f}, {0, 0, 0.8f}},
         {0}},
        {"group moves by the step",
         1,
         300,
         230,
         {{0, 0, 0.5f}, {0.5f, 0, 1}, {0, 0, 0.8f}},
         {0, 1}},
        {"all move by the step",
         2,
         300,
         330,
         {{0.5f, 0, 0.5f}, {1, 0, 1}, {0.5f, 0, 1}},
         {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tabEntree = {object(0, 0), object(1, 0, 0.5f, 0, 0.9f), object(2, 1, 0, 0, 0.8f)};
        // Starting with no active object makes the press do the picking; object 0 is the only one
        // at the centre.
        objActif = noObject;
        objMove = static_cast<MoveMode>(c.mode);
        onClick(press(topX, topY)); // picks object 0 at the centre
        // The press sends a position of its own. It is dropped here so that the count below covers
        // the drag step alone.
        taken();
        ASSERT_EQ(objActif, 0);
        onMouseMove(moved(c.toX, c.toY));
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(tabEntree[i].x, c.after[i].x, 1e-6) << i;
            EXPECT_NEAR(tabEntree[i].z, c.after[i].z, 1e-6) << i;
        }
        const auto sent = sentPositions(c.sent.size());
        // Checks the order as well as the values: objects are sent in table order, each with its
        // place after clamping.
        for (size_t k = 0; k < sent.size(); ++k)
            EXPECT_EQ(sent[k], position(c.sent[k]));
        // Each step moves the start point up to the pointer. Otherwise the next step would add the
        // distance already covered once more.
        EXPECT_EQ(dragFrom.x, static_cast<float>(c.toX));
        dispatchPrincipale(release(c.toX, c.toY));
        onMouseMove(moved(c.toX + 50, c.toY));
        EXPECT_TRUE(taken().empty()) << "a release ends the drag";
    }
}

// A drag of 100 pixels down in the perspective view must change y by 100 * 2 / 406, about 0.493.
TEST_F(MainWindow, AGroupDragScalesItsVerticalStepByTheViewHeightLessTwentySix) {
    tabEntree = {object(0, 0)};
    objMove = MoveMode::Group;
    onClick(press(perspX, perspY)); // picks without recording the pointer
    // The press has already placed the object slightly off the centre, at x = -0.005 and y = 8 /
    // 404. Setting it back to 0 leaves the drag step as the whole of the final y.
    tabEntree[0].x = tabEntree[0].y = 0;
    // Set by hand, since the pick in this view did not record the pointer. The move keeps the same
    // column, so only the vertical step counts.
    dragFrom.x = 700;
    dragFrom.y = 600;
    onMouseMove(moved(700, 700));
    EXPECT_FLOAT_EQ(tabEntree[0].y, static_cast<float>(100 * (2.0 / 406)));
}

// Two ways for a move to do nothing: inside a view with no drag under way, and during a drag with
// the pointer on the divider. The start point must stay at 5 too, or the first step after leaving
// the divider would be measured from the wrong place.
TEST_F(MainWindow, MovesOutsideEveryViewOrWithoutADragOnlyPrintTheTrace) {
    tabEntree = {object(0, 0)};
    objActif = 0;
    for (bool dragging : {false, true}) {
        flagObjActif = dragging;
        dragFrom.x = dragFrom.y = 5;
        Capture out;
        onMouseMove(moved(dragging ? 405 : 100, 100)); // dragging: on the divider strip
        EXPECT_EQ(out.lines(), (std::vector<std::string>{"Window Dessus mouse x: " +
                                                             std::to_string(dragging ? 405 : 100),
                                                         "mouse y: 100"}));
        EXPECT_EQ(position(0), sf::Vector3f(0, 0, 0));
        EXPECT_EQ(dragFrom.x, 5);
    }
    EXPECT_TRUE(taken().empty());
}

TEST_F(MainWindow, RightButtonRepeatRunsTheTransformToolsWithTheirSmallSteps) {
    const struct {
        int x, y;
        sf::Vector3f after;
        size_t messages;
    } cases[] = {
        {315, 10, {0.501f, 0.501f, 0.501f}, 6},    // expansion, step 0.001, both members
        {340, 25, {0.499f, 0.499f, 0.499f}, 6},    // contraction
        {370, 7, {0.500872f, 0.5f, 0.499127f}, 3}, // roty by 0.1 degree, the object alone
        {370, 26, {0.5f, 0.5f, 0.5f}, 0},          // below the zones
        {160, 10, {0.5f, 0.5f, 0.5f}, 0},          // trash: not repeated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        tabEntree = {object(0, 0, 0.5f, 0.5f, 0.5f), object(1, 0, -0.5f, -0.5f, -0.5f)};
        objActif = 0;
        onButtonPressedOutilsAt(c.x, c.y);
        EXPECT_NEAR(tabEntree[0].x, c.after.x, 1e-6);
        EXPECT_NEAR(tabEntree[0].y, c.after.y, 1e-6);
        EXPECT_NEAR(tabEntree[0].z, c.after.z, 1e-6);
        // The trash icon lies under one of the points; repeating it would delete an object at
        // every tick.
        ASSERT_EQ(tabEntree.size(), 2u);
        EXPECT_EQ(ardourArgs(taken()).size(), c.messages);
    }
}

TEST_F(MainWindow, KeysNudgeTheActiveObjectClampAndSend) {
    // The keypad moves the object as the top view shows it: 6 raises z, to the right, and 2 raises
    // x, downwards. The step is 0.1 and the start lies 0.05 from a limit on both axes, so 0.95 +
    // 0.1 stops at 1 and -0.95 - 0.1 at -1.
    const struct {
        sf::Keyboard::Key key;
        sf::Vector3f after; // from (0.95, 0, -0.95)
    } cases[] = {
        {sf::Keyboard::Up, {0.95f, -0.1f, -0.95f}},  {sf::Keyboard::Down, {0.95f, 0.1f, -0.95f}},
        {sf::Keyboard::Numpad1, {1, 0, -1}},         {sf::Keyboard::Numpad2, {1, 0, -0.95f}},
        {sf::Keyboard::Numpad3, {1, 0, -0.85f}},     {sf::Keyboard::Numpad4, {0.95f, 0, -1}},
        {sf::Keyboard::Numpad6, {0.95f, 0, -0.85f}}, {sf::Keyboard::Numpad7, {0.85f, 0, -1}},
        {sf::Keyboard::Numpad8, {0.85f, 0, -0.95f}}, {sf::Keyboard::Numpad9, {0.85f, 0, -0.85f}},
        {sf::Keyboard::Numpad5, {0.95f, 0, -0.95f}}, {sf::Keyboard::A, {0.95f, 0, -0.95f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        tabEntree = {object(0, 0, 0.95f, 0, -0.95f)};
        objActif = 0;
        Capture out;
        onKeyPressed(key(c.key));
        EXPECT_EQ(out.lines().at(0), "event.key.code " + std::to_string(c.key));
        const sf::Vector3f p = position(0);
        EXPECT_NEAR(p.x, c.after.x, 1e-6);
        EXPECT_NEAR(p.y, c.after.y, 1e-6);
        EXPECT_NEAR(p.z, c.after.z, 1e-6);
        // The middle key and a letter without a command must send nothing. A diagonal key changes
        // two axes but still sends the position once, three messages.
        const bool moves = c.key != sf::Keyboard::Numpad5 && c.key != sf::Keyboard::A;
        EXPECT_EQ(ardourArgs(taken()).size(), moves ? 3u : 0u);
    }
    objActif = noObject;
    onKeyPressed(key(sf::Keyboard::Numpad2));
    EXPECT_TRUE(taken().empty());
}

TEST_F(MainWindow, KeysCAndEContractAndExpandTheActiveGroup) {
    tabEntree = {object(0, 0, 0.5f, 0.5f, 0.5f), object(1, 0, -0.5f, -0.5f, -0.5f)};
    objActif = 0;
    onKeyPressed(key(sf::Keyboard::E));
    EXPECT_FLOAT_EQ(tabEntree[0].x, 0.51f);
    onKeyPressed(key(sf::Keyboard::C));
    EXPECT_FLOAT_EQ(tabEntree[0].x, 0.5f);
    // Both keys' messages are counted together: two keys, two objects in the group, three values
    // each.
    EXPECT_EQ(ardourArgs(taken()).size(), 12u);
}

TEST_F(MainWindow, TheWheelRaisesAndLowersTheActiveObjectOverThePerspectiveViewOnly) {
    // A delta of 1 raises z by 0.01; the other two in the table, 2 and -1, lower it by the same
    // 0.01, so the size of the delta does not scale the step. Results are held within -1 and 1,
    // hence 0.995 ends at 1. Columns 410 and 411 check that the perspective view begins just past
    // the divider.
    const struct {
        float z0, delta;
        int x, y;
        sf::Mouse::Wheel which;
        float z1;
    } cases[] = {
        {0.995f, 1, 600, 600, sf::Mouse::VerticalWheel, 1},
        {0.5f, 2, 600, 600, sf::Mouse::VerticalWheel, 0.49f},
        {0.5f, -1, 600, 600, sf::Mouse::VerticalWheel, 0.49f},
        {-0.995f, -1, 600, 600, sf::Mouse::VerticalWheel, -1},
        {0.5f, 1, 600, 600, sf::Mouse::HorizontalWheel, 0.5f},
        {0.5f, 1, 100, 100, sf::Mouse::VerticalWheel, 0.5f}, // top view
        {0.5f, 1, 100, 600, sf::Mouse::VerticalWheel, 0.5f}, // back view
        {0.5f, 1, 411, 443, sf::Mouse::VerticalWheel, 0.51f},
        {0.5f, 1, 410, 443, sf::Mouse::VerticalWheel, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.z0 << " " << c.delta << " at " << c.x << "," << c.y);
        tabEntree = {object(0, 0, 0, 0, c.z0)};
        objActif = 0;
        mouseWheel(wheel(c.delta, c.x, c.y, c.which));
        EXPECT_FLOAT_EQ(tabEntree[0].z, c.z1);
        // A wheel turn that changes nothing must send nothing either.
        EXPECT_EQ(ardourArgs(taken()).size(), c.z1 != c.z0 ? 3u : 0u);
    }
}

TEST_F(MainWindow, TheTrackFieldTakesTypedTextAndShowsZeroWhenEmptied) {
    // Code 8 is backspace. Emptying the field puts a "0" there, and that zero is ordinary text: a
    // 5 typed next gives "05", not "5". A backspace in the field that the press has just emptied
    // gives "0" as well.
    const struct {
        std::vector<sf::Uint32> keys;
        std::string shown;
    } cases[] = {
        {{'1', '2'}, "12"},
        {{'1', '2', 8, 8}, "0"},
        {{'1', '2', 8, 8, '5'}, "05"},
        {{8}, "0"},
        {{'a', 233, 'b'}, "ab"},      // above 127: ignored
        {{'1', '\t', 27, '2'}, "12"}, // control characters: not text
    };
    for (const auto& c : cases) {
        // The press empties the field and makes it the one being edited, so no case inherits the
        // text of the one before.
        onClick(press(520, 15));
        for (sf::Uint32 k : c.keys)
            refInput(typed(k));
        EXPECT_EQ(inpBarString, c.shown);
        // The shown text and the edited text must stay equal after every key, the zero included.
        EXPECT_EQ(apptxt, c.shown);
        EXPECT_TRUE(inpBarTyped);
    }
}

// The field takes only what is typed while it is the field being edited:
// from a press on it to a press elsewhere, Enter or Escape.
TEST_F(MainWindow, TheTrackFieldTakesTypingOnlyAfterAPressOnIt) {
    tabEntree = {object(0, 0)};
    objActif = 0;
    inpBarString = "0";
    // With another field being edited, or none, the key must reach neither the track field nor
    // apptxt, which here holds that other field's text.
    for (const TextField other : {TextField::None, TextField::FileName, TextField::InputTrack}) {
        inpIndex = other;
        apptxt = "scene";
        refInput(typed('7'));
        EXPECT_EQ(inpBarString, "0");
        EXPECT_EQ(apptxt, "scene");
    }
    onClick(press(520, 15));
    EXPECT_EQ(inpIndex, TextField::TrackBar);
    refInput(typed('7'));
    EXPECT_EQ(inpBarString, "7");
    onClick(press(300, 128)); // the top view: the typing ends
    EXPECT_EQ(inpIndex, TextField::None);
    refInput(typed('8'));
    EXPECT_EQ(inpBarString, "0"); // the placed object's track
    onClick(press(520, 15));
    refInput(typed('9'));
    // Escape ends the typing but keeps what was typed: the 1 that follows is ignored and the 9
    // stays.
    onKeyPressed(key(sf::Keyboard::Escape));
    refInput(typed('1'));
    EXPECT_EQ(inpBarString, "9");
}

// While the field is typed into, letters and keypad digits type: they do not
// move, expand or contract anything.
TEST_F(MainWindow, KeysThatTypeIntoTheTrackFieldDoNotActOnObjects) {
    tabEntree = {object(0, 0, 0.5f, 0.5f, 0.5f)};
    objActif = 0;
    onClick(press(520, 15));
    // SFML reports a key press and the text it types as two separate events, so the key handler
    // sees these keys even while they are meant as text and has to hold back its own commands.
    for (const auto k : {sf::Keyboard::Numpad2, sf::Keyboard::E, sf::Keyboard::C, sf::Keyboard::N,
                         sf::Keyboard::Numpad6})
        onKeyPressed(key(k));
    EXPECT_EQ(position(0), sf::Vector3f(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(flagTrackNumbers);
    EXPECT_TRUE(taken().empty());
    onKeyPressed(key(sf::Keyboard::Up)); // arrows type nothing: they still move
    EXPECT_FLOAT_EQ(tabEntree[0].y, 0.4f);
}

TEST_F(MainWindow, TypingATrackThenValidatingCreatesAnObjectThatSendsItsPosition) {
    // Enter and the validate icon must lead to the same result, so both go through the same
    // checks.
    for (const bool withEnter : {false, true}) {
        SCOPED_TRACE(withEnter);
        tabEntree = {object(0, 0)};
        onClick(press(520, 15)); // the track field: emptied
        for (char c : std::string("12"))
            refInput(typed(static_cast<unsigned char>(c)));
        // Enter arrives as a typed carriage return, through the text handler and not the key
        // handler.
        if (withEnter)
            refInput(typed('\r'));
        else
            onClick(press(570, 15)); // validate
        ASSERT_EQ(tabEntree.size(), 2u);
        EXPECT_EQ(tabEntree[1].track, 12);
        // Creating the object ends the editing, so later keys act as commands again.
        EXPECT_EQ(inpIndex, TextField::None);
        // The comma operator sets the order: receive asks for the three messages first, then taken
        // reads and clears them. The other way round, the read could come before they have
        // arrived.
        const auto args = ardourArgs((daw.receive(3), taken()));
        ASSERT_EQ(args.size(), 3u);
        EXPECT_EQ(args[0].track, 12);
    }
}

TEST_F(MainWindow, KeyNShowsAndHidesTheTrackNumbers) {
    onKeyPressed(key(sf::Keyboard::N));
    EXPECT_TRUE(flagTrackNumbers);
    onKeyPressed(key(sf::Keyboard::N));
    EXPECT_FALSE(flagTrackNumbers);
}

// The transport icons and their keys each send the DAW one message; Ctrl+S
// is not stop, and keys typed into the track field stay there.
TEST_F(MainWindow, TransportIconsAndKeysSendTheirMessage) {
    // Looks the icon up in the tool bar table, so the test follows an icon that is moved. Row 15
    // lies within the bar. A tool without a zone is reported as a failure, and the point (0, 0)
    // returned only because the lambda must return something.
    const auto centre = [](Tool tool) {
        for (const ToolEntry& t : toolBar)
            if (t.tool == tool) return sf::Vector2i((t.zone.x0 + t.zone.x1) / 2, 15);
        ADD_FAILURE() << "no zone";
        return sf::Vector2i();
    };
    const struct {
        Tool tool;
        sf::Keyboard::Key key;
        const char* path;
    } cases[] = {{Tool::GoToStart, sf::Keyboard::Home, "/goto_start"},
                 {Tool::Play, sf::Keyboard::Space, "/transport_play"},
                 {Tool::Stop, sf::Keyboard::S, "/transport_stop"}};
    tabEntree = {object(3, 0, 0.5f)};
    objActif = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        for (const bool byKey : {false, true}) {
            Capture out;
            if (byKey) {
                onKeyPressed(key(c.key));
            } else {
                const sf::Vector2i at = centre(c.tool);
                onClick(press(at.x, at.y));
                onButtonReleased();
            }
            const auto got = (daw.receive(1), taken());
            // Exactly one message, so neither the press, the release nor the key may send a
            // position along with the command. An empty type string means that the command carries
            // no arguments.
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].path, c.path);
            EXPECT_EQ(got[0].types, "");
            EXPECT_NE(out.text().find(std::string(" transport ") + c.path + "\n"),
                      std::string::npos);
            // rfind with position 0 tests only the start of the text: the status must begin with
            // this word.
            EXPECT_EQ(currentStatus().text.rfind("Transport", 0), 0u);
        }
    }
    sf::Event ctrlS = key(sf::Keyboard::S);
    // Same key as stop, told apart by the control flag alone.
    ctrlS.key.control = true;
    onKeyPressed(ctrlS.key);
    onClick(press(520, 15)); // the track field
    for (const auto k : {sf::Keyboard::Space, sf::Keyboard::S, sf::Keyboard::Home})
        onKeyPressed(key(k));
    // One read covers Ctrl+S, the press on the field and the three keys after it; a message from
    // any of them fails the test.
    EXPECT_TRUE(taken().empty());
    EXPECT_EQ(position(0), sf::Vector3f(0.5f, 0, 0)); // the scene is as it was
}

TEST_F(MainWindow, TheFollowIconAndKeyFSwitchFollowingOffAndOn) {
    // Key and icon take turns, so each has to switch following off as well as on, whatever the
    // other did before.
    const sf::Event presses[] = {key(sf::Keyboard::F), press(452, 15), key(sf::Keyboard::F),
                                 press(452, 15)};
    bool following = prefSuivi;
    ASSERT_TRUE(following);
    for (const sf::Event& e : presses) {
        if (e.type == sf::Event::KeyPressed)
            onKeyPressed(e.key);
        else
            onClick(e.mouseButton);
        // The expected state is tracked here and not read back, so a press that did nothing, or
        // switched twice, is caught.
        following = !following;
        EXPECT_EQ(prefSuivi, following);
        EXPECT_NE(currentStatus().text.find(following ? "activé" : "désactivé"), std::string::npos);
    }
}

// Each tool says what it is; each view what a press there does, and which
// object's marker is on top under the pointer.
TEST_F(MainWindow, TooltipsNameEveryToolAndView) {
    for (const ToolEntry& t : toolBar) {
        SCOPED_TRACE(t.tip);
        // The lower left corner of the zone, so the tip covers the same rectangle as the press.
        EXPECT_EQ(mainTipAt(t.zone.x0, t.zone.y1), t.tip);
        EXPECT_GT(std::string(t.tip).size(), 5u);
    }
    // Both objects lie at the centre. The tip must name the one a press there would pick: track 9,
    // the later, when none is active, and track 4 once object 0 is.
    tabEntree = {object(4, 0), object(9, 0)};
    objActif = noObject;
    EXPECT_EQ(mainTipAt(topX, topY).rfind("Objet de la piste 9. Vue de dessus", 0), 0u);
    objActif = 0;
    EXPECT_EQ(mainTipAt(rightX, topY).rfind("Objet de la piste 4. Vue de droite", 0), 0u);
    EXPECT_EQ(mainTipAt(100, 100).rfind("Vue de dessus", 0), 0u);
    EXPECT_EQ(mainTipAt(100, 700).rfind("Vue de dos", 0), 0u);
    EXPECT_EQ(mainTipAt(700, 700).rfind("Perspective", 0), 0u);
    EXPECT_EQ(mainTipAt(200, 432), ""); // the divider
    EXPECT_EQ(mainTipAt(480, 15), "");  // the bar between the icons
}

// The window system sends a resize to the start-up size before the first
// frame: it must move nothing.
TEST_F(MainWindow, TheFirstResizeToTheStartUpSizeMovesNothing) {
    setupMainWindow();
    // Gathers the dividers, the scales and the place and size of every bar and view image in one
    // list, so a single comparison shows any shift, however small.
    const auto frame = [] {
        std::vector<float> f = {verticalBarX, horizontalBarY, scaleWidth, scaleHeight};
        for (const sf::RectangleShape* b :
             {&menuBar, &verticalBar, &horizontalBar, &vBar1, &hBar1, &vBar2, &hBar2})
            for (const sf::Vector2f v : {b->getPosition(), b->getSize()})
                f.insert(f.end(), {v.x, v.y});
        for (const sf::Sprite* view : {&teteDessus, &teteDroite, &teteDos, &pelmora3D})
            for (const sf::Vector2f v : {view->getPosition(), view->getScale()})
                f.insert(f.end(), {v.x, v.y});
        return f;
    };
    const std::vector<float> startUp = frame();
    // Markers are placed through the view mapping and not kept as shapes, so the centre's position
    // is compared on its own.
    const sf::Vector2f marker = objetCoordToPDessus(0, 0);
    // Takes in the trace that a resize prints.
    Capture out;
    onEventResized(resized(mainWidth, mainHeight));
    EXPECT_EQ(frame(), startUp);
    EXPECT_EQ(objetCoordToPDessus(0, 0), marker);
}

TEST_F(MainWindow, ResizesLayTheViewsOutAgainAndTrace) {
    setupMainWindow();
    // In both rows the vertical divider is at width / 2 - 5 and the horizontal one at height / 2 +
    // 9: 1000 gives 495 and 600 gives 309. Half pixels are dropped, so the top view's middle line
    // is at 247 and not 495 / 2 = 247.5. The scales are measured against 810 by 838, so a height
    // of 846 gives 1.00955, slightly more than 1.
    const struct {
        unsigned w, h;
        float v, hBar, hBar1Y, hBar2Y, vBar1X, vBar2X, vBar2H, menuW;
        float scaleW, scaleH;
        std::vector<std::string> trace;
    } cases[] = {
        {810,
         846,
         400,
         432,
         230,
         644,
         200,
         610,
         409,
         810,
         1,
         846.f / 838,
         {" scaleWidth: 1 scaleHeight: 1.00955", " e.size.width: 810 e.size.height: 846"}},
        {1000,
         600,
         495,
         309,
         168,
         458,
         247,
         751,
         286,
         1000,
         1000.f / 810,
         600.f / 838,
         {" scaleWidth: 1.23457 scaleHeight: 0.71599", " e.size.width: 1000 e.size.height: 600"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        Capture out;
        onEventResized(resized(c.w, c.h));
        EXPECT_EQ(verticalBarX, c.v);
        EXPECT_EQ(horizontalBarY, c.hBar);
        EXPECT_EQ(hBar1.getPosition().y, c.hBar1Y);
        EXPECT_EQ(hBar2.getPosition().y, c.hBar2Y);
        EXPECT_EQ(vBar1.getPosition().x, c.vBar1X);
        EXPECT_EQ(vBar2.getPosition().x, c.vBar2X);
        EXPECT_EQ(vBar2.getSize().y, c.vBar2H);
        EXPECT_EQ(menuBar.getSize().x, c.menuW);
        EXPECT_FLOAT_EQ(scaleWidth, c.scaleW);
        EXPECT_FLOAT_EQ(scaleHeight, c.scaleH);
        // The images are placed by scaling a fixed base point, not from the dividers: at a width
        // of 1000 the back view's x is 172 * 1000 / 810, about 212.3.
        EXPECT_EQ(teteDos.getPosition(), sf::Vector2f(172 * c.scaleW, 604 * c.scaleH));
        EXPECT_EQ(teteDos.getScale(), sf::Vector2f(c.scaleW, c.scaleH));
        EXPECT_EQ(out.lines(), c.trace);
    }
    // A window too small for four views keeps the last layout.
    onEventResized(resized(8, 20));
    EXPECT_EQ(verticalBarX, 495);
    EXPECT_FLOAT_EQ(scaleWidth, 1000.f / 810);
}

} // namespace
