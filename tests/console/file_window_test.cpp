/*
 * Drives the save and load window through its mouse, key and text handlers, then checks the files
 * written, the window requests, the status line and what the DAW hears. The handlers work on
 * shared globals: flagFileMode chooses saving or loading, tabEntree is the scene,
 * inpTextFileString the name, and inpIndex with apptxt the text entry under way. A test sets
 * these, opens the name entry by a press on it or by showFileWindow, types, then ends with OK,
 * Enter, Cancel or Escape. Files go to a temporary home, so the tests can read, count and remove
 * them freely.
 */
#include "console/file_window.h"

#include "console/ask_window.h"
#include "console/globals.h"

#include "tests/support/console_fixture.h"
#include "tests/support/events.h"
#include "tests/support/window_log.h"
#include "testsupport/temp_dir.h"

#include <filesystem>
#include <optional>

namespace {

// Gives each test its own home folder and a log of the windows asked to open or close, on top of
// the console state and the DAW receiver of the base fixture.
class FileWindow : public ConsoleModelTest {
  protected:
    // The scenes folder is made here so that a save has somewhere to go; the test about a missing
    // folder has to remove it first.
    void SetUp() override {
        ConsoleModelTest::SetUp();
        home = dir.path();
        std::filesystem::create_directory(dir / "orvilo");
    }
    // Goes straight to the text handler, one character event per byte. The cast keeps bytes above
    // 0x7F from turning into huge codes where char is signed.
    void type(const std::string& keys) {
        for (char c : keys)
            newInputTextFile(typed(static_cast<unsigned char>(c)));
    }
    // Tells only that the file exists. Tests that care which scene was written read its contents
    // instead.
    bool saved(const std::string& name) const {
        return std::filesystem::exists(dir / ("orvilo/" + name + ".obj"));
    }
    // The whole log expected when the window was closed once and nothing else was opened or
    // closed.
    const std::vector<WindowLog::Entry> closed{{ConsoleWindow::InputFile, false}};
    TempDir dir;
    WindowLog windows;
};

// Corners of each zone (bounds belong to it) and the pixels just outside. OK
// is seen by the file it saves.
TEST_F(FileWindow, EachZoneActsOnItsWholeRectangleAndNowhereElse) {
    using A = FileAction;
    // The name zone runs from 5,5 to 203,29, Cancel from 91,31 to 143,45 and OK from 151,31 to
    // 197,45. So 204,15 is one pixel too far right, and row 30 lies between the name and the
    // buttons and belongs to neither.
    const struct {
        int x, y;
        std::optional<FileAction> action;
    } probes[] = {
        {5, 5, A::EditName}, {203, 29, A::EditName}, {4, 15, {}},         {204, 15, {}},
        {100, 4, {}},        {100, 30, {}},          {91, 31, A::Cancel}, {143, 45, A::Cancel},
        {90, 40, {}},        {144, 40, {}},          {120, 46, {}},       {151, 31, A::Ok},
        {197, 45, A::Ok},    {150, 40, {}},          {198, 40, {}},       {160, 46, {}},
    };
    // In save mode OK leaves a file behind, which is what tells it from Cancel: both close the
    // window.
    flagFileMode = true;
    tabEntree = {object(4, 1)};
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << "press at " << p.x << "," << p.y);
        // Both buttons must act alike; they differ only in the trace, printed for the left one.
        for (const sf::Mouse::Button button : {sf::Mouse::Left, sf::Mouse::Middle}) {
            windows.clear();
            // A file left by an earlier OK probe would make every later probe look like a save.
            std::filesystem::remove(dir / "orvilo/probe.obj");
            inpIndex = TextField::None;
            // Text that is not empty, in both places, so that the clearing done by a press on the
            // name can be seen.
            apptxt = "old";
            inpTextFileString = "probe";
            Capture out;
            onClickInputFile(press(p.x, p.y, button));
            const bool editing = p.action == A::EditName;
            EXPECT_EQ(inpIndex == TextField::FileName, editing);
            EXPECT_EQ(apptxt == "", editing);
            EXPECT_EQ(inpTextFileString == "", editing);
            if (editing) {
                EXPECT_EQ(winInpCurseur.getPosition(), sf::Vector2f(200, 8));
            }
            EXPECT_EQ(saved("probe"), p.action == A::Ok);
            EXPECT_EQ(windows() == closed, p.action == A::Ok || p.action == A::Cancel);
            // rfind from position 0 matches only at the start, so this asks whether the output
            // begins with the trace.
            EXPECT_EQ(out.text().rfind(" Palette the left button was pressed\n", 0) == 0,
                      button == sf::Mouse::Left);
        }
    }
}

