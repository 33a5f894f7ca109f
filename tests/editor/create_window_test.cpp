#include "editor/create_window.h"

#include "editor/history.h"
#include "editor/plan_mapping.h"
#include "editor/startup.h"
#include "tests/editor/editor_home.h"
#include "tests/support/events.h"

#include "common/status_line.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <algorithm>
#include <cstdio>

namespace {

using Handlers = EditorHomeTest;
using Action = CreateAction;

void typeText(const std::string& s) {
    for (char c : s)
        tableauTxtS(typed(static_cast<unsigned char>(c)));
}

std::string fixed(float v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.3f", static_cast<double>(v));
    return s;
}

bool has(const std::vector<Action>& actions, Action a) {
    return std::find(actions.begin(), actions.end(), a) != actions.end();
}

std::vector<Action> at(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    return createActionsAt(press(x, y, button).mouseButton);
}

// Inclusive pixel bounds of the rules that follow the model, in the start-up
// layout with one plane box at (550, 100), the cursor at offset 0 and the
// slider thumb at 554; the other rules hold on their fixed zones.
const std::pair<Action, ClickZone> movingZones[] = {
    {Action::ChoosePlane, {551, 614, 101, 123}},  {Action::CursorDrag, {531, 614, 440, 480}},
    {Action::NewPlane, {531, 614, 440, 480}},     {Action::Speaker, {635, 1053, 20, 447}},
    {Action::SliderDrag, {1001, 1015, 555, 593}},
};

ClickZone boundsOf(const CreateControl& control) {
    if (control.area == Area::Fixed) return control.zone;
    for (const auto& [action, zone] : movingZones)
        if (action == control.action) return zone;
    ADD_FAILURE() << "no bounds for " << static_cast<int>(control.action);
    return {};
}

// The right button makes planes; the 3D button takes any (below); the rest, the left one.
sf::Mouse::Button buttonOf(Action action) {
    return action == Action::NewPlane ? sf::Mouse::Right : sf::Mouse::Left;
}

// Rules that need an active plane, and how many speakers besides.
const Action needPlane[] = {Action::Speaker, Action::CellS,  Action::CellC,  Action::CellX,
                            Action::CellY,   Action::CellZ,  Action::RenumS, Action::RenumC,
                            Action::SortSa,  Action::SortSd, Action::SortCa, Action::SortCd,
                            Action::SortZs,  Action::SortZd, Action::Save};

TEST_F(Handlers, EveryClickRuleHoldsOnItsEdgesItsButtonAndItsCondition) {
    newPlan = {0.5f};
    newBoxPlan = {{550, 100}};
    tabSpeaker = {{1, 1, 0, 0, 0.5f}, {2, 2, 0, 0, 0.5f}};
    for (const CreateControl& control : createControls) {
        SCOPED_TRACE(static_cast<int>(control.action));
        const ClickZone c = boundsOf(control);
        const Action action = control.action;
        const sf::Mouse::Button button = buttonOf(action);
        const int mx = (c.x0 + c.x1) / 2, my = (c.y0 + c.y1) / 2;
        for (const bool plane : {true, false}) {
            planActif = plane ? 0.5f : noPlane;
            const bool needs = std::find(std::begin(needPlane), std::end(needPlane), action) !=
                               std::end(needPlane);
            const bool expected = plane || !needs;
            for (const auto& [x, y] :
                 {std::pair{c.x0, c.y0}, {c.x1, c.y0}, {c.x0, c.y1}, {c.x1, c.y1}, {mx, my}})
                EXPECT_EQ(has(at(x, y, button), action), expected) << x << "," << y;
        }
        planActif = 0.5f;
        for (const auto& [x, y] :
             {std::pair{c.x0 - 1, my}, {c.x1 + 1, my}, {mx, c.y0 - 1}, {mx, c.y1 + 1}})
            EXPECT_FALSE(has(at(x, y, button), action)) << x << "," << y;
        // The 3D button takes every button; the right button also makes planes; nothing else.
        for (const sf::Mouse::Button other :
             {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle, sf::Mouse::XButton1}) {
            const bool takes = action == Action::View3D || other == button;
            EXPECT_EQ(has(at(mx, my, other), action), takes) << other;
        }
        // Resting there names it: a tip on each edge, the same over the whole zone.
        const std::string tip = createTipAt(mx, my);
        EXPECT_FALSE(tip.empty());
        for (const auto& [x, y] : {std::pair{c.x0, c.y0}, {c.x1, c.y1}})
            EXPECT_EQ(createTipAt(x, y), tip) << x << "," << y;
    }
}

TEST_F(Handlers, TipsNameTheControlsAndTheirKeys) {
    newPlan = {0.5f};
    newBoxPlan = {{550, 100}};
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{570, 470}, "Clic droit : nouveau plan"}, // the height cursor
        {{800, 200}, "Maj : sur les lignes de la grille"},
        {{800, 200}, "Suppr"},
        {{615, 487}, "touche N"},
        {{850, 600}, "Entrée pour valider"},
        {{580, 110}, "plan actif"}, // a plane box
        {{686, 486}, "Enregistrer"},
        {{760, 600}, "Échap pour annuler"},
    };
    for (const auto& [point, words] : cases)
        EXPECT_NE(createTipAt(point.first, point.second).find(words), std::string::npos)
            << point.first << "," << point.second << ": " << createTipAt(point.first, point.second);
    EXPECT_EQ(createTipAt(300, 300), ""); // the room drawing does nothing
}

