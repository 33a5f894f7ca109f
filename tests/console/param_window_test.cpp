/*
 * Drives the preferences window by calling its click, text and mouse-move handlers with made-up
 * events, then looks at the model, the window and the file on disk. A click on a zone picks the
 * DAW, starts the typing of host or port, or ends with OK or cancel; newParamText then feeds the
 * field named by inpIndex. Valid choices and keys change the preferences at once, and OK writes
 * them to a file. The window and the preferences are globals, so the fixture resets them around
 * each test.
 */
#include "console/history.h"
#include "console/param_window.h"

#include "common/status_line.h"

#include "console/drawables.h"
#include "tests/support/console_fixture.h"
#include "tests/support/events.h"
#include "testsupport/temp_dir.h"

#include <cstdlib>
#include <unistd.h>

namespace {

// TearDown runs before the members are destroyed, so the process is back in its starting directory
// before install goes away.
class ParamWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        char buf[4096];
        cwd_ = getcwd(buf, sizeof buf) ? buf : "/";
        resetConsoleModel();
        defInstall = install.path();
        openParam();
    }
    void TearDown() override {
        winParam.close();
        resetConsoleModel();
        EXPECT_EQ(chdir(cwd_.c_str()), 0);
    }
    void type(const std::string& text) {
        // The cast keeps a byte above 127 from turning negative where char is signed.
        for (char c : text)
            newParamText(typed(static_cast<unsigned char>(c)));
    }
    TempDir install;
    std::string cwd_;
};

// Each zone, at its four corners (bounds belong to it) and just outside.
TEST_F(ParamWindow, EveryZoneActsOnItsWholeRectangleAndNowhereElse) {
    for (const ParamZone& z : paramZones) {
        const int xs[] = {z.zone.x0, z.zone.x1};
        const int ys[] = {z.zone.y0, z.zone.y1};
        for (int x : xs)
            for (int y : ys) {
                SCOPED_TRACE(testing::Message() << "zone at " << x << "," << y);
                resetConsoleModel();
                defInstall = install.path();
                // 5 is no choice the window offers, so a zone that wrongly sets 0 or 1 shows, and
                // so does one that fails to set it.
                prefDAW = 5;
                inpIndex = TextField::None;
                defServeurString = defPortString = "old";
                install.write("preferences.spc", "as it was\n");
                if (!winParam.isOpen()) openParam();
                Capture out;
                onClickParam(press(x, y, sf::Mouse::Right)); // zones act for any button
                EXPECT_EQ(prefDAW, z.action == ParamAction::Ardour   ? 0
                                   : z.action == ParamAction::Reaper ? 1
                                                                     : 5);
                EXPECT_EQ(inpIndex, z.action == ParamAction::EditHost   ? TextField::ParamHost
                                    : z.action == ParamAction::EditPort ? TextField::ParamPort
                                                                        : TextField::None);
                // Both sides must agree: the effect appears for its own zone and is absent for the
                // others, so the host is emptied by EditHost and still "old" after EditPort.
                EXPECT_EQ(defServeurString == "", z.action == ParamAction::EditHost);
                EXPECT_EQ(defPortString == "", z.action == ParamAction::EditPort);
                EXPECT_EQ(install.read("preferences.spc") != "as it was\n",
                          z.action == ParamAction::Ok);
                EXPECT_EQ(winParam.isOpen(),
                          z.action != ParamAction::Ok && z.action != ParamAction::Cancel);
            }
    }
    const std::pair<int, int> outside[] = {{54, 59},   {55, 58},   {68, 71},   {294, 100},
                                           {380, 100}, {462, 100}, {418, 164}, {414, 150}};
    openParam();
    for (const auto& [x, y] : outside) {
        resetConsoleModel();
        prefDAW = 5;
        Capture out;
        onClickParam(press(x, y));
        EXPECT_EQ(prefDAW, 5) << x << "," << y;
        EXPECT_EQ(inpIndex, TextField::None) << x << "," << y;
        EXPECT_TRUE(winParam.isOpen()) << x << "," << y;
    }
}

