/*
 * Checks the console's secondary windows through their global window objects. One test opens four
 * of them by their own functions and measures them, one goes through the ConsoleWindow names, and
 * one checks that the consoleWindows table has one entry for each name. The first two reset the
 * model and set the settings before opening anything; the table test opens no window.
 */
#include "common/room_window.h"
#include "common/ui.h"
#include "console/drawables.h"
#include "console/file_window.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/input_window.h"
#include "console/param_window.h"
#include "console/select_grp_window.h"
#include "console/window_set.h"
#include "tests/support/window_names.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// Opening a window that is already open re-creates it at its initial size.
TEST(SecondaryWindows, OpenAtTheirSizeAndReopenResetsTheSize) {
    resetConsoleModel();
    settings = contextSettings3D();
    struct Case {
        const char* name;
        // A reference to the global window itself, because open acts on that object and an
        // sf::RenderWindow cannot be copied.
        sf::RenderWindow& window;
        std::function<void()> open;
        sf::Vector2u size;
    };
    const Case cases[] = {
        {"input", winInput, openInput, {150, 94}},
        {"file", winInputFile, openInputFile, {208, 58}},
        {"group", winSelectGrp, openSelectGrp, {473, 128}},
        {"preferences", winParam, openParam, {500, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(c.window.isOpen());
        EXPECT_EQ(c.window.getSize(), c.size);
        // 300 by 300 is none of the initial sizes, so a reopening that kept the window's size
        // would show.
        c.window.setSize({300, 300});
        c.open();
        EXPECT_EQ(c.window.getSize(), c.size);
        c.window.close();
    }
}

// Handlers open and close windows by name: each name reaches its own window.
TEST(WindowSet, EachNameOpensAndClosesItsOwnWindow) {
    resetConsoleModel();
    settings = contextSettings3D();
    const NamedWindow<ConsoleWindow> cases[] = {
        {ConsoleWindow::Input, winInput},         {ConsoleWindow::InputFile, winInputFile},
        {ConsoleWindow::SelectGrp, winSelectGrp}, {ConsoleWindow::Param, winParam},
        {ConsoleWindow::View3D, win3D},           {ConsoleWindow::Question, winQuestion},
    };
    expectEachNameOpensAndClosesItsOwn(cases);
}

TEST(WindowSet, TheLoopsTableHoldsEveryWindowOnce) {
    // Counts on the enum values running from 0 to consoleWindowCount - 1. A missing window would
    // count 0, a doubled one 2.
    for (int w = 0; w < static_cast<int>(consoleWindowCount); ++w) {
        const auto named = [w](const ConsoleWindowEntry& e) {
            return e.id == static_cast<ConsoleWindow>(w);
        };
        EXPECT_EQ(std::count_if(consoleWindows.begin(), consoleWindows.end(), named), 1) << w;
    }
    // Opening the main window does nothing: it exists from start-up.
    for (const ConsoleWindowEntry& e : consoleWindows)
        EXPECT_EQ(e.open == nullptr, e.id == ConsoleWindow::Main) << static_cast<int>(e.id);
}
