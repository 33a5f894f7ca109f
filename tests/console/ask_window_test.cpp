#include "console/ask_window.h"

#include "console/file_window.h"
#include "console/globals.h"
#include "console/history.h"
#include "tests/support/console_fixture.h"
#include "tests/support/events.h"
#include "tests/support/window_log.h"
#include "testsupport/temp_dir.h"

#include <filesystem>

namespace {

using Entry = WindowLog::Entry;
const Entry closesConsole{ConsoleWindow::Main, false};
const Entry asks{ConsoleWindow::Question, true};
const Entry answered{ConsoleWindow::Question, false};
const Entry opensFile{ConsoleWindow::InputFile, true};
const Entry closesFile{ConsoleWindow::InputFile, false};

// The answers' buttons (common/question_window.h's zones).
constexpr int saveX = 80, discardX = 220, cancelX = 360, answerY = 85;

class AskWindow : public ConsoleModelTest {
  protected:
    void SetUp() override {
        ConsoleModelTest::SetUp();
        home = dir.path();
        std::filesystem::create_directory(dir / "orvilo");
        prefDAW = 7; // nothing sent: the files and the windows are watched
        tabEntree = {object(2, 0, 0.5f)};
        objActif = 0;
        markSceneSaved();
    }
    void change() { tabEntree[0].x = -0.5f; }
    void type(const std::string& keys) {
        for (char c : keys)
            newInputTextFile(typed(static_cast<unsigned char>(c)));
    }
    TempDir dir;
    WindowLog windows;
    Capture out;
};

TEST_F(AskWindow, ASavedSceneClosesOrOpensWithoutAQuestion) {
    askBeforeClosing();
    EXPECT_EQ(windows(), (std::vector<Entry>{closesConsole}));
    windows.clear();
    askBeforeOpening();
    EXPECT_EQ(windows(), (std::vector<Entry>{opensFile}));
    EXPECT_FALSE(flagFileMode);
    EXPECT_EQ(askedQuestion(), nullptr);
}

// Save, discard or cancel, by button, key or the window's close button.
TEST_F(AskWindow, UnsavedChangesAskBeforeTheConsoleCloses) {
    change();
    askBeforeClosing();
    EXPECT_EQ(windows(), (std::vector<Entry>{asks}));
    ASSERT_NE(askedQuestion(), nullptr);
    EXPECT_EQ(askedQuestion()->labels[0], "Enregistrer");

    onClickQuestion(press(cancelX, answerY));
    EXPECT_EQ(windows(), (std::vector<Entry>{asks, answered}));
    askBeforeClosing();
    onKeyPressedQuestion(key(sf::Keyboard::Escape));
    askBeforeClosing();
    sf::Event closed;
    closed.type = sf::Event::Closed;
    dispatchQuestion(closed);
    EXPECT_EQ(std::count(windows().begin(), windows().end(), closesConsole), 0);

    windows.clear();
    askBeforeClosing();
    onClickQuestion(press(discardX, answerY));
    EXPECT_EQ(windows(), (std::vector<Entry>{asks, answered, closesConsole}));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "orvilo"));
}

// A scene never saved gets a name first; the console closes once it is saved.
TEST_F(AskWindow, SavingAnUnnamedSceneAsksItsNameThenCloses) {
    change();
    askBeforeClosing();
    onKeyPressedQuestion(key(sf::Keyboard::Return)); // the first answer: save
    EXPECT_EQ(windows(), (std::vector<Entry>{asks, answered, opensFile}));
    EXPECT_TRUE(flagFileMode);
    windows.clear();
    type("named\r");
    EXPECT_EQ(dir.read("orvilo/named.obj"), "2,0,-0.5,0,0,\n");
    EXPECT_EQ(windows(), (std::vector<Entry>{closesFile, closesConsole}));
}

// A named scene is saved under its name at once; a save that fails keeps the
// console open.
TEST_F(AskWindow, SavingANamedSceneSavesItThenOpensTheLoadWindow) {
    inpTextFileString = "mine";
    Capture err(std::cerr);
    saveSpace(inpTextFileString);
    change();
    inpTextFileString = "typed elsewhere";
    askBeforeOpening();
    windows.clear();
    onClickQuestion(press(saveX, answerY));
    EXPECT_EQ(dir.read("orvilo/mine.obj"), "2,0,-0.5,0,0,\n");
    EXPECT_EQ(windows(), (std::vector<Entry>{answered, opensFile}));
    EXPECT_FALSE(flagFileMode);

    change();
    tabEntree[0].x = 0.25f;
    // A missing folder would be made: a file in its place makes the save fail.
    std::filesystem::remove_all(dir / "orvilo");
    dir.write("orvilo", "");
    askBeforeClosing();
    windows.clear();
    onClickQuestion(press(saveX, answerY));
    EXPECT_EQ(windows(), (std::vector<Entry>{answered}));
    EXPECT_EQ(err.text(), "Erreur à l'ouverture du fichier!\n");
}

// Cancelling the save window asked for by the question leaves the console open.
TEST_F(AskWindow, CancellingTheNameKeepsTheConsole) {
    change();
    askBeforeClosing();
    onClickQuestion(press(saveX, answerY));
    windows.clear();
    onKeyPressedInputFile(key(sf::Keyboard::Escape));
    EXPECT_EQ(windows(), (std::vector<Entry>{closesFile}));
    showFileWindow(true);
    type("later\r");
    EXPECT_EQ(std::count(windows().begin(), windows().end(), closesConsole), 0);
}

// Each offered answer's tip names it, and its key where it has one; an
// answer not offered has none.
TEST_F(AskWindow, EachOfferedAnswerHasItsTip) {
    EXPECT_EQ(questionTipAt(saveX, answerY), "") << "nothing asked";
    change();
    askBeforeClosing();
    EXPECT_EQ(questionTipAt(saveX, answerY), "Enregistrer (Entrée)");
    EXPECT_EQ(questionTipAt(discardX, answerY), "Ne pas enregistrer");
    EXPECT_EQ(questionTipAt(cancelX, answerY), "Annuler (Échap)");
    EXPECT_EQ(questionTipAt(saveX, 10), "") << "over the text";
    forgetQuestion();
    askBeforeOverwriting("other");
    EXPECT_EQ(questionTipAt(saveX, answerY), "Écraser (Entrée)");
    EXPECT_EQ(questionTipAt(discardX, answerY), "") << "not offered";
}

} // namespace