TEST_F(Handlers, RenumberingNeedsTwoSpeakersAndSavingOne) {
    planActif = 0;
    EXPECT_FALSE(has(at(600, 700), Action::RenumS));
    EXPECT_FALSE(has(at(600, 720), Action::RenumC));
    EXPECT_FALSE(has(at(680, 480), Action::Save));
    tabSpeaker = {{3, 3, 0, 0, 0}};
    EXPECT_FALSE(has(at(600, 720), Action::RenumC));
    EXPECT_TRUE(has(at(680, 480), Action::Save));
    EXPECT_FALSE(has(at(600, 700), Action::RenumS));
    tabSpeaker.push_back({8, 8, 0, 0, 0});
    EXPECT_TRUE(has(at(600, 720), Action::RenumC));
    EXPECT_TRUE(has(at(600, 700), Action::RenumS));
}

// One speaker has nothing to be renumbered after: the status line says so
// rather than that it renumbered.
TEST_F(Handlers, RenumberingOneSpeakerSaysWhyNothingChanged) {
    planActif = 0;
    tabSpeaker = {{3, 7, 0, 0, 0}};
    Capture out;
    for (const int y : {700, 730}) {
        onClick(press(600, y));
        onButtonReleased();
        EXPECT_EQ(currentStatus().text.find("renuméroté"), std::string::npos) << y;
        EXPECT_NE(currentStatus().text.find("au moins deux haut-parleurs"), std::string::npos) << y;
        EXPECT_EQ(currentStatus().kind, StatusKind::Refused) << y;
    }
    EXPECT_EQ(tabSpeaker[0].sortie, 3);
    EXPECT_EQ(tabSpeaker[0].canal, 7);
}

TEST_F(Handlers, ALeftPressTracesItsPositionOthersDoNot) {
    Capture out;
    onClick(press(20, 30));
    onClick(press(20, 30, sf::Mouse::Right));
    EXPECT_EQ(out.lines(), (std::vector<std::string>{" Palette the left button was pressed",
                                                     "mouse x: 20", "mouse y: 30"}));
}

TEST_F(Handlers, ChoosingAPlaneBoxShowsItsHeightAndMakesItActive) {
    newPlan = {-1, 0.5f, 0.5f};
    newBoxPlan = {{550, 400}, {550, 100}, {560, 110}};
    Capture out;
    onClick(press(580, 115));
    EXPECT_EQ(planActif, 0.5f);
    EXPECT_EQ(coordYString, "0.500");
    EXPECT_EQ(posRightRed, sf::Vector2f(615, 100)); // the first box holding the press
    EXPECT_EQ(out.lines().back(), "coordYtxt 0.500");
}

TEST_F(Handlers, WithoutAPlaneNoSpeakerIsMadeAndNoCellChosenAndTheStatusSaysWhy) {
    Capture out;
    onClick(press(800, 200));
    EXPECT_NE(currentStatus().text.find("plan actif"), std::string::npos);
    onClick(press(770, 600));
    EXPECT_TRUE(tabSpeaker.empty());
    EXPECT_EQ(curSelect, noSelection);
    EXPECT_EQ(tabType, Typing::None);
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
}

TEST_F(Handlers, APressOnAnEmptySpotAppendsTheNextSpeakerOnTheActivePlane) {
    planActif = 0.25f;
    tabSpeaker = {{1, 1, -1, -1, 0.25f}, {2, 2, 1, 1, 0.25f}, {3, 3, 0, 0, -1}};
    Capture out;
    onClick(press(943, 253));
    ASSERT_EQ(tabSpeaker.size(), 4u);
    const nSpeaker& made = tabSpeaker[3];
    EXPECT_EQ(made.sortie, 4);
    EXPECT_EQ(made.canal, 4);
    EXPECT_FLOAT_EQ(made.x, 0.5f);
    EXPECT_NEAR(made.y, 0.096296, 1e-6);
    EXPECT_EQ(made.z, 0.25f);
    EXPECT_EQ(curSelect, 3);
    EXPECT_TRUE(flagObjActif);
    // The fields above the table show it.
    EXPECT_EQ(coordZString, "0.500");
    EXPECT_EQ(coordXString, "0.096");
    EXPECT_EQ(coordYString, "0.250");
    EXPECT_EQ(out.lines().size(), 3u); // the press trace only
}

