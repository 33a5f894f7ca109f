/*
 * Checks the conversions between object coordinates, which run from -1 to 1, and pixel positions
 * in the top, right, back and 3D views, along with the divider layout they depend on. The
 * conversions take no layout argument and follow shared globals such as verticalBarX and
 * horizontalBarY, so a test sets a window size first and maps points afterwards. Some tests
 * compare with fixed numbers, others go to pixels and back, and the rest try unusable window sizes
 * and values out of range.
 */
#include "console/globals.h"
#include "console/history.h"
#include "console/view_mapping.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Mapping : public ::testing::Test {
  protected:
    void SetUp() override { resetConsoleModel(); }
    // The globals outlive the fixture, so a divider moved by the last test here would otherwise
    // reach another suite.
    void TearDown() override { resetConsoleModel(); }
};

enum class Size { startUp, w1000h600 };

// ASSERT_TRUE needs a void function and on failure leaves only this helper, not the calling test.
// For startUp nothing is set, so the caller must have reset the model just before.
void apply(Size size) {
    if (size == Size::startUp) return;
    ASSERT_TRUE(layoutDividers(1000, 600));
    scaleWidth = 1000.0f / 810;
    scaleHeight = 600.0f / 838;
}

struct Figure {
    const char* what;
    Size size;
    // Held as a function because the result depends on layout globals that are set only after this
    // table is built.
    std::function<sf::Vector2f()> map;
    float px, py; // NaN: not given
};

sf::Vector2f p3(float x, float y, float z) {
    return objetCoordToP3D(x, y, z).position;
}
const float none = NAN;

// With the start-up dividers at 400 and 432, the top view's centre is (200, 28 + 404 / 2) = (200,
// 230); less half a 24-pixel marker that gives 188, 218. Both its axes move 200 pixels per unit,
// so (1, 1) lands on 388, 418. At 1000 x 600 a unit is 247.5 pixels but the view is only 281 high,
// so the vertical position is held between 28 - 12 = 16 and 309 - 12 = 297.
const Figure figures[] = {
    {"top at centre", Size::startUp, [] { return objetCoordToPDessus(0, 0); }, 188, 218},
    {"right at centre", Size::startUp, [] { return objetCoordToPDroite(0, 0); }, 598, 218},
    {"back at centre", Size::startUp, [] { return objetCoordToPArriere(0, 0); }, 188, 628},
    {"3D at centre", Size::startUp, [] { return p3(0, 0, 0); }, 602.885437f, 631.885437f},
    {"top far corner", Size::startUp, [] { return objetCoordToPDessus(1, 1); }, 388, 418},
    {"top near corner", Size::startUp, [] { return objetCoordToPDessus(-1, -1); }, -12, 18},
    {"3D nearest corner", Size::startUp, [] { return p3(-1, -1, -1); }, 402.885437f, 429.885437f},
    {"3D farthest corner", Size::startUp, [] { return p3(1, 1, 1); }, 668.885437f, 698.545471f},
    {"top x=1 held at H-12", Size::w1000h600, [] { return objetCoordToPDessus(0, 1); }, none, 297},
    {"top x=-1 held at 16", Size::w1000h600, [] { return objetCoordToPDessus(0, -1); }, none, 16},
    // Mouse positions back to coordinates: marker centres, and far outside.
    {"back marker centre gives y + 0.03", Size::startUp,
     [] { return objetCoordFromPArriere(200, 640 + 202 * 0.5f); }, 0, 0.529702961f},
    {"3D marker centre", Size::startUp, [] { return objetCoordFromP3D(609, 638); }, -0.005f,
     0.0198019799f},
    {"top far outside", Size::startUp, [] { return objetCoordFromPDessus(-5000, 9000); }, -1, 1},
    {"right far outside", Size::startUp, [] { return objetCoordFromPDroite(9000, -5000); }, 1, -1},
    {"back far outside", Size::startUp, [] { return objetCoordFromPArriere(9000, 9000); }, 1, 1},
    {"3D far outside", Size::startUp, [] { return objetCoordFromP3D(-9000, -9000); }, -1, -1},
};

TEST_F(Mapping, WorkedFiguresHoldExactly) {
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.what);
        // An earlier figure may have moved the dividers, so each one starts again from the reset
        // model.
        resetConsoleModel();
        apply(f.size);
        const sf::Vector2f p = f.map();
        // NaN equals nothing, itself included, so a coordinate that is not given has to be skipped
        // rather than compared.
        if (!std::isnan(f.px)) {
            EXPECT_EQ(p.x, f.px);
        }
        if (!std::isnan(f.py)) {
            EXPECT_EQ(p.y, f.py);
        }
    }
}

