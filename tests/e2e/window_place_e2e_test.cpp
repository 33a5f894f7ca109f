// Where the programs' windows show on a common 1920 x 1080 screen: each once,
// wholly on the screen, where it stays; and a window destroyed by another
// client is survived.

#include "tests/e2e/editor_session.h"
#include "tests/support/private_display.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

constexpr int screenWidth = 1920, screenHeight = 1080;
constexpr const char* mainTitle = "Vue de dessus";
constexpr const char* title3D = "Vue 3D";
constexpr const char* questionTitle = "Question";
const Rgb room{6, 12, 27}; // the 3D window's background

// In the console's main window once its views follow the window's size.
const std::pair<int, int> defaultMarker{200, 230}, view3DIcon{712, 16}, preferencesIcon{22, 16},
    floppyIcon{88, 14};
const std::pair<int, int> swatch{100, 60};        // in the input window
const std::pair<int, int> discardAnswer{226, 85}; // in the question window
constexpr int editor3DX = 600, editor3DY = 600;   // a click there opens the editor's 3D window

std::string describe(const MapWatch::Shown& s) {
    std::ostringstream text;
    text << '"' << s.title << "\" shown at " << s.atMap[0] << "," << s.atMap[1] << " size "
         << s.atMap[2] << "x" << s.atMap[3] << ", moved after " << s.movesAfter.size()
         << " time(s)";
    for (const auto& [x, y] : s.movesAfter)
        text << " to " << x << "," << y;
    return text.str();
}

class Placement : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(display.ok());
        ASSERT_TRUE(screen.ok()) << "no display";
        ASSERT_EQ(screen.screenSize(), (std::pair<int, int>{screenWidth, screenHeight}));
    }

    // Every window shown so far: wholly on the screen as it showed, never
    // moved since. `titles` must each have shown.
    void expectShownOnceOnTheScreen(const std::vector<std::string>& titles) {
        const auto shown = watch.shown();
        for (const std::string& title : titles)
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                    [&](const MapWatch::Shown& s) { return s.title == title; }))
                << title << " never showed";
        for (const MapWatch::Shown& s : shown) {
            const auto [x, y, width, height] = s.atMap;
            EXPECT_TRUE(x >= 0 && y >= 0 && x + width <= screenWidth && y + height <= screenHeight)
                << describe(s);
            EXPECT_TRUE(s.movesAfter.empty()) << describe(s);
        }
    }
    std::optional<Window> window(const std::string& title, pid_t pid) {
        const auto w = screen.findWindow(title, pid);
        if (w) {
            screen.settle(*w);
            watch.shown(); // its title read while it is there
        }
        return w;
    }
    bool gone(const std::string& title) {
        return waitFor([&] { return screen.windows(title).empty(); });
    }
    std::unique_ptr<Program> startConsole() {
        // No DAW: nothing is sent.
        inst.writePreferences("DAW=2\ndestination=127.0.0.1\nportD=9\ntrack=0\n");
        return std::make_unique<Program>(inst.install() + "/orvilo",
                                         std::vector<std::string>{inst.install(), inst.home()});
    }

    PrivateDisplay display{screenWidth, screenHeight};
    Desktop screen; // on that display, as what follows
    MapWatch watch;
    Installation inst;
};

TEST_F(Placement, EveryWindowOfTheEditorShowsOnceWhollyOnTheScreen) {
    Program editor(inst.install() + "/quenlay", {inst.install(), inst.home()});
    const auto main = window(editorTitle, editor.pid());
    ASSERT_TRUE(main) << editor.err();
    ASSERT_EQ(screen.waitPixel(*main, 1040, 10, editorBackground), editorBackground);

    screen.click(*main, editor3DX, editor3DY);
    const auto view = window(title3D, editor.pid());
    ASSERT_TRUE(view) << editor.err();
    screen.close(*view);
    ASSERT_TRUE(gone(title3D));

    // A speaker placed: closing asks first.
    firstPlane(screen, editor, *main);
    leftClick(screen, editor, *main, 800, 200);
    screen.close(*main);
    const auto question = window(questionTitle, editor.pid());
    ASSERT_TRUE(question) << editor.err();
    expectShownOnceOnTheScreen({editorTitle, title3D, questionTitle});
    screen.click(*question, discardAnswer.first, discardAnswer.second);
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();
}