// The grid's lines as drawn: x 646 + 39.6 j, y 31 + 40.5 i, each drawn on one
// of the two pixels around it; the borders one pixel outside the rectangle.
TEST_F(Handlers, APressOnAGridLineGivesThatLinesValueAndTheMarkerIsCentredOnIt) {
    struct Case {
        int pixel;
        float value;
    };
    const Case across[] = {
        {645, -1}, {646, -1}, {647, -1},   {685, -0.8f},      {686, -0.8f},     {843, 0},
        {844, 0},  {845, 0},  {883, 0.2f}, {1002, 0.8f},      {1041, 1},        {1042, 1},
        {1053, 1}, {635, -1}, {943, 0.5f}, {700, -0.727273f}, {1040, 0.989899f}};
    for (const Case& c : across)
        EXPECT_FLOAT_EQ(planFromPixel(c.pixel, 100).x, c.value) << c.pixel;
    const Case along[] = {{30, -1}, {31, -1},         {71, -0.8f},      {72, -0.8f},
                          {233, 0}, {234, 0},         {436, 1},         {447, 1},
                          {20, -1}, {253, 0.096296f}, {100, -0.659259f}};
    for (const Case& c : along)
        EXPECT_NEAR(planFromPixel(800, c.pixel).y, c.value, 1e-6) << c.pixel;
    // Exactly: the values a plug-in and a file get.
    EXPECT_EQ(planFromPixel(844, 233), sf::Vector2f(0, 0));
    EXPECT_EQ(planFromPixel(686, 72), sf::Vector2f(-0.8f, -0.8f));
    // With Shift every press goes to the nearest lines.
    EXPECT_EQ(planFromPixel(700, 100, true), sf::Vector2f(-0.8f, -0.6f));
    EXPECT_EQ(planFromPixel(862, 248, true), sf::Vector2f(0, 0));
    EXPECT_EQ(planFromPixel(867, 258, true), sf::Vector2f(0.2f, 0.2f));
    // A speaker's marker is centred on its place, so a press makes it under the pointer.
    for (const auto& [x, y] : {std::pair{800, 200}, {844, 233}, {700, 400}}) {
        const sf::Vector2f uv = planFromPixel(x, y);
        EXPECT_NEAR(markerCorner(uv.x, uv.y).x + 12, x, 1e-3);
        EXPECT_NEAR(markerCorner(uv.x, uv.y).y + 12, y, 0.6);
    }
    EXPECT_EQ(markerCorner(0, 0), sf::Vector2f(832, 221.5f));
}

TEST_F(Handlers, PressOnAMarkerSelectsTheTopmostOfTheActivePlaneOnly) {
    planActif = 0;
    const sf::Vector2f uv = planFromPixel(800, 200);
    tabSpeaker = {{1, 1, uv.x, uv.y, 0.5f}, // other plane, under the press
                  {2, 2, uv.x, uv.y, 0},
                  {3, 3, uv.x, uv.y, 0}}; // drawn last, on top
    Capture out;
    onClick(press(805, 205));
    EXPECT_EQ(tabSpeaker.size(), 3u);
    EXPECT_EQ(curSelect, 2);
    EXPECT_TRUE(flagObjActif);
    EXPECT_EQ(out.lines().back(), "curselect 2");
    EXPECT_EQ(coordXString, fixed(uv.y)); // the fields show the selected speaker
    EXPECT_EQ(coordYString, "0.000");

    planActif = 0.25f; // nothing of this plane under the press: a new speaker
    onClick(press(805, 205));
    EXPECT_EQ(tabSpeaker.size(), 4u);
    EXPECT_EQ(tabSpeaker[3].z, 0.25f);
}

TEST_F(Handlers, TableCellsDesignateRowsFromTheScrollPositionEvenPastTheEnd) {
    planActif = 0;
    offsetTableau = 5;
    Capture out;
    onClick(press(770, 604));
    EXPECT_EQ(tabType, Typing::Output);
    EXPECT_EQ(tabId, 7);
    EXPECT_EQ(curSelect, 7);
    EXPECT_EQ(apptxt, "");
    EXPECT_EQ(out.lines().back(), "s 7");
    onClick(press(800, 627));
    EXPECT_EQ(tabType, Typing::Channel);
    EXPECT_EQ(tabId, 7);
    EXPECT_EQ(out.lines().back(), "c ");
}

TEST_F(Handlers, FileNameBoxAllAndSliderPresses) {
    newFileString = "old";
    apptxt = "12";
    onClick(press(600, 520));
    EXPECT_EQ(tabType, Typing::Name);
    EXPECT_EQ(apptxt, "");
    EXPECT_EQ(newFileString, "");

    onClick(press(570, 485));
    EXPECT_TRUE(flagAll);
    onClick(press(570, 485));
    EXPECT_FALSE(flagAll);

    onClick(press(1008, 570));
    EXPECT_TRUE(flagSlider);
    EXPECT_EQ(oldSliderY, 570);
}

TEST_F(Handlers, RenumberingAndSortingButtons) {
    planActif = 0;
    tabSpeaker = {{5, 3, 0, 0, 0}, {0, 8, 0, 0, 1}, {9, 8, 0, 0, -1}, {2, 1, 0, 0, 0}};
    Capture out;
    onClick(press(600, 700));
    onClick(press(600, 730));
    std::vector<int> outputs, channels;
    for (const nSpeaker& s : tabSpeaker) {
        outputs.push_back(s.sortie);
        channels.push_back(s.canal);
    }
    EXPECT_EQ(outputs, (std::vector<int>{5, 0, 6, 7}));
    EXPECT_EQ(channels, (std::vector<int>{3, 4, 5, 6}));
    onClick(press(925, 535));
    EXPECT_EQ(tabSpeaker.front().z, -1);
    onClick(press(925, 545));
    EXPECT_EQ(tabSpeaker.front().z, 1);
}

