#include "tests/support/room_projection.h"
#include "testsupport/harness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

constexpr const char* title3D = "Vue 3D";
const Rgb room{6, 12, 27};
const Rgb rotationArrow{242, 194, 48};    // the rotation image's arrows
const Rgb translationArrow{92, 200, 240}; // the axes image's arrows
// Pixels on the shafts of the overlays' arrows, in 3D-window pixels.
constexpr int elevationUpX = 53, elevationUpY = 642;
constexpr int translateDownX = 53, translateDownY = 770;

// Where the 3D window is put: beside the programs' main windows.
constexpr int window3DLeft = 1100;

int differing(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += !(a[i] == b[i]);
    return n;
}

// The one 3D window once it is another than `previous`: a window opened again
// is a new one.
std::optional<Window> fresh3D(Desktop& screen, Window previous) {
    for (int i = 0; i < 200; ++i) {
        const auto found = screen.windows(title3D);
        if (found.size() == 1 && found[0] != previous) {
            std::this_thread::sleep_for(300ms); // an old one would be gone by now
            if (screen.windows(title3D) == found) {
                screen.settle(found[0]);
                return found[0];
            }
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

bool traced(Program& p, const std::string& prefix) {
    const auto& lines = p.out();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

class Console3D : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.ok()) << "no display";
        // No DAW: nothing is sent.
        inst.writePreferences("DAW=2\ndestination=127.0.0.1\nportD=9\ntrack=0\n");
        console = std::make_unique<Program>(inst.install() + "/orvilo",
                                            std::vector<std::string>{inst.install(), inst.home()});
        ASSERT_TRUE(console->waitLine(" objetCreate 1")) << console->err();
        const auto found = screen.findWindow("Vue de dessus", console->pid());
        ASSERT_TRUE(found);
        main = *found;
        screen.move(main, 0, 0);
    }
    void TearDown() override {
        if (console) {
            screen.close(main);
            EXPECT_EQ(console->waitExit(), 0) << console->err();
        }
    }
    // The 3D icon of the tool bar; the window it opens, beside the main one.
    std::optional<Window> open3D() {
        screen.click(main, 712, 16);
        const auto w = screen.findWindow(title3D, console->pid());
        if (!w) return w;
        screen.settle(*w); // the console places it once it is set up
        screen.move(*w, window3DLeft, 0);
        return w;
    }
    std::vector<Rgb> picture(Window w) { return screen.pixels(w, 0, 0, 800, 800); }

    Desktop screen;
    Installation inst;
    std::unique_ptr<Program> console;
    Window main = 0;
};

TEST_F(Console3D, TheToolBarIconOpensTheRoomWithTheMarkerAndTheOverlays) {
    const auto w = open3D();
    ASSERT_TRUE(w) << console->err();
    EXPECT_EQ(screen.size(*w), (std::pair<int, int>{800, 800}));
    // The room colour around the walls.
    for (const auto& [x, y] : {std::pair{3, 3}, {796, 3}, {3, 796}, {796, 796}, {400, 3}})
        EXPECT_EQ(screen.waitPixel(*w, x, y, room), room) << x << "," << y;
    // The overlays at (18, 620) and (18, 710).
    EXPECT_EQ(screen.waitPixel(*w, elevationUpX, elevationUpY, rotationArrow), rotationArrow);
    EXPECT_EQ(screen.waitPixel(*w, translateDownX, translateDownY, translationArrow),
              translationArrow);
    // The default object's sphere (group 0: red disc, white ring) at the
    // projected centre lies inside the marker cube, drawn over it at half
    // opacity: it shows as bright red-heavy pixels that the cube's faces alone
    // do not make.
    const auto [cx, cy] = roomToPixelAtStart(-0.16, -0.01, 0);
    const auto area = screen.pixels(*w, cx - 10, cy - 10, 21, 21);
    const int reddish = static_cast<int>(std::count_if(
        area.begin(), area.end(), [](Rgb c) { return c.r >= 150 && c.r >= c.g + 40; }));
    EXPECT_GE(reddish, 8) << "bright pixels near the centre";
    const Rgb wall = screen.pixel(*w, cx - 40, cy - 40);
    EXPECT_LT(wall.r, 60);
}

TEST_F(Console3D, ADragInsideTheWindowTurnsTheViewAndIsTraced) {
    const auto w = open3D();
    ASSERT_TRUE(w) << console->err();
    ASSERT_EQ(screen.waitPixel(*w, 3, 3, room), room);
    std::this_thread::sleep_for(300ms);
    const auto before = picture(*w);
    screen.press(*w, 400, 400);
    for (int i = 1; i <= 30; ++i) {
        screen.pointer(*w, 400 - 4 * i, 400 - 2 * i);
        std::this_thread::sleep_for(15ms);
    }
    screen.release();
    EXPECT_TRUE(console->waitLine("Window 3D mouse x: 280"));
    EXPECT_TRUE(console->waitLine("mouse y: 340"));
    std::this_thread::sleep_for(300ms);
    EXPECT_GT(differing(before, picture(*w)), 5000);
}

TEST_F(Console3D, HoldingAnElevationArrowTurnsTheViewOnlyWithTheFocus) {
    const auto w = open3D();
    ASSERT_TRUE(w) << console->err();
    ASSERT_EQ(screen.waitPixel(*w, 3, 3, room), room);
    // Another window has the focus: nothing turns, nothing is traced. The
    // button goes down in that window (on the divider strip, where a press
    // does nothing) and is held onto the arrow: under a window manager a
    // press in the 3D window itself would give it the focus, as users expect.
    screen.focus(main);
    std::this_thread::sleep_for(300ms);
    const auto before = picture(*w);
    screen.press(main, 200, 433);
    screen.pointer(*w, 53, 640);
    std::this_thread::sleep_for(500ms);
    screen.release();
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(traced(*console, "buttonPressed 3D"));
    EXPECT_EQ(differing(before, picture(*w)), 0);

    screen.focus(*w);
    screen.press(*w, 53, 640);
    std::this_thread::sleep_for(500ms);
    screen.release();
    EXPECT_TRUE(console->waitLine("buttonPressed 3D mouse x: 53"));
    EXPECT_TRUE(console->waitLine("mouse y: 640"));
    std::this_thread::sleep_for(300ms);
    EXPECT_GT(differing(before, picture(*w)), 5000);
}

TEST_F(Console3D, ClosingLeavesTheConsoleRunningAndTheIconOpensItAgain) {
    auto w = open3D();
    ASSERT_TRUE(w) << console->err();
    // Clicked again while open: re-created, still one window.
    screen.click(main, 712, 16);
    w = fresh3D(screen, *w);
    ASSERT_TRUE(w);
    screen.move(*w, window3DLeft, 0);
    screen.close(*w);
    for (int i = 0; i < 40 && !screen.windows(title3D).empty(); ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(screen.windows(title3D).empty());
    w = open3D();
    ASSERT_TRUE(w) << console->err();
    EXPECT_EQ(screen.waitPixel(*w, 3, 3, room), room);
}

TEST(Editor3D, TheThreeDButtonOpensTheRoomWithAnyButton) {
    Desktop screen;
    ASSERT_TRUE(screen.ok());
    Installation inst;
    Program editor(inst.install() + "/quenlay", {inst.install(), inst.home()});
    const auto main = screen.findWindow("Espace", editor.pid());
    ASSERT_TRUE(main) << editor.err();
    screen.move(*main, 0, 0);
    Window previous = 0;
    for (int button : {1, 3}) {
        SCOPED_TRACE(button);
        screen.click(*main, 600, 600, button);
        const auto w = fresh3D(screen, previous);
        ASSERT_TRUE(w) << editor.err();
        previous = *w;
        screen.move(*w, window3DLeft, 0);
        EXPECT_EQ(screen.size(*w), (std::pair<int, int>{800, 800}));
        EXPECT_EQ(screen.waitPixel(*w, 3, 3, room), room);
        EXPECT_EQ(screen.waitPixel(*w, elevationUpX, elevationUpY, rotationArrow), rotationArrow);
    }
    // Closing the editor window ends the program with the 3D window open.
    screen.close(*main);
    EXPECT_EQ(editor.waitExit(), 0) << editor.err();
}

} // namespace
