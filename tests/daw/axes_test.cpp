// Up is up from the console's picture to the sound: an object moved with real
// input towards an end of an axis in the console's views, its sent position
// applied to the real plug-in, plays loudest on the speaker the editor draws
// at that end.

#include "tests/daw/layouts.h"
#include "tests/daw/plugin_tools.h"
#include "tests/e2e/console_session.h"

#include <algorithm>
#include <thread>

namespace {

// The default object's markers once the views follow the mapped window.
constexpr int topX = 200, topY = 230;     // top view: z across, x downward
constexpr int rightX = 610, rightY = 230; // right view: z across, y downward
constexpr int reach = 180;                // pixels: about 0.9 of the room

struct AxisCase {
    const char* end;
    int x0, y0, dx, dy;  // a drag in one of the console's views
    std::size_t speaker; // the axes layout's output, from 0, at that end
};

const AxisCase axisCases[] = {
    {"front", topX, topY, reach, 0, 0}, // right in the top view: the editor's plan right
    {"back", topX, topY, -reach, 0, 1},
    {"right", topX, topY, 0, reach, 2}, // down in the top view: the plan's bottom
    {"left", topX, topY, 0, -reach, 3},
    {"above", rightX, rightY, 0, -reach, 4}, // up in the right view: the upper plane
    {"below", rightX, rightY, 0, reach, 5},
};

void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.end;
}

class AxisEnds : public ConsoleSession, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisEnds, AnObjectDrawnTowardsASpeakerIsLoudestOnIt) {
    const AxisCase& c = GetParam();
    std::string why;
    const auto plugin = sharedPlugin(axesLayout.name, axesLayout.table, why);
    ASSERT_TRUE(plugin) << why;

    Installation inst;
    auto console = start(inst);
    const auto main = readyWindow(*console);
    ASSERT_TRUE(main) << console->err();
    constexpr int steps = 9;
    screen.press(*main, c.x0, c.y0);
    for (int i = 1; i <= steps; ++i) {
        screen.pointer(*main, c.x0 + c.dx * i / steps, c.y0 + c.dy * i / steps);
        std::this_thread::sleep_for(20ms);
    }
    screen.release();
    const auto sent = sentObjects(heard(3 * steps));
    ASSERT_FALSE(sent.empty());
    const Sent& at = sent.back();

    const auto dB = renderLevels(*plugin, at.x, at.y, at.z, why);
    ASSERT_TRUE(dB) << why;
    const auto loudest =
        static_cast<std::size_t>(std::max_element(dB->begin(), dB->end()) - dB->begin());
    EXPECT_EQ(loudest, c.speaker) << c.end << ": sent x " << at.x << " y " << at.y << " z " << at.z;
}

INSTANTIATE_TEST_SUITE_P(Axes, AxisEnds, ::testing::ValuesIn(axisCases),
                         [](const auto& info) { return std::string(info.param.end); });

} // namespace
