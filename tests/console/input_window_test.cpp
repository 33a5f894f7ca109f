#include "console/input_window.h"

#include "console/drawables.h"
#include "tests/support/console_fixture.h"
#include "tests/support/events.h"
#include "tests/support/window_log.h"

#include <limits>
#include <optional>

namespace {

class InputWindow : public ConsoleModelTest {
  protected:
    void SetUp() override {
        ConsoleModelTest::SetUp();
        tabEntree = {object(3, 0), object(7, 2)};
        objActif = 1;
        inpBarString = "shown";
    }
    void type(const std::string& keys) {
        for (char c : keys)
            newInputText(typed(static_cast<unsigned char>(c)));
    }
    entree& active() { return tabEntree[1]; }
    WindowLog windows;
};

// What one press did, read from the state it changed.
std::optional<InputAction> effectOf(const WindowLog& windows, const entree& before,
                                    const entree& after) {
    if (!windows().empty()) return InputAction::Groupe;
    if (inpIndex == TextField::InputTrack) return InputAction::EditTrack;
    if (after.track == before.track + 1) return InputAction::Up;
    if (after.track == before.track - 1) return InputAction::Down;
    if (after.select != before.select) return InputAction::Select;
    return std::nullopt;
}

// Corners of each zone (bounds belong to it) and the pixels just outside.
TEST_F(InputWindow, EachZoneActsOnItsWholeRectangleAndNowhereElse) {
    using A = InputAction;
    const struct {
        int x, y;
        std::optional<InputAction> action;
    } probes[] = {
        {91, 49, A::Groupe}, {113, 71, A::Groupe}, {90, 60, {}},          {114, 60, {}},
        {100, 48, {}},       {100, 72, {}},        {77, 9, A::EditTrack}, {123, 27, A::EditTrack},
        {76, 15, {}},        {124, 15, {}},        {100, 8, {}},          {100, 28, {}},
        {127, 11, A::Up},    {137, 19, A::Up},     {126, 15, {}},         {138, 15, {}},
        {130, 10, {}},       {130, 20, {}},        {127, 21, A::Down},    {137, 29, A::Down},
        {138, 25, {}},       {130, 30, {}},        {76, 73, A::Select},   {89, 85, A::Select},
        {75, 80, {}},        {90, 80, {}},         {80, 72, {}},          {80, 86, {}},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << "press at " << p.x << "," << p.y);
        for (const sf::Mouse::Button button : {sf::Mouse::Left, sf::Mouse::Right}) {
            windows.clear();
            active() = object(7, 2);
            inpIndex = TextField::None;
            apptxt = "old";
            Capture out;
            onClickInput(press(p.x, p.y, button));
            EXPECT_EQ(effectOf(windows, object(7, 2), active()), p.action);
            if (p.action == A::Groupe) {
                EXPECT_EQ(windows(),
                          (std::vector<WindowLog::Entry>{{ConsoleWindow::SelectGrp, true}}));
            }
            if (p.action == A::EditTrack) {
                EXPECT_EQ(apptxt, "");
                EXPECT_EQ(inputNumberText(), "");
                EXPECT_EQ(winInpCurseur.getPosition(), sf::Vector2f(120, 12));
            } else {
                EXPECT_EQ(inputNumberText(), std::to_string(active().track));
            }
            // The arrows change the track: the object goes to its new one.
            if (p.action == A::Up || p.action == A::Down) {
                EXPECT_EQ(daw.receive(6).size(), 6u);
                daw.clear();
            }
            // The click trace comes first (a track change adds its sends).
            const std::string trace =
                button == sf::Mouse::Left
                    ? " Palette the left button was pressed\nmouse x: " + std::to_string(p.x) +
                          "\nmouse y: " + std::to_string(p.y) + "\n"
                    : "";
            EXPECT_EQ(out.text().substr(0, trace.size()), trace);
            EXPECT_EQ(out.text().find("Palette", trace.size()), std::string::npos);
        }
    }
    EXPECT_EQ(tabEntree[0].track, 3); // only the active object is edited
    EXPECT_EQ(inpBarString, "shown"); // the main window's field is not the arrows' business
    EXPECT_TRUE(daw.drain().empty());
}