// The lowest planes' boxes lie just above the All and N° boxes: a press there
// takes those alone, and resting there names them; a box takes the presses on
// it as drawn.
TEST_F(Handlers, PlaneBoxesTakeNoPressesOnTheAllAndNumberBoxesBelowThem) {
    curseurValue = 0;
    defPlan(); // -1: its box beside the cursor's foot
    curseurValue = 300;
    defPlan(); // the active one
    const float active = planActif;
    Capture out;
    const std::pair<int, const char*> boxes[] = {{572, "All"}, {614, "N°"}};
    for (const auto& [x, name] : boxes) {
        onClick(press(x, 487));
        onButtonReleased();
        EXPECT_EQ(planActif, active) << name;
        EXPECT_EQ(createTipAt(x, 487).rfind(name, 0), 0u) << createTipAt(x, 487);
    }
    EXPECT_TRUE(flagAll);
    EXPECT_TRUE(flagNumeros);
    onClick(press(580, 452));
    onButtonReleased();
    EXPECT_EQ(planActif, -1);
}

TEST_F(Handlers, ARightPressOnTheCursorMakesAPlaneThatBecomesTheActiveOne) {
    planActif = 0.5f;
    newPlan = {0.5f};
    newBoxPlan = {{550, 100}};
    tabSpeaker = {{1, 1, 0, 0, 0.5f}};
    curSelect = 0;
    Capture out;
    onClick(press(560, 450, sf::Mouse::Right));
    EXPECT_EQ(newPlan, (std::vector<float>{0.5f, -1}));
    EXPECT_EQ(newBoxPlan, (std::vector<sf::Vector2f>{{550, 100}, {550, 439}}));
    EXPECT_EQ(posRightRed, sf::Vector2f(615, 439));
    EXPECT_EQ(planActif, -1);
    EXPECT_EQ(curSelect, noSelection); // its speaker is not on the new plane
    EXPECT_EQ(coordYString, "-1.000");
    EXPECT_FALSE(flagCurseurV);
    EXPECT_TRUE(out.text().empty());
    EXPECT_NE(currentStatus().text.find("-1.000"), std::string::npos);
    // The next speaker lands on it.
    onClick(press(800, 200));
    ASSERT_EQ(tabSpeaker.size(), 2u);
    EXPECT_EQ(tabSpeaker[1].z, -1);
}

TEST_F(Handlers, PlaneHeightsAreTheCursorsThreeDecimals) {
    // The middle lies between offsets 212 and 213: both give 0.
    const std::pair<float, float> cases[] = {{0, -1},  {211, -0.007f}, {212, 0},
                                             {213, 0}, {214, 0.007f},  {423, 1},
                                             {424, 1}, {425, 1},       {345, 0.624f}};
    for (const auto& [offset, height] : cases) {
        curseurValue = offset;
        defPlan();
        EXPECT_EQ(newPlan.back(), height) << offset;
    }
}

TEST_F(Handlers, AfterAResizeANewPlaneIsChosenWhereItsBoxIsDrawn) {
    onEventResized(resized(1260, 423));
    curseurValue = 0;
    defPlan();
    ASSERT_EQ(newBoxPlan.back(), sf::Vector2f(550, 439)); // beside the cursor, as drawn
    curseurValue = 300;
    defPlan();
    onClick(press(560, 450));
    EXPECT_EQ(planActif, -1);
}

TEST_F(Handlers, CursorDragFollowsThePointerInsideItsColumn) {
    Capture out;
    onClick(press(560, 450));
    ASSERT_TRUE(flagCurseurV);
    onMouseMove(moved(560, 100));
    EXPECT_EQ(curseurValue, 345);
    EXPECT_EQ(out.lines().back(), "mouse y: 100");
    onMouseMove(moved(620, 200)); // beside the column: paused
    EXPECT_EQ(curseurValue, 345);
    onMouseMove(moved(560, 18));
    EXPECT_EQ(curseurValue, 345);
    onMouseMove(moved(560, 19));
    EXPECT_EQ(curseurValue, 426);
    onMouseMove(moved(560, 444));
    EXPECT_EQ(curseurValue, 1);
    onMouseMove(moved(560, 445));
    EXPECT_EQ(curseurValue, 1);
    flagCurseurV = false;
    onMouseMove(moved(560, 200));
    EXPECT_EQ(curseurValue, 1);
}

TEST_F(Handlers, ADraggedSpeakerFollowsSmallStepsAndStopsAtTheEdge) {
    planActif = 0;
    Capture out;
    onClick(press(800, 200));
    ASSERT_EQ(tabSpeaker.size(), 1u);
    for (int x = 810; x <= 1050; x += 10)
        onMouseMove(moved(x, 200));
    onMouseMove(moved(1053, 200));
    EXPECT_EQ(tabSpeaker[0].x, 1);
    EXPECT_EQ(coordZString, "1.000");
    // Released, the speaker stays.
    flagObjActif = false;
    onMouseMove(moved(1040, 230));
    EXPECT_EQ(tabSpeaker[0].x, 1);
    EXPECT_EQ(tabSpeaker[0].y, planFromPixel(800, 200).y);
}

