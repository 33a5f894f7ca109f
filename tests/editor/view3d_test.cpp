/*
 * Opens the editor's 3D window, draws it in-process and checks its camera, its spheres, its
 * background and its answers to events. A test opens the window itself, sets the globals that
 * choose what is drawn, then reads a frame back as an image. Spheres are looked for at the pixel
 * where a speaker's centre projects, against a frame drawn with no speakers. Events are handed
 * straight to the editor's dispatch functions, so no real mouse is needed.
 */
#include "common/tooltip.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/layout_file.h"
#include "editor/loop.h"
#include "editor/window_3d.h"
#include "editor/window_set.h"
#include "tests/editor/editor_home.h"
#include "tests/support/events.h"
#include "tests/support/room_projection.h"
#include "tests/support/window_image.h"

#include <SFML/Graphics.hpp>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const sf::Color red(220, 0, 0);

// The editor's 3D window drawn in-process, the speaker image solid red and no
// other image loaded, so only the room colour, the plain walls and the
// spheres show.
class Editor3D : public EditorHomeTest {
  protected:
    // The context settings are set before any window exists, as they take effect when one is
    // created. Opening is left to the tests, since one of them checks the opening itself.
    void SetUp() override {
        EditorHomeTest::SetUp();
        settings = contextSettings3D();
        sf::Image image;
        image.create(16, 16, red);
        ASSERT_TRUE(speakerImage.loadFromImage(image));
    }
    void TearDown() override {
        win3D.close();
        speakerImage = sf::Texture();
        EditorHomeTest::TearDown();
    }
    // One frame of the 3D window, read back.
    sf::Image frame() {
        draw3D();
        return windowImage(win3D, view3DSize, view3DSize);
    }
    // Holds only for the starting camera and offsets: 0.01 is panY and -0.16 is panX after open3D.
    // A speaker at x -0.5, y -0.5, z 0 is looked up at (0.31, 0, -0.52).
    static std::pair<int, int> pixelOf(const nSpeaker& s) {
        // The speaker's sphere centre, with the offsets set on opening.
        return roomToPixelAtStart(-(s.y + 0.01 + 0.18), s.z, s.x - 0.16 + 0.14);
    }
    // A red sphere seen through the translucent walls.
    static bool redder(sf::Color seen, sf::Color before) { return seen.r >= before.r + 50; }
};

} // namespace

TEST_F(Editor3D, OpeningSetsTheOffsetsAndResetsTheCameraEachTime) {
    open3D();
    ASSERT_TRUE(win3D.isOpen());
    EXPECT_EQ(win3D.getSize(), sf::Vector2u(800, 800));
    // The camera and both offsets are moved away from their opening values, so the checks after
    // the second open3D pass only if it sets them again.
    azimuth = 100;
    panX = panY = 0.5f;
    open3D();
    EXPECT_EQ(win3D.getSize(), sf::Vector2u(800, 800));
    EXPECT_EQ(azimuth, startAzimuth);
    EXPECT_EQ(elevation, startElevation);
    EXPECT_EQ(panX, -0.16f);
    EXPECT_EQ(panY, 0.01f);
}