TEST_F(ParamWindow, ALeftPressPrintsTheClickTraceOtherButtonsDoNot) {
    {
        // The braces end the first capture before the second begins, so each holds the output of
        // one press.
        Capture out;
        onClickParam(press(10, 20));
        EXPECT_EQ(out.text(), " Palette the left button was pressed\nmouse x: 10\nmouse y: 20\n");
    }
    Capture out;
    onClickParam(press(10, 20, sf::Mouse::Middle));
    EXPECT_EQ(out.text(), "");
}

TEST_F(ParamWindow, TypingTheHostUpdatesItAfterEveryKey) {
    Capture out;
    onClickParam(press(300, 100));
    type("ab");
    EXPECT_EQ(prefServeur, "ab");
    newParamText(typed(8));
    EXPECT_EQ(prefServeur, "a");
    newParamText(typed(8));
    newParamText(typed(8)); // nothing left to erase
    EXPECT_EQ(prefServeur, "");
    newParamText(typed(0xE9)); // above 127: ignored
    type("10.0.0.9");
    EXPECT_EQ(prefServeur, "10.0.0.9");
    EXPECT_EQ(defServeurString, "10.0.0.9");
}

struct PortCase {
    const char* keys; // '\b' for backspace
    int port;
    const char* shown;
    bool refused; // the window says why the last refused key was
};

class PortTyping : public ParamWindow, public ::testing::WithParamInterface<PortCase> {};

// "65536" is taken up to 6553 and its last key refused. "0" is refused at once, so the field stays
// empty and 3819 stays in force. "08" loses the 0 and takes the 8, which clears the refusal.
// Backspace on a lone "1" leaves it there, so the field does not go back to empty.
TEST_P(PortTyping, KeepsTheLastValidPort) {
    const PortCase c = GetParam();
    prefPortD = 3819;
    Capture out;
    // The click empties the text shown but not prefPortD, so the old port holds until a valid
    // digit comes.
    onClickParam(press(420, 100));
    type(c.keys);
    EXPECT_EQ(prefPortD, c.port);
    EXPECT_EQ(defPortString, c.shown);
    EXPECT_EQ(paramRefusal(), c.refused ? "Port refusé : un nombre de 1 à 65535" : "");
}

// A key that makes the port 0, above 65535 or not a number is refused: the
// port typed so far stays and the window says why, until a key is taken.
INSTANTIATE_TEST_SUITE_P(
    Keys, PortTyping,
    ::testing::Values(PortCase{"9000", 9000, "9000", false}, PortCase{"12\b", 1, "1", false},
                      PortCase{"1\b", 1, "1", false}, PortCase{"0", 3819, "", true},
                      PortCase{"08", 8, "8", false}, PortCase{"x", 3819, "", true},
                      PortCase{"65536", 6553, "6553", true}, PortCase{"99999", 9999, "9999", true},
                      PortCase{"65535", 65535, "65535", false}, PortCase{"7a", 7, "7", true}));

// Tabs and blanks would end up in the file, where a host is read up to its
// first blank; Enter ends the typing.
TEST_F(ParamWindow, HostAndPortTakeNoBlanksNorControlCharacters) {
    Capture out;
    onClickParam(press(300, 100));
    type("da ");
    EXPECT_EQ(prefServeur, "da");
    EXPECT_EQ(paramRefusal(), "Hôte refusé : pas d'espace dans le nom");
    // The tab is dropped and so is the escape at the end; the valid keys between them clear the
    // refusal about the blank.
    type("w\t.local\x1b");
    EXPECT_EQ(prefServeur, "daw.local");
    EXPECT_EQ(paramRefusal(), "");
    EXPECT_EQ(apptxt, "daw.local");
    newParamText(typed(8)); // backspace still erases
    EXPECT_EQ(defServeurString, "daw.loca");
    // Enter ends the typing, so the x after it reaches no field.
    type("\rx");
    EXPECT_EQ(prefServeur, "daw.loca");
    EXPECT_EQ(inpIndex, TextField::None);
    prefPortD = 3819;
    onClickParam(press(420, 100));
    // 9 and 90 are taken, the blank refused, 900 taken; the line feed then ends the typing like
    // Enter and the 1 is lost.
    type("90 0\n1");
    EXPECT_EQ(prefPortD, 900);
    EXPECT_EQ(defPortString, "900");
}