TEST_F(Handlers, SliderDragSnapsAndStaysOnItsTrack) {
    Capture out;
    onClick(press(1008, 560));
    onMouseMove(moved(1008, 561)); // a top of 555 snaps back
    EXPECT_EQ(sliderTop, 554);
    EXPECT_EQ(offsetTableau, 0);
    onMouseMove(moved(1008, 563)); // 556
    EXPECT_EQ(sliderTop, 556);
    EXPECT_EQ(offsetTableau, 2);
    // The thumb follows the pointer in steps, down past the end of the track...
    for (int y = 563 + 9; y < 900; y += 9) {
        onMouseMove(moved(1008, y));
        ASSERT_NE(offsetTableau, 1);
    }
    EXPECT_EQ(sliderTop, 804);
    EXPECT_EQ(offsetTableau, 250);
    // ...and, grabbed again, up past its start.
    flagSlider = false;
    onClick(press(1008, 830));
    for (int y = 830 - 9; y > 400; y -= 9) {
        onMouseMove(moved(1008, y));
        ASSERT_NE(offsetTableau, 1) << y;
    }
    EXPECT_EQ(sliderTop, 554);
    EXPECT_EQ(offsetTableau, 0);
    onMouseMove(moved(1000, 570)); // beside the thumb: nothing
    EXPECT_EQ(offsetTableau, 0);
}

TEST_F(Handlers, DeleteRemovesOnlyAnExistingSelectedRow) {
    tabSpeaker = {{1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}, {3, 3, 0, 0, 0}};
    Capture out;
    for (const int bad : {noSelection, 3, 7, -1}) {
        curSelect = bad;
        tabType = Typing::Output;
        onKeyPressed(key(sf::Keyboard::Delete));
        EXPECT_EQ(tabSpeaker.size(), 3u) << bad;
        EXPECT_EQ(tabType, Typing::Output);
    }
    curSelect = 1;
    onKeyPressed(key(sf::Keyboard::A));
    EXPECT_EQ(tabSpeaker.size(), 3u);
    onKeyPressed(key(sf::Keyboard::Delete));
    EXPECT_EQ(tabSpeaker, (std::vector<nSpeaker>{{1, 1, 0, 0, 0}, {3, 3, 0, 0, 0}}));
    EXPECT_EQ(curSelect, noSelection);
    EXPECT_EQ(tabType, Typing::None);
    tabId = 0;
    typeText("9");
    EXPECT_EQ(tabSpeaker[0].sortie, 1);
    EXPECT_EQ(out.lines()[4], "key 0");
    EXPECT_EQ(out.lines().back(), "key 66");
}

TEST_F(Handlers, WheelScrollsOneRowPerNotchWithinTheTable) {
    tabSpeaker.assign(3, nSpeaker{});
    mouseWheel(wheel(1, 850, 600));
    EXPECT_EQ(offsetTableau, 0);
    EXPECT_EQ(sliderTop, 554);
    for (int i = 0; i < 5; ++i)
        mouseWheel(wheel(-1, 850, 600));
    EXPECT_EQ(offsetTableau, 3);
    EXPECT_EQ(sliderTop, 557);
    mouseWheel(wheel(1, 850, 600));
    EXPECT_EQ(offsetTableau, 2);
    EXPECT_EQ(sliderTop, 556);
    mouseWheel(wheel(-1, 754, 600));
    mouseWheel(wheel(-1, 850, 842));
    mouseWheel(wheel(-1, 850, 600, sf::Mouse::HorizontalWheel));
    EXPECT_EQ(offsetTableau, 2);
    mouseWheel(wheel(-1, 993, 531));
    EXPECT_EQ(offsetTableau, 3);
}

TEST_F(Handlers, TypingIntoCellsRenumbersAtEveryKeystroke) {
    tabSpeaker = {{1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}};
    tabType = Typing::Output;
    tabId = 1;
    apptxt.clear();
    typeText("1");
    EXPECT_EQ(tabSpeaker[1].sortie, 1);
    typeText("2");
    EXPECT_EQ(tabSpeaker[1].sortie, 12);
    typeText("\r");
    EXPECT_EQ(tabSpeaker[1].sortie, 12);
    Capture out;
    typeText(":");
    EXPECT_EQ(out.lines(), std::vector<std::string>{" key 58"});
    EXPECT_EQ(apptxt, "12");
    typeText(":");
    EXPECT_EQ(tabSpeaker[1].sortie, 1);
    typeText("\b"); // empty: the cell keeps its number
    EXPECT_EQ(tabSpeaker[1].sortie, 1);
    typeText("x");
    EXPECT_EQ(tabSpeaker[1].sortie, 1);
    tabType = Typing::Channel;
    apptxt = "99999999999";
    typeText("9");
    EXPECT_EQ(tabSpeaker[1].canal, 2);
    apptxt.clear();
    typeText("-4");
    EXPECT_EQ(tabSpeaker[1].canal, -4);
    tableauTxtS(typed(0xe9)); // not ASCII: ignored
    EXPECT_EQ(apptxt, "-4");

    const std::vector<nSpeaker> before = tabSpeaker;
    for (const int row : {2, 65535, -1}) {
        tabId = row;
        typeText("7");
    }
    EXPECT_EQ(tabSpeaker, before);
}

