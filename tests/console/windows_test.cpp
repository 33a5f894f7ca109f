#include "common/ui.h"
#include "console/drawables.h"
#include "console/file_window.h"
#include "console/globals.h"
#include "console/input_window.h"
#include "console/param_window.h"
#include "console/select_grp_window.h"

#include <functional>
#include <gtest/gtest.h>

// Opening a window that is already open re-creates it at its initial size.
TEST(SecondaryWindows, OpenAtTheirSizeAndReopenResetsTheSize) {
    resetConsoleModel();
    settings = contextSettings3D();
    struct Case {
        const char* name;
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
        c.window.setSize({300, 300});
        c.open();
        EXPECT_EQ(c.window.getSize(), c.size);
        c.window.close();
    }
}
