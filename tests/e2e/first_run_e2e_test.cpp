// Installed programs on a first run: the home directory holds nothing yet,
// and whichever program saves first makes the folders its file goes to.

#include "tests/e2e/editor_session.h"
#include "tests/e2e/installed_tree.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

bool nearWhite(const Rgb& c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
// Blue is not looked at. Red must pass green by more than 60, so white text (255, 255, 255) never
// counts here, and no pixel can pass both tests.
bool refused(const Rgb& c) {
    return c.r > 150 && c.r > c.g + 60;
}

class FirstRun : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.ok());
        // Must come before the preferences are written: it makes the share folder and copies the
        // shipped file there, which the stream below then replaces.
        layOutInstalled(prefix);
        // Aimed nowhere: the DAW's port is another test's.
        std::ofstream(prefix + "/share/orvilo/preferences.spc")
            << "DAW=2\ndestination=127.0.0.1\nportD=9\ntrack=0\n";
        fs::create_directory(home);
    }
    // Both variables point into the empty home, so that a configuration folder set for whoever
    // runs the tests is not the one used.
    std::unique_ptr<Program> startBare(const char* program) {
        return std::make_unique<Program>(
            prefix + "/bin/" + program, std::vector<std::string>{}, "/",
            std::vector<std::string>{"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config"});
    }
    Desktop screen;
    TempDir root{"orvilo-first-run"};
    // Both paths are built from root, which therefore has to be declared before them.
    const std::string prefix = root / "usr", home = root / "home";
};

TEST_F(FirstRun, TheConsoleSavesAScene) {
    const auto console = startBare("orvilo");
    const auto main = screen.findWindow("Vue de dessus", console->pid());
    ASSERT_TRUE(main) << console->err();
    screen.move(*main, 0, 0);
    ASSERT_TRUE(console->waitLine(" e.size.width: 810 e.size.height: 846"));

    screen.click(*main, 88, 14); // the floppy icon
    const auto save = screen.findWindow("Save File", console->pid());
    ASSERT_TRUE(save) << console->err();
    screen.settle(*save);
    screen.type(*save, "first\r");
    ASSERT_TRUE(console->waitLine(" save space first"));
    // The trace line does not prove that the file is on disk yet, hence the wait.
    EXPECT_TRUE(waitFor([&] { return fs::exists(home + "/orvilo/first.obj"); })) << console->err();
    // Said in the colour of what was done, over the foot of the views.
    EXPECT_TRUE(waitFor([&] {
        // The strip covers y 816 to 841 of the 846 pixel high window. The message passes with more
        // than 30 light pixels and not one in the colour of a refusal.
        return countPixels(screen, *main, 10, 846 - 30, 300, 26, nearWhite) > 30 &&
               countPixels(screen, *main, 10, 846 - 30, 300, 26, refused) == 0;
    }));
    EXPECT_EQ(console->err().find("Erreur"), std::string::npos) << console->err();
}

TEST_F(FirstRun, TheEditorSavesALayoutAndWritesItsPlugInSource) {
    const auto editor = startBare("quenlay");
    const auto w = screen.findWindow(editorTitle, editor->pid());
    ASSERT_TRUE(w) << editor->err();
    screen.move(*w, 0, 0);
    // Clicks wait until the background is drawn, as this test starts the editor without EditorRun.
    ASSERT_EQ(screen.waitPixel(*w, 1040, 10, editorBackground), editorBackground);
    firstPlane(screen, *editor, *w);
    leftClick(screen, *editor, *w, 800, 200);

    const std::string dsp = home + "/orvilo/DSP/";
    saveAs(screen, *editor, *w, dsp, "salle");
    // Checked without waiting: saveAs returns once the .html exists, so this counts on the .spc
    // and .json being written before it.
    EXPECT_TRUE(fs::exists(dsp + "salle.spc"));
    EXPECT_TRUE(fs::exists(dsp + "salle.json"));
    EXPECT_TRUE(waitFor([&] {
        return countPixels(screen, *w, 540, 750, 210, 92, nearWhite) > 60 &&
               countPixels(screen, *w, 540, 750, 210, 92, refused) == 0;
    }));

    fs::remove_all(home + "/orvilo"); // gone since: the plug-in's source makes them again
    // The name typed for the save is still in its box, so the source is expected as salle.dsp.
    leftClick(screen, *editor, *w, faustX, buttonsY);
    EXPECT_TRUE(waitFor([&] { return fs::exists(dsp + "salle.dsp"); })) << editor->err();
}

} // namespace
