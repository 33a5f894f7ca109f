/*
 * Checks how a click in the group palette becomes a group number and what the click then changes.
 * paletteGroup is tried directly at cell edges and outside the grid, while the other tests send
 * press events through onClickSelectGrp. They read the result from the shared tabEntree and
 * defautGroupe, and from a log of window changes that shows whether the palette was closed.
 */
#include "console/select_grp_window.h"

#include "tests/support/console_fixture.h"
#include "tests/support/events.h"
#include "tests/support/window_log.h"

#include <optional>

namespace {

// Cells of 59 x 32, group c + 8 r; the last pixel column and anything a
// larger window adds lie off the grid.
TEST(Palette, CellsGiveTheirGroupAndNothingElseDoes) {
    // For (412, 95), 412 / 59 is 6 and 95 / 32 is 2, giving 6 + 16 = 22. Negative positions need
    // their own check, since -1 / 59 truncates to 0 and would hit the first column.
    const struct {
        int x, y;
        std::optional<int> group;
    } cases[] = {
        {0, 0, 0},     {58, 31, 0},    {59, 0, 1},  {0, 32, 8},   {60, 33, 9},    {412, 95, 22},
        {413, 96, 31}, {471, 127, 31}, {471, 0, 7}, {0, 127, 24}, {472, 0, {}},   {472, 127, {}},
        {0, 128, {}},  {600, 300, {}}, {-1, 5, {}}, {5, -1, {}},  {-59, -32, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paletteGroup(c.x, c.y), c.group) << c.x << "," << c.y;
}

class PaletteClick : public ConsoleModelTest {
  protected:
    void SetUp() override {
        ConsoleModelTest::SetUp();
        tabEntree = {object(1, 0), object(2, 4), object(3, 4)};
        objActif = 1;
    }
    const std::vector<WindowLog::Entry> closed{{ConsoleWindow::SelectGrp, false}};
    WindowLog windows;
};

TEST_F(PaletteClick, GivesTheActiveObjectAndNewObjectsTheGroupThenCloses) {
    for (const sf::Mouse::Button button : {sf::Mouse::Left, sf::Mouse::Right}) {
        windows.clear();
        Capture out;
        onClickSelectGrp(press(60, 33, button));
        EXPECT_EQ(tabEntree[1].groupe, 9);
        EXPECT_EQ(defautGroupe, 9);
        EXPECT_EQ(tabEntree[0].groupe, 0);
        EXPECT_EQ(tabEntree[2].groupe, 4); // the rest of its old group stays
        EXPECT_EQ(windows(), closed);
        EXPECT_EQ(out.text(), ""); // no trace
        // Back to its old group, so the right button has to make the change again.
        tabEntree[1].groupe = 4;
    }
    EXPECT_TRUE(daw.drain().empty());
}

TEST_F(PaletteClick, OffTheGridNothingHappens) {
    for (const auto& [x, y] : {std::pair{472, 10}, std::pair{700, 40}, std::pair{10, 200}}) {
        onClickSelectGrp(press(x, y));
        EXPECT_EQ(tabEntree[1].groupe, 4);
        EXPECT_EQ(defautGroupe, 0);
        EXPECT_TRUE(windows().empty());
    }
}

TEST_F(PaletteClick, WithNoActiveObjectOnlyTheGroupOfNewObjectsChanges) {
    // With three objects, index 3 is one past the end and must count as no active object.
    for (const std::int32_t none : {noObject, 3, -1}) {
        SCOPED_TRACE(none);
        windows.clear();
        objActif = none;
        onClickSelectGrp(press(471, 127));
        EXPECT_EQ(defautGroupe, 31);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(tabEntree[i].groupe, i == 0 ? 0 : 4);
        EXPECT_EQ(windows(), closed);
        defautGroupe = 0;
    }
}

} // namespace