// Only the field being edited takes what is typed: nothing before a field
// was clicked, nothing typed for another window's field.
TEST_F(ParamWindow, TypingBeforeAnyFieldGoesNowhere) {
    prefServeur = defServeurString = "daw";
    for (const TextField other : {TextField::None, TextField::FileName, TextField::InputTrack}) {
        inpIndex = other;
        apptxt = "ho";
        type("st");
        EXPECT_EQ(prefServeur, "daw");
        EXPECT_EQ(apptxt, "ho");
    }
    Capture out;
    onClickParam(press(300, 100));
    // "st" and not "dawst" or "host": the click started the field from empty text.
    type("st");
    EXPECT_EQ(prefServeur, "st");
    onClickParam(press(200, 30)); // nothing there: the typing ends
    type("x");
    EXPECT_EQ(prefServeur, "st");
}

TEST_F(ParamWindow, CancelKeepsTheNewChoiceButLeavesTheFile) {
    install.write("preferences.spc", "DAW=0\n");
    Capture out;
    // The click sets prefDAW itself; cancel closes the window without putting the old choice back,
    // so memory and file differ from then on.
    onClickParam(press(60, 90));   // Reaper
    onClickParam(press(380, 150)); // cancel
    EXPECT_EQ(prefDAW, 1);
    EXPECT_FALSE(winParam.isOpen());
    EXPECT_EQ(install.read("preferences.spc"), "DAW=0\n");
}

TEST_F(ParamWindow, OkWritesWhatWasChosenAndTyped) {
    install.write("preferences.spc", "DAW=0\n"); // a build tree's set-up keeps its file
    Capture out;
    onClickParam(press(60, 90));
    onClickParam(press(300, 100));
    type("daw.local");
    onClickParam(press(420, 100));
    type("9001");
    onClickParam(press(440, 150));
    EXPECT_EQ(install.read("preferences.spc"),
              "DAW=1\ndestination=daw.local\nportD=9001\ntrack=0\n");
    EXPECT_FALSE(winParam.isOpen());
    EXPECT_EQ(currentStatus().text,
              "Préférences enregistrées dans " + install.path() + "/preferences.spc");
}

// An installed console on its first run: OK makes the user's folders and
// says which; a home that is not there is said, with what to check.
TEST_F(ParamWindow, OkMakesTheUsersFoldersAndSaysWhichOrWhyNot) {
    // Copied into strings before setenv, which may invalidate the pointers getenv returned; later
    // xdg just tells whether the variable was set.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string oldXdg = xdg ? xdg : "";
    TempDir user;
    setenv("HOME", user.path().c_str(), 1);
    // Without XDG_CONFIG_HOME the folder is .config under HOME, and with defDirsGiven false OK
    // writes there instead of into install.
    unsetenv("XDG_CONFIG_HOME");
    defDirsGiven = false;
    Capture out;
    Capture err(std::cerr);
    onClickParam(press(440, 150));
    // The home is new and empty, so .config and orvilo are both missing and both are named as
    // made.
    const std::string config = user.path() + "/.config";
    EXPECT_EQ(currentStatus().text, "Préférences enregistrées dans " + config +
                                        "/orvilo/preferences.spc (dossiers " + config + ", " +
                                        config + "/orvilo créés)");

    // Missing folders inside the home are made, but a missing home is refused. The first OK closed
    // the window, hence the second openParam.
    setenv("HOME", (user / "gone").c_str(), 1);
    openParam();
    onClickParam(press(440, 150));
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
    EXPECT_EQ(currentStatus().text, "Préférences non enregistrées : le dossier " + user.path() +
                                        "/gone n'existe pas : vérifiez le dossier personnel "
                                        "donné au démarrage");
    setenv("HOME", oldHome.c_str(), 1);
    if (xdg) setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
}

TEST_F(ParamWindow, EveryMouseMovePrintsTwoLines) {
    // mouseMove is the member of SFML's event that goes with MouseMoved, and the handler takes
    // that member alone.
    sf::Event e;
    e.type = sf::Event::MouseMoved;
    e.mouseMove = {12, 34};
    Capture out;
    onMouseMoveParam(e.mouseMove);
    EXPECT_EQ(out.text(), "Window Param mouse x: 12\nmouse y: 34\n");
}

} // namespace
