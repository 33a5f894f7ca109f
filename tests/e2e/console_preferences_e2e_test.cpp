// The preferences window refuses what the console could not send to: a host
// with a blank, a port outside 1 to 65535; the previous value stays and the
// window says why, in red.

#include "tests/e2e/console_session.h"

#include <fstream>
#include <iterator>
#include <thread>

namespace {

using namespace std::chrono_literals;

class ConsolePreferences : public ConsoleSession {};

constexpr const char* paramTitle = "Vue 3D"; // the preferences window's own title

// Where the window writes why a key was refused.
bool saysWhy(Desktop& screen, Window prefs) {
    for (int i = 0; i < 100; ++i) {
        for (const Rgb& c : screen.pixels(prefs, 16, 140, 300, 20))
            if (c.r > 180 && c.g < 130 && c.b < 120) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

TEST_F(ConsolePreferences, ABlankInTheHostAndAPortAbove65535AreRefusedAndSaid) {
    Installation inst;
    auto console = start(inst);
    const auto main = readyWindow(*console);
    ASSERT_TRUE(main) << console->err();
    screen.click(*main, 22, 16); // preferences
    const auto prefs = screen.findWindow(paramTitle, console->pid());
    ASSERT_TRUE(prefs) << console->err();
    screen.settle(*prefs);

    screen.click(*prefs, 300, 100); // the host
    screen.type(*prefs, "da ");
    EXPECT_TRUE(saysWhy(screen, *prefs));
    screen.type(*prefs, "w");
    screen.click(*prefs, 440, 100); // the port
    screen.type(*prefs, "99999");
    EXPECT_TRUE(saysWhy(screen, *prefs));
    screen.click(*prefs, 443, 150); // OK
    const std::string file = inst.install() + "/preferences.spc";
    ASSERT_TRUE(console->waitLine("write préférences: " + file)) << console->err();
    std::ifstream written(file);
    const std::string text((std::istreambuf_iterator<char>(written)), {});
    EXPECT_EQ(text, "DAW=0\ndestination=daw\nportD=9999\ntrack=0\n");
    EXPECT_EQ(closeDiscarding(*console, *main), 0);
}

} // namespace