TEST_F(Handlers, LayoutNamesTakeNoControlCharactersNoSlashesNoQuotes) {
    onClick(press(600, 520));
    typeText("sa\rl/le\\\"\t2");
    EXPECT_EQ(newFileString, "salle2");
    typeText(":");
    EXPECT_EQ(newFileString, "salle");
    typeText("\b\b\b\b\b");
    EXPECT_EQ(apptxt, "");
    EXPECT_EQ(newFileString, "s"); // an empty text leaves the last name
    typeText("b c");
    EXPECT_EQ(newFileString, "b c");
}

TEST_F(Handlers, ResizingScalesFromTheStartSize) {
    Capture out;
    sf::Event e{};
    e.type = sf::Event::Resized;
    e.size = {1260, 846};
    onEventResized(e.size);
    EXPECT_EQ(out.lines(), std::vector<std::string>{" scaleX 1.2 scaleY 1"});
    e.size = {1000, 800};
    onEventResized(e.size);
    EXPECT_EQ(out.lines().back(), " scaleX 0.952381 scaleY 0.945626");
    // The cursor drag follows the new height.
    flagCurseurV = true;
    onMouseMove(moved(560, 100));
    EXPECT_EQ(curseurValue, 322);
}

TEST_F(Handlers, SelectionsPastTheEndAreDrawnAndHandledSafely) {
    sf::RenderTexture target;
    if (!target.create(createWidth, createHeight)) GTEST_SKIP() << "no off-screen target";
    tabSpeaker = {{1, 1, 0, 0, 0}};
    planActif = 0;
    curSelect = tabId = 40;
    offsetTableau = 3;
    newPlan = {0};
    newBoxPlan = {{550, 225}};
    createContentDraw(target);
    Capture out;
    onKeyPressed(key(sf::Keyboard::Delete));
    typeText("5");
    onMouseMove(moved(800, 200));
    EXPECT_EQ(tabSpeaker.size(), 1u);
}

// The case: a row's output cell chosen, then the X field above the
// table: what is typed goes to the X field, never to the output.
TEST_F(Handlers, TypingGoesWhereTheUserClickedLastAndNowhereAfterAnotherClick) {
    planActif = 0;
    tabSpeaker = {{1, 1, 0.25f, 0.5f, 0}, {2, 2, 0, 0, 0}};
    Capture out;
    onClick(press(770, 565)); // output of row 0
    EXPECT_EQ(tabType, Typing::Output);
    onClick(press(800, 486)); // the X field: the selected row's X
    EXPECT_EQ(tabType, Typing::FieldX);
    typeText("10");
    EXPECT_EQ(tabSpeaker[0].sortie, 1);
    onKeyPressed(key(sf::Keyboard::Enter));
    EXPECT_EQ(tabSpeaker[0].sortie, 1);
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused); // 10 is out of the room
    typeText("\b\b-0.5");
    onKeyPressed(key(sf::Keyboard::Enter));
    EXPECT_EQ(tabSpeaker[0].y, -0.5f);
    EXPECT_EQ(tabType, Typing::None);
    EXPECT_EQ(coordXString, "-0.500");

    // A click on nothing that takes text ends the typing: the slider, a sort
    // arrow, the room drawing, the 3D button.
    for (const auto& [x, y] : {std::pair{1008, 570}, {778, 535}, {300, 300}, {600, 600}}) {
        onClick(press(770, 589)); // output of row 1
        ASSERT_EQ(tabType, Typing::Output);
        onClick(press(x, y));
        onButtonReleased();
        typeText("7");
        EXPECT_EQ(tabSpeaker[1].sortie, 2) << x << "," << y;
        EXPECT_EQ(tabType, Typing::None);
    }
    // Nothing is typed at start either.
    resetEditorModel();
    tabSpeaker = {{1, 1, 0, 0, 0}};
    typeText("9");
    EXPECT_EQ(tabSpeaker[0].sortie, 1);
}

TEST_F(Handlers, TypedCoordinatesTakeEnterAndEscapeLeavesTheCellAsItWas) {
    planActif = 0;
    newPlan = {0};
    newBoxPlan = {{550, 225}};
    tabSpeaker = {{1, 1, 0.25f, 0.5f, 0}};
    struct Case {
        int cellX;
        const char* typed;
        nSpeaker after;
    };
    const Case cases[] = {
        {850, "0.75", {1, 1, 0.25f, 0.75f, 0}},     // X is y
        {960, "-1", {1, 1, -1, 0.75f, 0}},          // Z is x
        {960, " 0,125 ", {1, 1, 0.125f, 0.75f, 0}}, // a comma, blanks
        {960, "1.5", {1, 1, 0.125f, 0.75f, 0}},     // out of the room: refused
        {960, "abc", {1, 1, 0.125f, 0.75f, 0}},     // letters are not typed
        {960, "1e-1", {1, 1, 0.125f, 0.75f, 0}},    // nor is an e: 1-1 is refused
        {960, "", {1, 1, 0.125f, 0.75f, 0}},
    };
    for (const Case& c : cases) {
        onClick(press(c.cellX, 565));
        typeText(c.typed);
        onKeyPressed(key(sf::Keyboard::Enter));
        EXPECT_EQ(tabSpeaker[0], c.after) << c.typed;
        onKeyPressed(key(sf::Keyboard::Escape));
    }
    onClick(press(850, 565));
    typeText("-0.3");
    onKeyPressed(key(sf::Keyboard::Escape));
    onKeyPressed(key(sf::Keyboard::Enter));
    EXPECT_EQ(tabSpeaker[0].y, 0.75f);
    EXPECT_EQ(tabType, Typing::None);
    // The output cell and the name are restored by Escape too.
    onClick(press(770, 565));
    typeText("42");
    EXPECT_EQ(tabSpeaker[0].sortie, 42);
    onKeyPressed(key(sf::Keyboard::Escape));
    EXPECT_EQ(tabSpeaker[0].sortie, 1);
    newFileString = "salle";
    onClick(press(600, 520));
    typeText("autre");
    onKeyPressed(key(sf::Keyboard::Escape));
    EXPECT_EQ(newFileString, "salle");
}

