#include "editor/create_window.h"

#include "editor/plan_mapping.h"
#include "tests/editor/editor_home.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <algorithm>

namespace {

using Handlers = EditorHomeTest;
using Action = CreateAction;

sf::Event press(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    sf::Event e{};
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton = {button, x, y};
    return e;
}

sf::Event motion(int x, int y) {
    sf::Event e{};
    e.type = sf::Event::MouseMoved;
    e.mouseMove = {x, y};
    return e;
}

sf::Event key(int code) {
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    e.key.code = static_cast<sf::Keyboard::Key>(code);
    return e;
}

sf::Event text(sf::Uint32 c) {
    sf::Event e{};
    e.type = sf::Event::TextEntered;
    e.text.unicode = c;
    return e;
}

sf::Event wheel(float delta, int x = 850, int y = 600,
                sf::Mouse::Wheel which = sf::Mouse::VerticalWheel) {
    sf::Event e{};
    e.type = sf::Event::MouseWheelScrolled;
    e.mouseWheelScroll = {which, delta, x, y};
    return e;
}

void typeText(const std::string& s) {
    for (char c : s)
        tableauTxtS(text(static_cast<unsigned char>(c)));
}

bool has(const std::vector<Action>& actions, Action a) {
    return std::find(actions.begin(), actions.end(), a) != actions.end();
}

std::vector<Action> at(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    return createActionsAt(press(x, y, button).mouseButton);
}

// Inclusive pixel bounds of every rule in the start-up layout, with one plane
// box at (550, 100), the cursor at offset 0 and the slider thumb at 554.
struct RuleCase {
    Action action;
    int x0, x1, y0, y1;
    sf::Mouse::Button button;
};

const RuleCase ruleCases[] = {
    {Action::ChoosePlane, 551, 614, 101, 164, sf::Mouse::Left},
    {Action::CursorDrag, 531, 614, 440, 480, sf::Mouse::Left},
    {Action::NewPlane, 531, 614, 440, 480, sf::Mouse::Right},
    {Action::Speaker, 647, 1053, 32, 455, sf::Mouse::Left},
    {Action::CellS, 755, 785, 557, 841, sf::Mouse::Left},
    {Action::CellC, 787, 817, 557, 841, sf::Mouse::Left},
    {Action::FileName, 541, 739, 513, 533, sf::Mouse::Left},
    {Action::RenumS, 587, 689, 687, 709, sf::Mouse::Left},
    {Action::RenumC, 587, 689, 717, 739, sf::Mouse::Left},
    {Action::SortSa, 775, 781, 531, 539, sf::Mouse::Left},
    {Action::SortSd, 775, 781, 541, 549, sf::Mouse::Left},
    {Action::SortCa, 811, 817, 531, 539, sf::Mouse::Left},
    {Action::SortCd, 811, 817, 541, 549, sf::Mouse::Left},
    {Action::SortZs, 921, 929, 531, 539, sf::Mouse::Left},
    {Action::SortZd, 921, 929, 541, 549, sf::Mouse::Left},
    {Action::Save, 677, 695, 475, 497, sf::Mouse::Left},
    {Action::Open, 645, 667, 475, 497, sf::Mouse::Left},
    {Action::Faust, 705, 727, 475, 497, sf::Mouse::Left},
    {Action::All, 566, 579, 481, 493, sf::Mouse::Left},
    {Action::SliderDrag, 1001, 1015, 555, 593, sf::Mouse::Left},
    {Action::View3D, 571, 703, 546, 665, sf::Mouse::Left},
};

// Rules that need an active plane, and how many speakers besides.
const Action needPlane[] = {Action::Speaker, Action::CellS,  Action::CellC,  Action::RenumS,
                            Action::RenumC,  Action::SortSa, Action::SortSd, Action::SortCa,
                            Action::SortCd,  Action::SortZs, Action::SortZd, Action::Save};

TEST_F(Handlers, EveryClickRuleHoldsOnItsEdgesItsButtonAndItsCondition) {
    newPlan = {0.5f};
    newBoxPlan = {{550, 100}};
    tabSpeaker = {{1, 1, 0, 0, 0.5f}, {2, 2, 0, 0, 0.5f}};
    for (const RuleCase& c : ruleCases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        const int mx = (c.x0 + c.x1) / 2, my = (c.y0 + c.y1) / 2;
        for (const bool plane : {true, false}) {
            planActif = plane ? 0.5f : noPlane;
            const bool needs = std::find(std::begin(needPlane), std::end(needPlane), c.action) !=
                               std::end(needPlane);
            const bool expected = plane || !needs;
            for (const auto& [x, y] :
                 {std::pair{c.x0, c.y0}, {c.x1, c.y0}, {c.x0, c.y1}, {c.x1, c.y1}, {mx, my}})
                EXPECT_EQ(has(at(x, y, c.button), c.action), expected) << x << "," << y;
        }
        planActif = 0.5f;
        for (const auto& [x, y] :
             {std::pair{c.x0 - 1, my}, {c.x1 + 1, my}, {mx, c.y0 - 1}, {mx, c.y1 + 1}})
            EXPECT_FALSE(has(at(x, y, c.button), c.action)) << x << "," << y;
        // The 3D button takes every button; the right button also makes planes; nothing else.
        for (const sf::Mouse::Button other :
             {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle, sf::Mouse::XButton1}) {
            const bool takes = c.action == Action::View3D || other == c.button;
            EXPECT_EQ(has(at(mx, my, other), c.action), takes) << other;
        }
    }
}

TEST_F(Handlers, RenumberingChannelsNeedsTwoSpeakersAndSavingOne) {
    planActif = 0;
    EXPECT_TRUE(has(at(600, 700), Action::RenumS));
    EXPECT_FALSE(has(at(600, 720), Action::RenumC));
    EXPECT_FALSE(has(at(680, 480), Action::Save));
    tabSpeaker = {{3, 3, 0, 0, 0}};
    EXPECT_FALSE(has(at(600, 720), Action::RenumC));
    EXPECT_TRUE(has(at(680, 480), Action::Save));
    EXPECT_TRUE(has(at(600, 700), Action::RenumS));
    tabSpeaker.push_back({8, 8, 0, 0, 0});
    EXPECT_TRUE(has(at(600, 720), Action::RenumC));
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
    onClick(press(580, 130));
    EXPECT_EQ(planActif, 0.5f);
    EXPECT_EQ(coordYString, "0.500");
    EXPECT_EQ(posRightRed, sf::Vector2f(615, 100)); // the first box holding the press
    EXPECT_EQ(out.lines().back(), "coordYtxt 0.500");
}

TEST_F(Handlers, WithoutAPlaneNoSpeakerIsMadeAndNoCellChosen) {
    Capture out;
    onClick(press(800, 200));
    onClick(press(770, 600));
    EXPECT_TRUE(tabSpeaker.empty());
    EXPECT_EQ(curSelect, noSelection);
    EXPECT_EQ(tabType, 0);
    EXPECT_EQ(apptxt, "0");
}

TEST_F(Handlers, APressOnAnEmptySpotAppendsTheNextSpeakerOnTheActivePlane) {
    planActif = 0.25f;
    tabSpeaker = {{1, 1, -1, -1, 0.25f}, {2, 2, 1, 1, 0.25f}, {3, 3, 0, 0, -1}};
    Capture out;
    onClick(press(1052, 253));
    ASSERT_EQ(tabSpeaker.size(), 4u);
    const nSpeaker& made = tabSpeaker[3];
    EXPECT_EQ(made.sortie, 4);
    EXPECT_EQ(made.canal, 4);
    EXPECT_FLOAT_EQ(made.x, 0.989899f);
    EXPECT_NEAR(made.y, 0.037037, 1e-6);
    EXPECT_EQ(made.z, 0.25f);
    EXPECT_EQ(curSelect, 3);
    EXPECT_TRUE(flagObjActif);
    EXPECT_EQ(coordZString, "0.990");
    EXPECT_EQ(coordXString, "0.037");
    EXPECT_EQ(out.lines().size(), 3u); // the press trace only
}

TEST_F(Handlers, PlanMappingClampsBeyondPointNineNine) {
    for (int x = 647; x <= 658; ++x)
        EXPECT_EQ(planFromPixel(x, 100).x, -1.0f) << x;
    EXPECT_FLOAT_EQ(planFromPixel(1052, 100).x, 0.989899f);
    EXPECT_EQ(planFromPixel(1053, 100).x, 1.0f);
    EXPECT_EQ(planFromPixel(800, 43).y, -1.0f); // y = T + 12
    EXPECT_EQ(planFromPixel(800, 455).y, 1.0f);
    // The marker is the inverse: a speaker made by a press is centred on it.
    const sf::Vector2f uv = planFromPixel(800, 200);
    EXPECT_NEAR(markerCorner(uv.x, uv.y).x + 12, 800, 1e-3);
    EXPECT_NEAR(markerCorner(uv.x, uv.y).y + 12, 200, 1e-3);
}

TEST_F(Handlers, PressOnAMarkerSelectsTheFirstRowOfTheActivePlaneOnly) {
    planActif = 0;
    const sf::Vector2f uv = planFromPixel(800, 200);
    tabSpeaker = {{1, 1, uv.x, uv.y, 0.5f}, // other plane, under the press
                  {2, 2, uv.x, uv.y, 0},
                  {3, 3, uv.x, uv.y, 0}};
    Capture out;
    onClick(press(805, 205));
    EXPECT_EQ(tabSpeaker.size(), 3u);
    EXPECT_EQ(curSelect, 1);
    EXPECT_TRUE(flagObjActif);
    EXPECT_EQ(out.lines().back(), "curselect 1");
    EXPECT_EQ(coordXString, ""); // a selection leaves the read-outs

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
    EXPECT_EQ(tabType, 0);
    EXPECT_EQ(tabId, 7);
    EXPECT_EQ(curSelect, 7);
    EXPECT_EQ(apptxt, "");
    EXPECT_EQ(out.lines().back(), "s 7");
    onClick(press(800, 627));
    EXPECT_EQ(tabType, 1);
    EXPECT_EQ(tabId, 7);
    EXPECT_EQ(out.lines().back(), "c ");
}

TEST_F(Handlers, FileNameBoxAllAndSliderPresses) {
    newFileString = "old";
    apptxt = "12";
    onClick(press(600, 520));
    EXPECT_EQ(tabType, 2);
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

TEST_F(Handlers, ARightPressOnTheCursorMakesAPlaneThatIsNotActive) {
    Capture out;
    onClick(press(560, 450, sf::Mouse::Right));
    EXPECT_EQ(newPlan, std::vector<float>{-1});
    EXPECT_EQ(newBoxPlan, (std::vector<sf::Vector2f>{{550, 439}}));
    EXPECT_EQ(posRightRed, sf::Vector2f(615, 439));
    EXPECT_EQ(planActif, noPlane);
    EXPECT_FALSE(flagCurseurV);
    EXPECT_TRUE(out.text().empty());
}

TEST_F(Handlers, PlaneHeightsAreTheCursorsThreeDecimals) {
    const std::pair<float, float> cases[] = {{0, -1},  {212, -0.002f}, {213, 0.002f}, {423, 1},
                                             {424, 1}, {425, 1},       {345, 0.624f}};
    for (const auto& [offset, height] : cases) {
        curseurValue = offset;
        defPlan();
        EXPECT_EQ(newPlan.back(), height) << offset;
    }
    scaleX = 1.2f;
    scaleY = 0.5f;
    curseurValue = 0;
    defPlan();
    EXPECT_EQ(newBoxPlan.back(), sf::Vector2f(660, 219.5f));
}

TEST_F(Handlers, CursorDragFollowsThePointerInsideItsColumn) {
    Capture out;
    onClick(press(560, 450));
    ASSERT_TRUE(flagCurseurV);
    onMouseMove(motion(560, 100));
    EXPECT_EQ(curseurValue, 345);
    EXPECT_EQ(out.lines().back(), "mouse y: 100");
    onMouseMove(motion(620, 200)); // beside the column: paused
    EXPECT_EQ(curseurValue, 345);
    onMouseMove(motion(560, 18));
    EXPECT_EQ(curseurValue, 345);
    onMouseMove(motion(560, 19));
    EXPECT_EQ(curseurValue, 426);
    onMouseMove(motion(560, 444));
    EXPECT_EQ(curseurValue, 1);
    onMouseMove(motion(560, 445));
    EXPECT_EQ(curseurValue, 1);
    flagCurseurV = false;
    onMouseMove(motion(560, 200));
    EXPECT_EQ(curseurValue, 1);
}

TEST_F(Handlers, ADraggedSpeakerFollowsSmallStepsAndStopsAtTheEdge) {
    planActif = 0;
    Capture out;
    onClick(press(800, 200));
    ASSERT_EQ(tabSpeaker.size(), 1u);
    for (int x = 810; x <= 1050; x += 10)
        onMouseMove(motion(x, 200));
    onMouseMove(motion(1053, 200));
    EXPECT_EQ(tabSpeaker[0].x, 1);
    EXPECT_EQ(coordZString, "1.000");
    // Released, the speaker stays.
    flagObjActif = false;
    onMouseMove(motion(1040, 230));
    EXPECT_EQ(tabSpeaker[0].x, 1);
    EXPECT_EQ(tabSpeaker[0].y, planFromPixel(800, 200).y);
}

TEST_F(Handlers, SliderDragSnapsAndStaysOnItsTrack) {
    Capture out;
    onClick(press(1008, 560));
    onMouseMove(motion(1008, 561)); // a top of 555 snaps back
    EXPECT_EQ(sliderTop, 554);
    EXPECT_EQ(offsetTableau, 0);
    onMouseMove(motion(1008, 563)); // 556
    EXPECT_EQ(sliderTop, 556);
    EXPECT_EQ(offsetTableau, 2);
    // The thumb follows the pointer in steps, down past the end of the track...
    for (int y = 563 + 9; y < 900; y += 9) {
        onMouseMove(motion(1008, y));
        ASSERT_NE(offsetTableau, 1);
    }
    EXPECT_EQ(sliderTop, 804);
    EXPECT_EQ(offsetTableau, 250);
    // ...and, grabbed again, up past its start.
    flagSlider = false;
    onClick(press(1008, 830));
    for (int y = 830 - 9; y > 400; y -= 9) {
        onMouseMove(motion(1008, y));
        ASSERT_NE(offsetTableau, 1) << y;
    }
    EXPECT_EQ(sliderTop, 554);
    EXPECT_EQ(offsetTableau, 0);
    onMouseMove(motion(1000, 570)); // beside the thumb: nothing
    EXPECT_EQ(offsetTableau, 0);
}

TEST_F(Handlers, DeleteRemovesOnlyAnExistingSelectedRow) {
    tabSpeaker = {{1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}, {3, 3, 0, 0, 0}};
    Capture out;
    for (const int bad : {noSelection, 3, 7, -1}) {
        curSelect = bad;
        tabType = 0;
        onKeyPressed(key(deleteKey));
        EXPECT_EQ(tabSpeaker.size(), 3u) << bad;
        EXPECT_EQ(tabType, 0);
    }
    curSelect = 1;
    onKeyPressed(key(sf::Keyboard::A));
    EXPECT_EQ(tabSpeaker.size(), 3u);
    onKeyPressed(key(deleteKey));
    EXPECT_EQ(tabSpeaker, (std::vector<nSpeaker>{{1, 1, 0, 0, 0}, {3, 3, 0, 0, 0}}));
    EXPECT_EQ(curSelect, noSelection);
    EXPECT_EQ(tabType, 3);
    tabId = 0;
    typeText("9");
    EXPECT_EQ(tabSpeaker[0].sortie, 1);
    EXPECT_EQ(out.lines()[4], "key 0");
    EXPECT_EQ(out.lines().back(), "key 66");
}

TEST_F(Handlers, WheelScrollsOneRowPerNotchWithinTheTable) {
    tabSpeaker.assign(3, nSpeaker{});
    mouseWheel(wheel(1));
    EXPECT_EQ(offsetTableau, 0);
    EXPECT_EQ(sliderTop, 554);
    for (int i = 0; i < 5; ++i)
        mouseWheel(wheel(-1));
    EXPECT_EQ(offsetTableau, 3);
    EXPECT_EQ(sliderTop, 557);
    mouseWheel(wheel(1));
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
    tabType = 0;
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
    tabType = 1;
    apptxt = "99999999999";
    typeText("9");
    EXPECT_EQ(tabSpeaker[1].canal, 2);
    apptxt.clear();
    typeText("-4");
    EXPECT_EQ(tabSpeaker[1].canal, -4);
    tableauTxtS(text(0xe9)); // not ASCII: ignored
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
    onEventResized(e);
    EXPECT_EQ(out.lines(), std::vector<std::string>{" scaleX 1.2 scaleY 1"});
    EXPECT_EQ(scaleX, 1.2f);
    e.size = {1000, 800};
    onEventResized(e);
    EXPECT_EQ(out.lines().back(), " scaleX 0.952381 scaleY 0.945626");
    // The cursor drag follows the new height.
    flagCurseurV = true;
    onMouseMove(motion(560, 100));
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
    onKeyPressed(key(deleteKey));
    typeText("5");
    onMouseMove(motion(800, 200));
    EXPECT_EQ(tabSpeaker.size(), 1u);
}

} // namespace