TEST_F(Placement, EveryWindowOfTheConsoleShowsOnceWhollyOnTheScreen) {
    const auto console = startConsole();
    ASSERT_TRUE(console->waitLine(" objetCreate 1")) << console->err();
    const auto main = window(mainTitle, console->pid());
    ASSERT_TRUE(main) << console->err();
    ASSERT_TRUE(console->waitLine(" e.size.width: 810 e.size.height: 846"));

    screen.click(*main, defaultMarker.first, defaultMarker.second, 3);
    const auto input = window("Input", console->pid());
    ASSERT_TRUE(input) << console->err();
    screen.click(*input, swatch.first, swatch.second);
    const auto palette = window("Groupe", console->pid());
    ASSERT_TRUE(palette) << console->err();
    screen.close(*palette);
    screen.close(*input);

    screen.click(*main, view3DIcon.first, view3DIcon.second);
    const auto view = window(title3D, console->pid());
    ASSERT_TRUE(view) << console->err();
    screen.close(*view);
    ASSERT_TRUE(gone(title3D));

    screen.click(*main, preferencesIcon.first, preferencesIcon.second);
    const auto preferences = window(title3D, console->pid());
    ASSERT_TRUE(preferences) << console->err();
    screen.close(*preferences);
    ASSERT_TRUE(gone(title3D));

    screen.click(*main, floppyIcon.first, floppyIcon.second);
    const auto save = window("Save File", console->pid());
    ASSERT_TRUE(save) << console->err();
    screen.close(*save);

    // An object moved: closing asks first.
    screen.key(*main, "KP_2");
    screen.close(*main);
    const auto question = window(questionTitle, console->pid());
    ASSERT_TRUE(question) << console->err();
    expectShownOnceOnTheScreen({mainTitle, "Input", "Groupe", title3D, "Save File", questionTitle});
    screen.click(*question, discardAnswer.first, discardAnswer.second);
    EXPECT_EQ(console->waitExit(), 0) << console->err();
}

// The user moves the window the moment it shows, while the program is still
// starting: it stays there.
TEST_F(Placement, AWindowMovedByTheUserStaysWhereTheUserPutIt) {
    const auto console = startConsole();
    std::optional<Window> main;
    ASSERT_TRUE(waitFor([&] {
        const auto found = screen.windows(mainTitle);
        if (!found.empty()) main = found.front();
        return main.has_value();
    }));
    screen.move(*main, 0, 0);
    const auto placed = screen.position(*main);
    ASSERT_TRUE(console->waitLine(" objetCreate 1")) << console->err();
    screen.settle(*main);
    EXPECT_EQ(screen.position(*main), placed);
    for (const MapWatch::Shown& s : watch.shown())
        EXPECT_LE(s.movesAfter.size(), 1u) << "only the user's move: " << describe(s);
    screen.close(*main);
    EXPECT_EQ(console->waitExit(), 0) << console->err();
}

// As xkill's or a window manager's XDestroyWindow does; killing the client
// instead would take the program's whole connection with it.
class Destroyed3D : public Placement {
  protected:
    // The program still answers: its main window redraws what a move
    // uncovered, and the 3D window opens again (a new one) and draws.
    void expectAlive(Program& program, Window main, Window destroyed, std::pair<int, int> open3DAt,
                     Rgb mainPixel, std::pair<int, int> pixelAt) {
        EXPECT_FALSE(program.waitExit(1s)) << program.err();
        screen.move(main, 40, 40);
        EXPECT_EQ(screen.waitPixel(main, pixelAt.first, pixelAt.second, mainPixel), mainPixel);
        screen.click(main, open3DAt.first, open3DAt.second);
        std::optional<Window> again;
        ASSERT_TRUE(waitFor([&] {
            const auto found = screen.windows(title3D);
            if (found.size() == 1 && found[0] != destroyed) again = found[0];
            return again.has_value();
        })) << program.err();
        screen.settle(*again);
        EXPECT_EQ(screen.waitPixel(*again, 3, 3, room), room);
    }
};

TEST_F(Destroyed3D, TheEditorSurvivesItsDestroyed3DWindow) {
    Program editor(inst.install() + "/quenlay", {inst.install(), inst.home()});
    const auto main = window(editorTitle, editor.pid());
    ASSERT_TRUE(main) << editor.err();
    ASSERT_EQ(screen.waitPixel(*main, 1040, 10, editorBackground), editorBackground);
    screen.click(*main, editor3DX, editor3DY);
    const auto view = window(title3D, editor.pid());
    ASSERT_TRUE(view) << editor.err();
    ASSERT_EQ(screen.waitPixel(*view, 3, 3, room), room);

    screen.destroy(*view);
    expectAlive(editor, *main, *view, {editor3DX, editor3DY}, editorBackground, {1040, 10});
    screen.close(*main);
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();
}

TEST_F(Destroyed3D, TheConsoleSurvivesItsDestroyed3DWindow) {
    const auto console = startConsole();
    ASSERT_TRUE(console->waitLine(" objetCreate 1")) << console->err();
    const auto main = window(mainTitle, console->pid());
    ASSERT_TRUE(main) << console->err();
    screen.click(*main, view3DIcon.first, view3DIcon.second);
    const auto view = window(title3D, console->pid());
    ASSERT_TRUE(view) << console->err();
    ASSERT_EQ(screen.waitPixel(*view, 3, 3, room), room);
    const Rgb bar = screen.pixel(*main, 400, 40);

    screen.destroy(*view);
    expectAlive(*console, *main, *view, view3DIcon, bar, {400, 40});
    screen.close(*main);
    EXPECT_EQ(console->waitExit(), 0) << console->err();
}

} // namespace
