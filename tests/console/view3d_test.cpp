/*
 * Runs the console's 3D window in the test process and checks its state and its pixels. Tests call
 * open3D, then either send SFML events through dispatch3D or fill the global tabEntree, draw a
 * frame and read colours back. The fixture resets the global model around each test, since window,
 * camera angles, offsets and step are all shared. Expected sphere positions come from a projection
 * that holds only for the camera as open3D leaves it.
 */
#include "common/ui.h"
#include "common/view3d.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/window_3d.h"
#include "tests/support/capture.h"
#include "tests/support/room_projection.h"
#include "tests/support/scene_objects.h"
#include "tests/support/window_image.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

namespace {

const sf::Color red(220, 0, 0), green(0, 200, 0);
constexpr unsigned pictureSide = 16;

// The console's 3D window in-process, group 0 solid red and group 1 solid
// green, no other image loaded.
class Console3D : public ::testing::Test {
  protected:
    void SetUp() override {
        resetConsoleModel();
        settings = contextSettings3D();
        tabTexture[0] = solid(red, pictureSide);
        tabTexture[1] = solid(green, pictureSide);
    }
    void TearDown() override {
        // A test may end with the window still open; it is closed before its textures are dropped
        // and the next test starts.
        if (win3D.isOpen()) close3D();
        tabTexture[0] = tabTexture[1] = sf::Texture();
        resetConsoleModel();
    }
    sf::Image frame() {
        draw3D();
        return windowImage(win3D, view3DSize, view3DSize);
    }
    // The sphere's centre, with the offsets set on opening.
    static std::pair<int, int> pixelOf(const entree& e) {
        // Applies the opening offsets -0.16 and 0.01 and flips x and y: an object at x 0.5, y
        // -0.4, z 0.3 is looked up at (-0.66, 0.39, 0.3).
        return roomToPixelAtStart(-0.16 - e.x, -(e.y + 0.01), e.z);
    }
};

} // namespace

TEST_F(Console3D, OpeningSetsTheStepAndOffsetsClosingPutsTheStepBack) {
    pTheta = 7;
    open3D();
    ASSERT_TRUE(win3D.isOpen());
    EXPECT_EQ(win3D.getSize(), sf::Vector2u(800, 800));
    EXPECT_EQ(pTheta, 2.0f);
    EXPECT_EQ(panX, -0.16f);
    EXPECT_EQ(panY, 0.01f);
    // Opened again while open: a fresh window, the camera and offsets reset.
    azimuth = 90;
    elevation = 10;
    panX = panY = 0.3f;
    pTheta = 5;
    win3D.setSize({300, 300});
    open3D();
    EXPECT_EQ(win3D.getSize(), sf::Vector2u(800, 800));
    EXPECT_EQ(azimuth, startAzimuth);
    EXPECT_EQ(elevation, startElevation);
    EXPECT_EQ(panX, -0.16f);
    EXPECT_EQ(panY, 0.01f);
    EXPECT_EQ(pTheta, 2.0f);
    pTheta = 5;
    sf::Event closed;
    closed.type = sf::Event::Closed;
    dispatch3D(closed);
    EXPECT_FALSE(win3D.isOpen());
    // Closing sets a fixed 0.1: neither the 5 set just above nor the 7 held before the first
    // opening comes back.
    EXPECT_EQ(pTheta, 0.1f);
}

TEST_F(Console3D, OnlyCloseAndMouseMovesAreHandled) {
    open3D();
    tabEntree = {object(0, 0.2f, 0.3f, 0.4f)};
    const auto before = tabEntree[0];
    // Started after open3D, so only what the dispatched events print is compared.
    Capture out;
    sf::Event event;
    // sf::Event keeps its data in a union, so each type is set together with the member that goes
    // with it.
    event.type = sf::Event::MouseWheelScrolled;
    event.mouseWheelScroll = {sf::Mouse::VerticalWheel, 2, 100, 100};
    dispatch3D(event);
    event.type = sf::Event::KeyPressed;
    event.key = {sf::Keyboard::Up, false, false, false, false};
    dispatch3D(event);
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton = {sf::Mouse::Left, 10, 10};
    dispatch3D(event);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(tabEntree[0].x, before.x);
    EXPECT_EQ(tabEntree[0].y, before.y);
    EXPECT_EQ(tabEntree[0].z, before.z);
    EXPECT_TRUE(win3D.isOpen());
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {33, 44};
    dispatch3D(event);
    EXPECT_EQ(out.text(), "Window 3D mouse x: 33\nmouse y: 44\n");
}

TEST_F(Console3D, EachObjectIsASphereInItsGroupColour) {
    open3D();
    const sf::Image empty = frame();
    // Corners lie outside the walls: the room colour.
    for (const auto& [x, y] : {std::pair{2, 2}, {797, 2}, {2, 797}, {797, 797}}) {
        const sf::Color c = empty.getPixel(x, y);
        EXPECT_EQ(sf::Color(c.r, c.g, c.b), sf::Color(6, 12, 27));
    }
    tabEntree = {object(0, 0.5f, -0.4f, 0.3f), object(1, -0.5f, 0.4f, -0.3f),
                 object(0, -0.6f, -0.6f, 0.6f)};
    const sf::Image image = frame();
    for (const entree& e : tabEntree) {
        const auto [x, y] = pixelOf(e);
        // Each sphere is judged against the same pixel of the empty room, with margins rather than
        // exact colours. The green one may also raise red by no more than 10, so a red sphere
        // there fails.
        const sf::Color seen = image.getPixel(x, y), before = empty.getPixel(x, y);
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        if (e.groupe == 0) {
            EXPECT_GE(seen.r, before.r + 50);
        } else {
            EXPECT_GE(seen.g, before.g + 40);
            EXPECT_LE(seen.r, before.r + 10);
        }
    }
    // The marker cube sits near the centre, wherever the objects are.
    const auto [cx, cy] = roomToPixelAtStart(-0.16 * 1.04, 0.01 * 1.04, 0);
    EXPECT_NE(image.getPixel(cx, cy), sf::Color(6, 12, 27, 1));
}

TEST_F(Console3D, ReopeningManyTimesKeepsDrawingTheSpheres) {
    tabEntree = {object(0, 0, 0, 0)};
    const auto [x, y] = pixelOf(tabEntree[0]);
    open3D();
    const sf::Color first = frame().getPixel(x, y);
    for (int i = 0; i < 6; ++i) {
        open3D();
        // Even passes reopen over an open window; passes 1, 3 and 5 also close it and open it
        // again. The pixel must equal the first one exactly each time.
        if (i % 2) close3D(), open3D();
        EXPECT_EQ(frame().getPixel(x, y), first) << i;
    }
}
