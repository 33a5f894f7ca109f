/*
 * Runs the real console on a screen and follows it from launch to exit: the first object it sends,
 * the markers it draws, the ways it can be started and the cases where it gives up. The fixture
 * supplies the screen and an OSC receiver in the DAW's place. The console runs on its own, so the
 * tests wait for a trace line, a message, a pixel or its exit before they judge it. A press in a
 * view places the object and leaves the scene unsaved, so a test that made one closes through
 * closeDiscarding.
 */
#include "tests/e2e/console_session.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using Console = ConsoleSession;

TEST_F(Console, StartsWithOneObjectSendsItsCentreAndExitsZeroWhenClosed) {
    Installation inst;
    auto console = start(inst);
    ASSERT_TRUE(console->waitLine(" objetCreate 1")) << console->err();
    const auto sent = daw.receive(3);
    ASSERT_EQ(sent.size(), 3u);
    // The arguments are strip, plug-in, parameter and value: parameters 1, 2 and 3 of plug-in 1 on
    // strip 0, all at 0.0 for an object at the centre.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[i].path, "/strip/plugin/parameter");
        EXPECT_EQ(sent[i].types, "iiif");
        EXPECT_EQ(std::get<int>(sent[i].args[0]), 0);
        EXPECT_EQ(std::get<int>(sent[i].args[1]), 1);
        EXPECT_EQ(std::get<int>(sent[i].args[2]), i + 1);
        EXPECT_EQ(std::get<float>(sent[i].args[3]), 0.0f);
    }
    EXPECT_EQ(daw.drain().size(), 3u); // exactly three

    const auto main = screen.findWindow(mainTitle, console->pid());
    ASSERT_TRUE(main);
    EXPECT_EQ(screen.size(*main), (std::pair<int, int>{810, 846}));
    screen.move(*main, 0, 0);
    EXPECT_EQ(screen.waitPixel(*main, 5, 14, barColour), barColour);
    screen.close(*main);
    EXPECT_EQ(console->waitExit(), 0) << console->err();
}

TEST_F(Console, LeftClicksInTheMainWindowAreTraced) {
    Installation inst;
    auto console = start(inst);
    const auto main = mainWindow(*console);
    ASSERT_TRUE(main) << console->err();
    screen.click(*main, 300, 500);
    EXPECT_TRUE(console->waitLine(" Palette the left button was pressed"));
    EXPECT_TRUE(console->waitLine("mouse x: 300"));
    EXPECT_TRUE(console->waitLine("mouse y: 500"));
    EXPECT_EQ(closeDiscarding(*console, *main), 0); // the press placed the object
}

TEST_F(Console, ShowsTheDefaultObjectRingedInTheFlatViews) {
    Installation inst;
    auto console = start(inst);
    const auto main = mainWindow(*console);
    ASSERT_TRUE(main) << console->err();
    const Rgb group0 = group0Colour;
    const Rgb white{255, 255, 255};
    // The window system reports the window's size once it is mapped: the
    // views are laid out again for it, the menu bar spanning the whole width.
    ASSERT_TRUE(console->waitLine(" e.size.width: 810 e.size.height: 846"));
    // At x 805 the bar's colour shows that the final layout is drawn. The marker pixels below are
    // read once, without waiting, and rely on this.
    EXPECT_EQ(screen.waitPixel(*main, 805, 14, barColour), barColour);
    // The same object in three views, 410 pixels apart: 200 + 410 = 610 across and 230 + 410 = 640
    // down.
    for (const auto& [x, y] : {std::pair{200, 230}, std::pair{610, 230}, std::pair{200, 640}}) {
        SCOPED_TRACE(testing::Message() << "marker at " << x << "," << y);
        EXPECT_EQ(screen.pixel(*main, x, y), group0);
        // The ring lies just outside the 24-pixel marker, all round.
        EXPECT_EQ(screen.pixel(*main, x + 12, y), white);
        // An even width has no middle pixel, hence 12 on one side and 13 on the other: around x
        // 200 the marker covers 188 to 211, and the ring shows at 187 and 212.
        EXPECT_EQ(screen.pixel(*main, x - 13, y), white);
        EXPECT_EQ(screen.pixel(*main, x, y + 12), white);
        EXPECT_EQ(screen.pixel(*main, x, y - 13), white);
    }
    screen.close(*main);
    EXPECT_EQ(console->waitExit(), 0);
}

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test.
class ConsoleMissingAsset : public Console, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConsoleMissingAsset, ExitsOneAndLoadsNothingAfterIt) {
    Installation inst(GetParam());
    auto console = start(inst);
    EXPECT_EQ(console->waitExit(), 1);
    for (const std::string& line : console->out())
        EXPECT_NE(line, " objetCreate 1");
    EXPECT_TRUE(daw.drain().empty()); // the first object comes after every asset
}

INSTANTIATE_TEST_SUITE_P(Files, ConsoleMissingAsset,
                         ::testing::Values("g7002.png", "teteDos.png", "trash2.png",
                                           "repere2d72.png", "objetColor.png", "Arial.ttf"));

TEST_F(Console, RelativeDirectoriesWork) {
    Installation inst;
    inst.writePreferences(preferences());
    // The third argument is the working directory, from which "inst" and "home" are resolved.
    Program console(inst.install() + "/orvilo", {"inst", "home"}, inst.root());
    EXPECT_TRUE(console.waitLine(" objetCreate 1")) << console.err();
    EXPECT_EQ(daw.receive(3).size(), 3u); // it found its preferences too
    const auto main = screen.findWindow(mainTitle, console.pid());
    ASSERT_TRUE(main);
    screen.close(*main);
    EXPECT_EQ(console.waitExit(), 0);
}

// One directory alone is refused; none at all starts an installed console
// (installed_e2e_test.cpp).
TEST_F(Console, ShortCommandLinesAreRefused) {
    Program console(buildInstall() + "/orvilo", {"/tmp"});
    // A wrong command line exits with 2, apart from the 1 of a failed start, and the usage goes to
    // the error output only.
    EXPECT_EQ(console.waitExit(), 2);
    EXPECT_NE(console.err().find("usage: "), std::string::npos) << console.err();
    EXPECT_TRUE(console.out().empty());
}

TEST_F(Console, TheLauncherStartsAnotherConsoleOnItsOwnFolder) {
    Installation inst;
    inst.writePreferences(preferences());
    Program launcher("/bin/sh", {inst.install() + "/multiOrvilo.sh"}, "/", {"HOME=" + inst.home()});
    EXPECT_EQ(launcher.waitExit(), 0);
    // The new console reads the preferences of the launcher's folder: it
    // sends its first object to this test's port.
    EXPECT_EQ(daw.receive(3).size(), 3u);
    // The launcher has ended and the console is a process this test has no handle on: its window
    // is found by title alone, and its end is seen by the window going away, within 100 times 50
    // ms, about 5 s.
    const auto main = screen.findWindow(mainTitle);
    ASSERT_TRUE(main);
    screen.close(*main);
    for (int i = 0; i < 100 && !screen.windows(mainTitle).empty(); ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(screen.windows(mainTitle).empty());
}

} // namespace