TEST_F(FileWindow, NamesTakeBlanksButNoControlCharactersNorSeparators) {
    Capture out;
    onClickInputFile(press(100, 15));
    // The slash, tab, escape, backslash, 0x7F and 0x01 are dropped, then the backspace takes the 2
    // away before the 3 comes. The literal is split after \x1b because the e that follows would be
    // read as another hex digit.
    type(std::string("../my \tsc\x1b") + "ene\\ 2\x7f\x01\b3");
    EXPECT_EQ(inpTextFileString, "..my scene 3");
    // The two dots count too: the name is twelve characters long and has to be emptied before it
    // is typed again.
    type("\b\b\b\b\b\b\b\b\b\b\b\bmy scene 3");
    EXPECT_EQ(inpTextFileString, "my scene 3");
    EXPECT_EQ(apptxt, "my scene 3");
    newInputTextFile(typed(0xE9)); // beyond ASCII
    EXPECT_EQ(inpTextFileString, "my scene 3");
    EXPECT_TRUE(windows().empty());
}

// What was typed for another field never reaches the name, nor the name what
// is typed while another field is edited.
TEST_F(FileWindow, TypingOutsideTheNameEntryGoesNowhere) {
    // apptxt serves several fields and inpIndex says which one owns it, so the name handler must
    // leave it alone here.
    inpIndex = TextField::InputTrack;
    apptxt = "7\r";
    inpTextFileString = "kept";
    type("ab");
    EXPECT_EQ(apptxt, "7\r");
    EXPECT_EQ(inpTextFileString, "kept");
}

// Opened from the tool bar, the window edits the name at once: the first key
// replaces the name shown, OK without a key keeps it.
TEST_F(FileWindow, OpeningStartsTheNameAfreshAndOkAloneKeepsIt) {
    tabEntree = {object(2, 0)};
    inpTextFileString = "concert1";
    inpIndex = TextField::TrackBar;
    apptxt = "7\r";
    // The entry has to be taken over from the track bar, which was being edited with its own text
    // in apptxt.
    showFileWindow(true);
    EXPECT_EQ(windows(), (std::vector<WindowLog::Entry>{{ConsoleWindow::InputFile, true}}));
    EXPECT_TRUE(flagFileMode);
    EXPECT_EQ(inpIndex, TextField::FileName);
    EXPECT_EQ(inpTextFileString, "concert1");
    Capture out;
    type("live");
    EXPECT_EQ(inpTextFileString, "live");
    type("\r");
    EXPECT_TRUE(saved("live"));
    EXPECT_EQ(inpIndex, TextField::None);
    EXPECT_EQ(currentStatus().text, "Scène « live » enregistrée dans " + dir.path() + "/orvilo");
    EXPECT_EQ(currentStatus().kind, StatusKind::Done);
    showFileWindow(true);
    // No key came before Enter, so the name shown, "live", is used again. The scene already bears
    // that name, hence no question about replacing the file.
    type("\r");
    EXPECT_EQ(savedSceneName, "live");
    EXPECT_TRUE(saved("live"));
    // Counts the folder's entries: the second save went over the first and made no other file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "orvilo"), {}), 1);
}

// A console run before anything made the data folder makes it and says so; a
// home that is not there is said, with what to check.
TEST_F(FileWindow, SavingMakesTheScenesFolderOrSaysWhyItCouldNot) {
    std::filesystem::remove(dir / "orvilo");
    tabEntree = {object(2, 0)};
    Capture out;
    Capture err(std::cerr);
    showFileWindow(true);
    type("first\r");
    EXPECT_TRUE(saved("first"));
    EXPECT_EQ(currentStatus().text, "Scène « first » enregistrée dans " + dir.path() +
                                        "/orvilo (dossier " + dir.path() + "/orvilo créé)");
    EXPECT_EQ(currentStatus().kind, StatusKind::Done);

    // Now the parent of the scenes folder is missing as well. Only the scenes folder may be
    // created, never the home itself, as the last check of this test confirms.
    home = dir / "gone";
    showFileWindow(true);
    type("\r");
    EXPECT_EQ(currentStatus().text, "Scène « first » non enregistrée : le dossier " + dir.path() +
                                        "/gone n'existe pas : vérifiez le dossier personnel "
                                        "donné au démarrage");
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
    EXPECT_FALSE(std::filesystem::exists(home));
}

// Another scene's file is replaced only once the user said so; the scene's
// own file is saved over without a question.
TEST_F(FileWindow, SavingOverAnotherScenesFileAsksFirst) {
    // The contents differ from the scene's own "2,0,0,0,0,", so reading the file back shows
    // whether it was replaced.
    dir.write("orvilo/other.obj", "9,9,0,0,0,\n");
    tabEntree = {object(2, 0)};
    Capture out;
    showFileWindow(true);
    type("other\r");
    ASSERT_NE(askedQuestion(), nullptr);
    EXPECT_EQ(askedQuestion()->labels[static_cast<size_t>(Answer::Discard)], "");
    EXPECT_EQ(windows().back(), (WindowLog::Entry{ConsoleWindow::Question, true}));
    EXPECT_EQ(dir.read("orvilo/other.obj"), "9,9,0,0,0,\n");
    onKeyPressedQuestion(key(sf::Keyboard::Escape)); // cancel
    EXPECT_EQ(askedQuestion(), nullptr);
    EXPECT_EQ(dir.read("orvilo/other.obj"), "9,9,0,0,0,\n");

    showFileWindow(true);
    type("other\r");
    onClickQuestion(press(82, 85)); // "Écraser"
    EXPECT_EQ(dir.read("orvilo/other.obj"), "2,0,0,0,0,\n");
    EXPECT_EQ(savedSceneName, "other");

    // A changed position makes the new save differ from the last one; otherwise the file could not
    // show that it was written again.
    tabEntree[0].x = 0.5f; // the scene's own file: no question
    windows.clear();
    showFileWindow(true);
    type("\r");
    EXPECT_EQ(askedQuestion(), nullptr);
    EXPECT_EQ(dir.read("orvilo/other.obj"), "2,0,0.5,0,0,\n");
}