TEST_F(Mapping, PerspectiveScaleShrinksWithDepthDownToAThird) {
    // The scale is (1 - z) / 2 but not below 0.33: z = 0.3 gives 0.35, z = 0.34 just meets the
    // limit, and z = 1 would otherwise give 0, a marker of no size.
    const struct {
        float z, scale;
    } cases[] = {{-1, 1}, {0, 0.5f}, {0.3f, 0.35f}, {0.34f, 0.33f}, {1, 0.33f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_FLOAT_EQ(objetCoordToP3D(0, 0, c.z).scale, c.scale);
    }
}

// A click on a marker's centre gives back the object's coordinates, to the
// rounding of the marker's pixel position. After a resize V/2 and (H - 28)/2
// differ, so a view mixing up its two scales shows.
TEST_F(Mapping, TopAndRightViewsRoundTripFromTheMarkerCentre) {
    // The forward functions give a marker's top left corner and the reverse ones expect its
    // centre, so half of 24 pixels is added in between.
    constexpr float half = 12;
    constexpr float rounding = 1e-6f; // a pixel is 0.005 at these sizes
    // At 1000 x 600 the top view has 140.5 pixels on either side of its middle: 0.5 needs 123.75
    // and fits, while 0.75 would need 185.6, be held at the edge and not come back. At start-up
    // even 1 needs only 200 of 202.
    const struct {
        unsigned w, h;
        std::vector<float> values;
    } layouts[] = {
        {810, 846, {-1, -0.75f, -0.3f, -0.01f, 0, 0.125f, 0.3f, 0.5f, 0.999f, 1}},
        // The top view's vertical axis is held within the view: stay inside it.
        {1000, 600, {-0.5f, -0.3f, -0.01f, 0, 0.125f, 0.3f, 0.5f}},
    };
    for (const auto& l : layouts) {
        layoutDividers(l.w, l.h);
        for (float a : l.values)
            for (float b : l.values) {
                SCOPED_TRACE(std::to_string(l.w) + ": " + std::to_string(a) + ", " +
                             std::to_string(b));
                const sf::Vector2f top = objetCoordToPDessus(a, b);
                const sf::Vector2f fromTop = objetCoordFromPDessus(top.x + half, top.y + half);
                EXPECT_NEAR(fromTop.x, a, rounding);
                EXPECT_NEAR(fromTop.y, b, rounding);
                const sf::Vector2f right = objetCoordToPDroite(a, b);
                const sf::Vector2f fromRight =
                    objetCoordFromPDroite(right.x + half, right.y + half);
                EXPECT_NEAR(fromRight.x, a, rounding);
                EXPECT_NEAR(fromRight.y, b, rounding);
            }
    }
}

TEST_F(Mapping, DividersFollowTheWindowSize) {
    // V is (w - 10) / 2 and H is 28 + (h - 38) / 2, both rounded down, so 811 x 847 gives the same
    // dividers as 810 x 846.
    const struct {
        unsigned w, h;
        float v, hBar;
    } cases[] = {{810, 846, 400, 432}, {1000, 600, 495, 309}, {811, 847, 400, 432}};
    for (const auto& c : cases) {
        EXPECT_TRUE(layoutDividers(c.w, c.h));
        EXPECT_EQ(verticalBarX, c.v);
        EXPECT_EQ(horizontalBarY, c.hBar);
    }
}

bool finite(sf::Vector2f p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Every function at points inside and far outside the room or the window.
void expectFiniteEverywhere() {
    for (float a : {-1e6f, -1.0f, 0.0f, 1.0f, 1e6f}) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(finite(objetCoordToPDessus(a, a)));
        EXPECT_TRUE(finite(objetCoordToPDroite(a, a)));
        EXPECT_TRUE(finite(objetCoordToPArriere(a, a)));
        const MarkerPlace m = objetCoordToP3D(a, a, -a);
        EXPECT_TRUE(finite(m.position));
        EXPECT_TRUE(std::isfinite(m.scale));
        EXPECT_TRUE(finite(objetCoordFromPDessus(a, a)));
        EXPECT_TRUE(finite(objetCoordFromPDroite(a, a)));
        EXPECT_TRUE(finite(objetCoordFromPArriere(a, a)));
        EXPECT_TRUE(finite(objetCoordFromP3D(a, a)));
    }
}

// Below 12 x 40 a view would have no width (V = 0) or no height (H = 28):
// the window keeps its last usable layout.
TEST_F(Mapping, TinyWindowKeepsTheLastUsableLayout) {
    const struct {
        unsigned w, h;
    } tooSmall[] = {{11, 600}, {10, 600}, {0, 600}, {1000, 39}, {1000, 38}, {1000, 0}, {0, 0}};
    for (const auto& s : tooSmall) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        // Set again for each size, so that a refused call that still moved a divider shows against
        // 495 and 309.
        ASSERT_TRUE(layoutDividers(1000, 600));
        EXPECT_FALSE(layoutDividers(s.w, s.h));
        EXPECT_EQ(verticalBarX, 495);
        EXPECT_EQ(horizontalBarY, 309);
        expectFiniteEverywhere();
    }
    // The smallest accepted size leaves views one pixel wide and high: (12 - 10) / 2 = 1 and 28 +
    // (40 - 38) / 2 = 29.
    EXPECT_TRUE(layoutDividers(12, 40));
    EXPECT_EQ(verticalBarX, 1);
    EXPECT_EQ(horizontalBarY, 29);
    expectFiniteEverywhere();
}

// Writing the globals directly goes round the size check in layoutDividers. V / 2 and (H - 28) / 2
// are then both 0, and a plain division by them would give infinity or NaN.
TEST_F(Mapping, DegenerateDividersSetDirectlyStillGiveFiniteResults) {
    verticalBarX = 0;
    horizontalBarY = 28;
    expectFiniteEverywhere();
}

TEST_F(Mapping, CtrlClampsEachCoordinateOfThatObjectOnly) {
    entree a, b;
    a.x = -1.5f;
    a.y = 0.25f;
    a.z = 7;
    b.x = b.y = b.z = 3;
    tabEntree = {a, b};
    objetCoordCtrl(0);
    EXPECT_EQ(tabEntree[0].x, -1);
    EXPECT_EQ(tabEntree[0].y, 0.25f);
    EXPECT_EQ(tabEntree[0].z, 1);
    EXPECT_EQ(tabEntree[1].x, 3);
    // With two objects, index 2 is one past the end; it, -1 and noObject must leave the list
    // alone.
    objetCoordCtrl(2);
    objetCoordCtrl(-1);
    objetCoordCtrl(noObject);
    EXPECT_EQ(tabEntree[1].z, 3);
}

} // namespace