TEST_F(Handlers, ATypedHeightJoinsItsPlaneOrMakesOneWhichBecomesActive) {
    planActif = 0.5f;
    newPlan = {0.5f, -0.25f};
    newBoxPlan = {{550, 100}, {550, 300}};
    tabSpeaker = {{1, 1, 0, 0, 0.5f}, {2, 2, 0.5f, 0.5f, 0.5f}};
    onClick(press(900, 565)); // Y of row 0
    typeText("-0.25");
    onKeyPressed(key(sf::Keyboard::Enter));
    EXPECT_EQ(tabSpeaker[0].z, -0.25f);
    EXPECT_EQ(newPlan.size(), 2u);
    EXPECT_EQ(planActif, -0.25f);
    EXPECT_EQ(posRightRed, sf::Vector2f(615, 300));
    EXPECT_EQ(curSelect, 0); // still selected: it is on the active plane

    onClick(press(900, 589)); // Y of row 1: a height no plane has
    typeText("0");
    onKeyPressed(key(sf::Keyboard::Enter));
    EXPECT_EQ(tabSpeaker[1].z, 0);
    ASSERT_EQ(newPlan.size(), 3u);
    EXPECT_EQ(newPlan[2], 0);
    EXPECT_EQ(planActif, 0);
    // Where the height cursor makes the plane of that height.
    EXPECT_EQ(newBoxPlan[2], cursorPlaneBox(cursorPosition(212.5f)));
    EXPECT_EQ(coordYString, "0.000");

    // The Y field without a selected speaker chooses (or makes) the plane itself.
    curSelect = noSelection;
    onClick(press(900, 486));
    EXPECT_EQ(tabType, Typing::FieldY);
    typeText("0.5");
    onKeyPressed(key(sf::Keyboard::Enter));
    EXPECT_EQ(planActif, 0.5f);
    EXPECT_EQ(newPlan.size(), 3u);
    EXPECT_EQ(coordYString, "0.500");
    // X and Z need one.
    onClick(press(800, 486));
    EXPECT_EQ(tabType, Typing::None);
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
}

TEST_F(Handlers, TheSpinnerArrowsStepTheSelectedSpeaker) {
    planActif = 0;
    newPlan = {0, 0.5f, -0.5f};
    newBoxPlan = {{550, 225}, {550, 100}, {550, 330}};
    tabSpeaker = {{1, 1, 0.995f, 0.2349f, 0}};
    curSelect = 0;
    const auto onClick = [](sf::Event e) { // each press released
        ::onClick(e.mouseButton);
        onButtonReleased();
    };
    onClick(press(838, 480)); // X up
    EXPECT_FLOAT_EQ(tabSpeaker[0].y, 0.24f);
    onClick(press(838, 495)); // X down, twice
    onClick(press(838, 495));
    EXPECT_FLOAT_EQ(tabSpeaker[0].y, 0.22f);
    onClick(press(1038, 480)); // Z up, to the wall and no further
    onClick(press(1038, 480));
    EXPECT_EQ(tabSpeaker[0].x, 1);
    onClick(press(938, 480)); // Y up: the plane above
    EXPECT_EQ(tabSpeaker[0].z, 0.5f);
    EXPECT_EQ(planActif, 0.5f);
    onClick(press(938, 480));
    EXPECT_EQ(tabSpeaker[0].z, 0.5f); // none above
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
    onClick(press(938, 495));
    onClick(press(938, 495));
    EXPECT_EQ(tabSpeaker[0].z, -0.5f);
    // Each press is one undoable step.
    EXPECT_EQ(layoutUndoCount(), 7u);
}

TEST_F(Handlers, AfterADeletionTheFieldsNoLongerShowTheDeletedSpeaker) {
    planActif = 0;
    Capture out;
    onClick(press(800, 200));
    onButtonReleased();
    EXPECT_FALSE(coordXString.empty());
    onKeyPressed(key(sf::Keyboard::Delete));
    EXPECT_TRUE(tabSpeaker.empty());
    EXPECT_EQ(coordXString, "");
    EXPECT_EQ(coordZString, "");
    EXPECT_EQ(coordYString, "0.000"); // the active plane
    EXPECT_NE(currentStatus().text.find("supprimé"), std::string::npos);
}