TEST_F(InputWindow, ArrowsHoldTheTrackBetweenZeroAndSixtyFour) {
    constexpr auto maxInt = std::numeric_limits<std::int32_t>::max();
    constexpr auto minInt = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t before;
        bool up;
        std::int32_t after;
    } cases[] = {{10, true, 11},     {63, true, 64},     {64, true, 64}, {100, true, 64},
                 {maxInt, true, 64}, {10, false, 9},     {1, false, 0},  {0, false, 0},
                 {-5, false, 0},     {minInt, false, 0}, {-5, true, -4}, {100, false, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << (c.up ? " up" : " down"));
        active().track = c.before;
        onClickInput(press(130, c.up ? 15 : 25, sf::Mouse::Right));
        EXPECT_EQ(active().track, c.after);
        EXPECT_EQ(inputNumberText(), std::to_string(c.after));
        if (c.before != c.after) {
            EXPECT_EQ(daw.receive(6).size(), 6u);
        }
        daw.clear();
    }
    EXPECT_TRUE(daw.drain().empty());
}

struct TypingCase {
    const char* keys; // after a press on the track field; '\b' is backspace
    std::int32_t track;
    const char* shown; // in the input window
    bool barSet;       // the main window's field shows the track too
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << testing::PrintToString(std::string(c.keys));
}