// Return gives 13, a keypad or a line feed key 10: either validates, and
// neither becomes part of the name.
TEST_F(FileWindow, EnterSavesUnderTheTypedNameAndCloses) {
    for (const char enter : {'\r', '\n'}) {
        SCOPED_TRACE(int(enter));
        windows.clear();
        flagFileMode = true;
        tabEntree = {object(4, 1, 0.5f, 0, -0.25f)};
        Capture out;
        onClickInputFile(press(100, 15));
        type(std::string("live") + enter);
        // One line per object: track, group, x, y and z, each followed by a comma.
        EXPECT_EQ(dir.read("orvilo/live.obj"), "4,1,0.5,0,-0.25,\n");
        EXPECT_EQ(inpTextFileString, "live");
        EXPECT_EQ(windows(), closed);
        // Without this the second pass would find the first one's file and prove nothing. The
        // folder must then be empty at the end, which also rules out a file under a name holding
        // the Enter character.
        std::filesystem::remove(dir / "orvilo/live.obj");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "orvilo"), {}), 0);
}

TEST_F(FileWindow, EscapeCancelsOtherKeysDoNothing) {
    flagFileMode = true;
    inpTextFileString = "name";
    tabEntree = {object(4, 1)};
    dispatchInputFile(key(sf::Keyboard::A));
    // SFML reports Enter both as a key and as a character. Acting on the key too would validate
    // twice.
    dispatchInputFile(key(sf::Keyboard::Return)); // Enter comes as its character
    EXPECT_TRUE(windows().empty());
    dispatchInputFile(key(sf::Keyboard::Escape));
    EXPECT_EQ(windows(), closed);
    EXPECT_FALSE(saved("name"));
    EXPECT_EQ(inpTextFileString, "name"); // the next OK reuses it
}

TEST_F(FileWindow, OkInLoadModeLoadsAndSendsEveryObjectInOrder) {
    dir.write("orvilo/three.obj", "5,1,0.5,0,0,\n2,0,0,-0.5,0,\n9,3,0,0,1,\n");
    flagFileMode = false;
    inpTextFileString = "three";
    tabEntree = {object(1, 1)};
    Capture out;
    onClickInputFile(press(160, 40));
    ASSERT_EQ(tabEntree.size(), 3u);
    EXPECT_EQ(windows(), closed);
    // Three messages per object, parameters 1 to 3 for x, y and z, in file order. Zeros are sent
    // too, since the DAW may hold another position for that track.
    const std::vector<ArdourArgs> want = {
        {5, 1, 1, 0.5f}, {5, 1, 2, 0}, {5, 1, 3, 0}, {2, 1, 1, 0}, {2, 1, 2, -0.5f},
        {2, 1, 3, 0},    {9, 1, 1, 0}, {9, 1, 2, 0}, {9, 1, 3, 1},
    };
    EXPECT_EQ(ardourArgs(daw.receive(want.size())), want);
    // The drain also counts the nine already received, so an equal size means that no further
    // message followed.
    EXPECT_EQ(daw.drain().size(), want.size());
}

TEST_F(FileWindow, AFailedLoadSendsNothingAndStillCloses) {
    flagFileMode = false;
    tabEntree = {object(1, 1, 0.5f)};
    // A name without a file, then no name at all: the scene in memory must survive both.
    for (const char* name : {"missing", ""}) {
        SCOPED_TRACE(name);
        windows.clear();
        inpTextFileString = name;
        Capture out;
        Capture err(std::cerr);
        onClickInputFile(press(160, 40));
        EXPECT_EQ(tabEntree.size(), 1u);
        EXPECT_EQ(windows(), closed);
        EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
    }
    EXPECT_EQ(currentStatus().text, "Aucun nom : aucune scène ouverte");
    EXPECT_TRUE(daw.drain().empty());
}

TEST_F(FileWindow, CancelKeepsTheNameForTheNextOk) {
    flagFileMode = true;
    tabEntree = {object(2, 0)};
    Capture out;
    // This press empties the name and starts the entry; the two later ones fall on Cancel and on
    // OK.
    onClickInputFile(press(100, 15));
    type("kept");
    onClickInputFile(press(100, 40));
    EXPECT_FALSE(saved("kept"));
    onClickInputFile(press(160, 40));
    EXPECT_TRUE(saved("kept"));
    EXPECT_EQ(windows(), (std::vector<WindowLog::Entry>{closed[0], closed[0]}));
}

} // namespace