TEST_F(Handlers, ShiftPutsPlacementsAndDragsOnTheGridLines) {
    planActif = 0;
    Capture out;
    onKeyPressed(key(sf::Keyboard::LShift));
    onClick(press(862, 248));
    EXPECT_EQ(tabSpeaker[0].x, 0);
    EXPECT_EQ(tabSpeaker[0].y, 0);
    // The pressed speaker follows the pointer, even where the grid puts it
    // away from under the pointer.
    for (int x = 870; x <= 960; x += 15)
        onMouseMove(moved(x, 260));
    EXPECT_EQ(tabSpeaker[0].x, 0.6f);
    EXPECT_EQ(tabSpeaker[0].y, 0.2f);
    sf::Event up{};
    up.type = sf::Event::KeyReleased;
    up.key.code = sf::Keyboard::LShift;
    onKeyReleased(up.key);
    onMouseMove(moved(950, 260));
    EXPECT_NEAR(tabSpeaker[0].x, 0.535354f, 1e-5);
    onButtonReleased();
    onClick(press(700, 100)); // without Shift: where pressed
    EXPECT_NEAR(tabSpeaker[1].x, -0.727273f, 1e-5);
}

TEST_F(Handlers, TheNKeyAndItsBoxShowTheOutputNumbersButNotWhileTyping) {
    EXPECT_FALSE(flagNumeros);
    onKeyPressed(key(sf::Keyboard::N));
    EXPECT_TRUE(flagNumeros);
    onClick(press(615, 487));
    EXPECT_FALSE(flagNumeros);
    onClick(press(600, 520)); // the name
    onKeyPressed(key(sf::Keyboard::N));
    typeText("n");
    EXPECT_FALSE(flagNumeros);
    EXPECT_EQ(newFileString, "n");
}

// The output number beside each speaker of the active plane, on a label that
// reads over the plan; nothing of it at start.
TEST_F(Handlers, OutputNumbersAreDrawnBesideTheirSpeakersOnlyWhenAskedFor) {
    sf::RenderTexture target;
    if (!target.create(createWidth, createHeight)) GTEST_SKIP() << "no off-screen target";
    ASSERT_EQ(quenlayStart({ORVILO_INSTALL_DIR, home}), 0);
    planActif = 0;
    newPlan = {0};
    newBoxPlan = {{550, 225}};
    tabSpeaker = {{17, 1, 0, 0, 0}, {3, 2, 0.99f, -0.5f, 0}, {9, 3, -0.5f, 0.5f, 0.5f}};
    const auto shot = [&] {
        target.clear();
        createContentDraw(target);
        target.display();
        return target.getTexture().copyToImage();
    };
    const sf::Image without = shot();
    flagNumeros = true;
    const sf::Image with = shot();
    // White label pixels right of the first marker (corner 832, 221.5), left
    // of the one at the right wall; none near the other plane's speaker.
    const auto whiteIn = [&](const sf::Image& img, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += img.getPixel(x, y) == sf::Color(255, 255, 255) || img.getPixel(x, y).r > 245;
        return n;
    };
    EXPECT_EQ(whiteIn(without, 857, 216, 872, 228), 0);
    EXPECT_GT(whiteIn(with, 857, 216, 872, 228), 20);
    EXPECT_GT(whiteIn(with, 1010, 120, 1028, 132), 10);
    EXPECT_EQ(whiteIn(with, 760, 330, 780, 345), whiteIn(without, 760, 330, 780, 345));
}

// A value that rounds to zero reads 0.000 wherever the editor shows three
// decimals: in the table, in the fields above it and in a plane's box.
TEST_F(Handlers, ValuesThatRoundToZeroShowNoSign) {
    sf::RenderTexture target;
    if (!target.create(createWidth, createHeight)) GTEST_SKIP() << "no off-screen target";
    ASSERT_EQ(quenlayStart({ORVILO_INSTALL_DIR, home}), 0);
    const auto shot = [&](float v) {
        tabSpeaker = {{1, 1, v, v, v}};
        newPlan = {v};
        newBoxPlan = {{550, 225}};
        planActif = v;
        Capture out;
        onClick(press(844, 234)); // picked on the plan: the fields show it
        onButtonReleased();
        target.clear();
        createContentDraw(target);
        target.display();
        return target.getTexture().copyToImage();
    };
    const sf::Image zero = shot(0), tiny = shot(-0.0004f);
    const auto differing = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += zero.getPixel(x, y) != tiny.getPixel(x, y);
        return n;
    };
    EXPECT_EQ(differing(755, 557, 993, 579), 0);  // the table's row
    EXPECT_EQ(differing(781, 476, 1031, 497), 0); // the X, Y and Z fields
    EXPECT_EQ(differing(551, 226, 614, 248), 0);  // the plane's box
    EXPECT_EQ(coordZString, "0.000");
}

TEST_F(Handlers, TheThreeDButtonOpensItsWindowThroughTheWindowSet) {
    onClick(press(600, 600, sf::Mouse::Middle));
    EXPECT_EQ(windowCalls, (std::vector<WindowCall>{{EditorWindow::View3D, true}}));
}

} // namespace