class TrackTyping : public InputWindow, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TrackTyping, SetsTheActiveTrackAndBothFields) {
    const TypingCase c = GetParam();
    Capture out;
    onClickInput(press(100, 15));
    inpBarString = "7";
    type(c.keys);
    EXPECT_EQ(active().track, c.track);
    EXPECT_EQ(inputNumberText(), c.shown);
    EXPECT_EQ(inpBarString, c.barSet ? std::to_string(c.track) : "7");
    EXPECT_EQ(tabEntree[0].track, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TrackTyping,
    ::testing::Values(TypingCase{"12", 12, "12", true}, TypingCase{"100", 100, "100", true},
                      TypingCase{"5\b", 1, "1", true},    // an emptied text reads as 1...
                      TypingCase{"5\b2", 12, "12", true}, // ...and goes on from "1"
                      TypingCase{"12ab", 12, "12", true}, TypingCase{"007", 7, "7", true},
                      TypingCase{"-3", -3, "-3", true},
                      // Enter ends the typing: the field shows the track again.
                      TypingCase{"12\r", 12, "12", true}, TypingCase{"\r", 7, "7", false},
                      TypingCase{"12\r3", 12, "12", true},
                      // No number at the start: the track stays and shows.
                      TypingCase{"a", 7, "7", false}, TypingCase{"-", 7, "7", false},
                      // Not taken: the field stays empty for the first digit.
                      TypingCase{" ", 7, "", false}, TypingCase{"\t", 7, "", false},
                      TypingCase{"\xC3", 7, "", false},
                      // Beyond 32 bits: the last number that fitted stays.
                      TypingCase{"99999999999", 999999999, "999999999", true}));

// The track change of the issue: each new track gets the object's position;
// the old one goes back to the centre, unless another object still uses it.
TEST_F(InputWindow, ATrackChangeSendsTheObjectAndFreesOrRestoresTheOldTrack) {
    tabEntree = {object(3, 0, 0.5f), object(7, 2, 0.25f, -0.5f, 0.1f), object(2, 0)};
    Capture out;
    onClickInput(press(100, 15));
    type("2");
    // Track 7 is free: centred; track 2 gets the object.
    EXPECT_EQ(ardourArgs(daw.receive(6)), (std::vector<ArdourArgs>{{7, 1, 1, 0},
                                                                   {7, 1, 2, 0},
                                                                   {7, 1, 3, 0},
                                                                   {2, 1, 1, 0.25f},
                                                                   {2, 1, 2, -0.5f},
                                                                   {2, 1, 3, 0.1f}}));
    daw.clear();
    type("\b");
    // Track 2 still has object 3 on it: it gets that object's place back.
    EXPECT_EQ(ardourArgs(daw.receive(6)), (std::vector<ArdourArgs>{{2, 1, 1, 0},
                                                                   {2, 1, 2, 0},
                                                                   {2, 1, 3, 0},
                                                                   {1, 1, 1, 0.25f},
                                                                   {1, 1, 2, -0.5f},
                                                                   {1, 1, 3, 0.1f}}));
    EXPECT_EQ(active().track, 1);
    daw.clear();
    EXPECT_TRUE(daw.drain().empty());
}

TEST_F(InputWindow, TypingOutsideTheTrackEntryGoesNowhere) {
    inpIndex = TextField::FileName;
    apptxt = "ab";
    type("5");
    EXPECT_EQ(apptxt, "ab");
    EXPECT_EQ(active().track, 7);
    EXPECT_EQ(inputNumberText(), "7");
    EXPECT_TRUE(daw.drain().empty());
}

// The window shows the object it edits, the active one; another object made
// active ends the typing meant for the first.
TEST_F(InputWindow, ShowsTheActiveObjectAndItsChangeEndsTheTyping) {
    EXPECT_EQ(inputNumberText(), "7");
    Capture out;
    onClickInput(press(100, 15));
    type("4");
    objActif = 0;
    EXPECT_EQ(inputNumberText(), "3");
    type("2");
    EXPECT_EQ(tabEntree[1].track, 4);
    EXPECT_EQ(tabEntree[0].track, 3);
    EXPECT_EQ(inpIndex, TextField::None);
    objActif = noObject;
    EXPECT_EQ(inputNumberText(), "");
}

// After the active object was deleted, or with an index that designates none.
TEST_F(InputWindow, WithNoActiveObjectEditsAreIgnored) {
    for (const std::int32_t none : {noObject, 2, -1}) {
        SCOPED_TRACE(none);
        objActif = none;
        const std::vector<entree> before = tabEntree;
        Capture out;
        onClickInput(press(100, 15)); // no entry starts
        EXPECT_EQ(inpIndex, TextField::None);
        apptxt = "4";
        inpBarString = "shown";
        type("2\b");
        onClickInput(press(130, 15));
        onClickInput(press(130, 25));
        onClickInput(press(80, 80));
        ASSERT_EQ(tabEntree.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(tabEntree[i].track, before[i].track);
            EXPECT_EQ(tabEntree[i].select, before[i].select);
        }
        EXPECT_EQ(apptxt, "4");
        EXPECT_EQ(inputNumberText(), "");
        EXPECT_EQ(inpBarString, "shown");
    }
}

TEST_F(InputWindow, TheToggleFlipsTheFlagAndTheIndicatorShowsIt) {
    openInput();
    Capture out;
    inputDraw();
    EXPECT_EQ(inpSelect.getTexture(), &bNoSelectImage);
    EXPECT_EQ(inpSelect.getPosition(), sf::Vector2f(74, 69));
    onClickInput(press(80, 80));
    EXPECT_EQ(active().select, 1);
    inputDraw();
    EXPECT_EQ(inpSelect.getTexture(), &bselectImage);
    objActif = 0; // the indicator follows the object the window edits
    inputDraw();
    EXPECT_EQ(inpSelect.getTexture(), &bNoSelectImage);
    objActif = 1;
    onClickInput(press(80, 80));
    EXPECT_EQ(active().select, 0);
    inputDraw();
    EXPECT_EQ(inpSelect.getTexture(), &bNoSelectImage);
    winInput.close();
}

TEST_F(InputWindow, TheCloseButtonClosesTheWindowThroughTheWindowSet) {
    sf::Event e;
    e.type = sf::Event::Closed;
    dispatchInput(e);
    EXPECT_EQ(windows(), (std::vector<WindowLog::Entry>{{ConsoleWindow::Input, false}}));
}

} // namespace
