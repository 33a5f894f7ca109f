// The programs laid out as `cmake --install` lays them out, under a prefix
// with blanks: started without arguments, they find their data in
// PREFIX/share/orvilo, and the console starts its companions from PREFIX/bin.

#include "tests/e2e/installed_tree.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* mainTitle = "Vue de dessus";
constexpr const char* editorTitle = "Espace";

class InstalledTree : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.ok());
        layOutInstalled(prefix);
        // Aimed nowhere: this test hears nothing.
        std::ofstream(data + "/preferences.spc") << "DAW=2\ndestination=127.0.0.1\nportD=9\n";
    }
    std::size_t count(const char* title) { return screen.windows(title).size(); }
    bool waitCount(const char* title, std::size_t n) {
        for (int i = 0; i < 300 && count(title) != n; ++i)
            std::this_thread::sleep_for(50ms);
        return count(title) == n;
    }
    Desktop screen;
    Installation inst; // for its private home and its clean-up
    const std::string prefix = inst.root() + "/my prefix";
    const std::string data = prefix + "/share/orvilo";
};

TEST_F(InstalledTree, StartedBareTheConsoleFindsItsDataAndStartsItsCompanionsFromThere) {
    const std::vector<std::string> env{"HOME=" + inst.home()};
    Program console(prefix + "/bin/orvilo", {}, "/", env);
    const auto main = screen.findWindow(mainTitle, console.pid());
    ASSERT_TRUE(main) << console.err();
    screen.move(*main, 0, 0);
    ASSERT_TRUE(console.waitLine(" e.size.width: 810 e.size.height: 846"));

    screen.click(*main, 648, 15); // the editor's icon
    EXPECT_TRUE(console.waitLine(" dest: " + prefix + "/bin/quenlay " + data + " " + inst.home()));
    ASSERT_TRUE(waitCount(editorTitle, 1)) << console.err();
    screen.click(*main, 121, 16); // one more console
    ASSERT_TRUE(waitCount(mainTitle, 2)) << console.err();

    for (const char* title : {editorTitle, mainTitle})
        for (const Window w : screen.windows(title))
            screen.close(w);
    EXPECT_TRUE(waitCount(editorTitle, 0));
    EXPECT_TRUE(waitCount(mainTitle, 0));
}

// The install directory is the system's: the preferences confirmed in the
// window go to the user's own folder, and are read from there next time.
TEST_F(InstalledTree, ConfirmedPreferencesGoToTheUsersConfigFolder) {
    const std::string config = inst.home() + "/.config";
    const std::vector<std::string> env{"HOME=" + inst.home(), "XDG_CONFIG_HOME=" + config};
    Program console(prefix + "/bin/orvilo", {}, "/", env);
    const auto main = screen.findWindow(mainTitle, console.pid());
    ASSERT_TRUE(main) << console.err();
    screen.move(*main, 0, 0);
    ASSERT_TRUE(console.waitLine(" e.size.width: 810 e.size.height: 846"));
    screen.click(*main, 22, 16); // preferences
    const auto prefs = screen.findWindow("Vue 3D", console.pid());
    ASSERT_TRUE(prefs);
    // A window manager may still be placing it.
    std::this_thread::sleep_for(500ms);
    screen.click(*prefs, 443, 150); // OK
    const std::string user = config + "/orvilo/preferences.spc";
    EXPECT_TRUE(console.waitLine("write préférences: " + user)) << console.err();
    std::ifstream written(user);
    const std::string text((std::istreambuf_iterator<char>(written)), {});
    EXPECT_EQ(text, "DAW=2\ndestination=127.0.0.1\nportD=9\ntrack=0\n");
    screen.close(*main);
    EXPECT_EQ(console.waitExit(), 0);
}

} // namespace