TEST_F(Editor3D, OneSpherePerSpeakerOfTheActivePlaneAllWithAllOnNoneWithoutAPlane) {
    // Two planes in a layout file, loaded as the open button does; the last
    // plane read becomes the active one.
    writeDsp("room.spc", "1,1,-0.5,-0.5,0,\n2,2,0.5,-0.5,0,\n3,3,0.5,0.5,0,\n"
                         "4,4,-0.4,0.4,0.6,\n5,5,0.4,0.4,0.6,\n");
    newFileString = "room";
    loadSpace();
    ASSERT_EQ(tabSpeaker.size(), 5u);
    ASSERT_EQ(planActif, 0.6f);
    open3D();
    // The table is emptied for one reference frame and then put back, so each pixel is judged
    // against the room and walls behind that same point.
    const std::vector<nSpeaker> layout = tabSpeaker;
    tabSpeaker.clear();
    const sf::Image empty = frame();
    tabSpeaker = layout;

    struct Case {
        const char* name;
        float plane;
        bool all;
        int shown, fromRow; // rows fromRow to fromRow + shown - 1 have a sphere
    };
    // Rows 0 to 2 lie at height 0 and rows 3 and 4 at 0.6. Height 0 is a plane like any other,
    // distinct from noPlane, and flagAll shows every row whatever the active plane is.
    const Case cases[] = {
        {"active upper plane", 0.6f, false, 2, 3},
        {"active floor plane", 0, false, 3, 0},
        {"all", 0.6f, true, 5, 0},
        {"all without a plane", noPlane, true, 5, 0},
        {"no plane", noPlane, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planActif = c.plane;
        flagAll = c.all;
        const sf::Image image = frame();
        for (int i = 0; i < static_cast<int>(tabSpeaker.size()); ++i) {
            const auto [x, y] = pixelOf(tabSpeaker[static_cast<size_t>(i)]);
            const sf::Color seen = image.getPixel(x, y), before = empty.getPixel(x, y);
            const bool shown = i >= c.fromRow && i < c.fromRow + c.shown;
            SCOPED_TRACE("speaker " + std::to_string(i));
            EXPECT_EQ(redder(seen, before), shown)
                << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
            // A hidden speaker's pixel must match the empty room exactly; the test for redness
            // alone would let a faint trace through.
            if (!shown) {
                EXPECT_EQ(seen, before);
            }
        }
    }
    // With no plane and the flag off, the entire picture is compared, four bytes for each of 800
    // by 800 pixels, so a sphere drawn at an unexpected place is caught too.
    planActif = noPlane;
    flagAll = false;
    const sf::Image none = frame();
    EXPECT_TRUE(
        std::equal(none.getPixelsPtr(), none.getPixelsPtr() + 800 * 800 * 4, empty.getPixelsPtr()));
}

// The alpha expected is the one read from the picture, so only red, green and blue are compared.
TEST_F(Editor3D, TheRoomIsSeenAgainstItsColour) {
    open3D();
    const sf::Image image = frame();
    // Corners lie outside the walls.
    for (const auto& [x, y] : {std::pair{2, 2}, {797, 2}, {2, 797}, {797, 797}})
        EXPECT_EQ(image.getPixel(x, y), sf::Color(6, 12, 27, image.getPixel(x, y).a));
}

// No button press is sent, so neither the move nor the wheel may change the azimuth. Closing
// arrives as a recorded call for the 3D window.
TEST_F(Editor3D, MouseMovesTurnTheViewOnlyWhileDragging) {
    open3D();
    Capture out;
    // One event is reused; its data is a union, so the type and the matching member are set
    // together each time.
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {120, 130};
    dispatch3D(event);
    EXPECT_EQ(out.text(), "Window 3D mouse x: 120\nmouse y: 130\n");
    event.type = sf::Event::MouseWheelScrolled;
    event.mouseWheelScroll = {sf::Mouse::VerticalWheel, 1, 10, 10};
    dispatch3D(event);
    EXPECT_EQ(azimuth, startAzimuth);
    event.type = sf::Event::Closed;
    dispatch3D(event);
    EXPECT_EQ(windowCalls, (std::vector<WindowCall>{{EditorWindow::View3D, false}}));
}

TEST_F(Editor3D, ItsArrowsHaveTipsThatTheLoopWaitsFor) {
    open3D();
    Capture out;
    deliverTo(EditorWindow::View3D, moved(53, 640));
    const WindowEntry& entry = entryOf(editorWindows, EditorWindow::View3D).pass;
    // Taken after the move was delivered, this moment is at least the full delay later, so the tip
    // can be checked without sleeping.
    const auto rested = std::chrono::steady_clock::now() + tooltipDelay;
    EXPECT_TRUE(tipPending(entry, rested));
    EXPECT_EQ(entry.tipAt(53, 640), "Regarder de plus haut (bouton maintenu)");
    sf::Event left;
    left.type = sf::Event::MouseLeft;
    deliverTo(EditorWindow::View3D, left);
    EXPECT_FALSE(tipPending(entry, rested));
}
