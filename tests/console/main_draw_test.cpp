#include "console/daw_bar.h"
#include "console/daw_following.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/main_window.h"
#include "console/marker_atlas.h"
#include "console/view_mapping.h"
#include "tests/support/scene_objects.h"
#include "tests/support/test_surface.h"

#include <SFML/Graphics.hpp>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

const sf::Color background(19, 37, 53);
const sf::Color barColour(203, 213, 217);
const sf::Color red(220, 0, 0), green(0, 200, 0);

// Draws the main window's content off screen with group 0 red and group 1
// green; the view images and icons have no texture here, so only bars,
// markers and the ring show.
class MainDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        resetConsoleModel();
        setupMainWindow();
        tabTexture[0] = solid(red);
        tabTexture[1] = solid(green);
        ASSERT_TRUE(buildMarkerAtlas());
    }
    void TearDown() override {
        resetConsoleModel();
        tabTexture[0] = tabTexture[1] = sf::Texture();
        markerAtlas.ready = false;
    }
    sf::Image draw(unsigned width = 810, unsigned height = 846) {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(width, height));
        target.clear(background);
        mainContentDraw(target);
        target.display();
        return target.getTexture().copyToImage();
    }
};

std::string at(unsigned x, unsigned y) {
    return std::to_string(x) + ", " + std::to_string(y);
}

size_t count(const sf::Image& image, sf::Color colour, unsigned x0, unsigned y0, unsigned x1,
             unsigned y1) {
    size_t n = 0;
    for (unsigned y = y0; y < y1; ++y)
        for (unsigned x = x0; x < x1; ++x)
            n += image.getPixel(x, y) == colour;
    return n;
}

const sf::Vector2u flatCentres[] = {{200, 230}, {610, 230}, {200, 640}};

// Start-up: the default object at the centre, active.
TEST_F(MainDraw, ActiveObjectAtCentreIsMarkedAndRingedInTheFlatViews) {
    tabEntree = {object(0)};
    objActif = 0;
    const sf::Image image = draw();
    for (const sf::Vector2u c : flatCentres) {
        SCOPED_TRACE(at(c.x, c.y));
        EXPECT_EQ(image.getPixel(c.x, c.y), red);
        EXPECT_EQ(image.getPixel(c.x - 11, c.y - 11), red); // 24 x 24, centred
        EXPECT_EQ(image.getPixel(c.x + 11, c.y + 11), red);
        EXPECT_EQ(image.getPixel(c.x, c.y - 13), sf::Color::White); // ring, radius 12
        EXPECT_EQ(image.getPixel(c.x, c.y + 12), sf::Color::White);
        EXPECT_EQ(image.getPixel(c.x + 12, c.y), sf::Color::White);
    }
    // Perspective: half size at depth 0, no ring.
    EXPECT_EQ(count(image, red, 410, 438, 810, 846), 12u * 12u);
    EXPECT_EQ(image.getPixel(609, 638), red);
    EXPECT_EQ(count(image, sf::Color::White, 410, 438, 810, 846), 0u);
}

TEST_F(MainDraw, LaterObjectCoversEarlierOneAndOnlyTheActiveIsRinged) {
    tabEntree = {object(0), object(1), object(0, 0.5f, 0.5f, 0.5f)};
    objActif = 2;
    const sf::Image image = draw();
    for (const sf::Vector2u c : flatCentres)
        EXPECT_EQ(image.getPixel(c.x, c.y), green);
    EXPECT_EQ(image.getPixel(200, 230 - 13), barColour); // vBar1, not a ring
    EXPECT_EQ(image.getPixel(300, 330), red);            // top view: (z, x) = (0.5, 0.5)
    EXPECT_EQ(image.getPixel(300, 330 - 13), sf::Color::White);
}

TEST_F(MainDraw, NoRingWithoutAnActiveObject) {
    for (std::int32_t active : {noObject, 1, -1}) {
        SCOPED_TRACE(active);
        tabEntree = {object(0)};
        objActif = active;
        const sf::Image image = draw();
        EXPECT_EQ(image.getPixel(200, 230), red);
        // White only around the follow icon's mark.
        EXPECT_EQ(count(image, sf::Color::White, 0, 0, 810, 846),
                  count(image, sf::Color::White, 448, 0, 468, 14));
    }
    tabEntree.clear();
    objActif = noObject;
    const sf::Image image = draw();
    EXPECT_EQ(count(image, red, 0, 0, 810, 846), 0u);
}

// The markers and the dividers both follow the model's layout.
TEST_F(MainDraw, DividersAndMarkersFollowTheLayout) {
    ASSERT_TRUE(layoutDividers(1000, 600));
    tabEntree = {object(0)};
    const sf::Image image = draw(1000, 600);
    EXPECT_EQ(image.getPixel(496, 100), barColour); // verticalBar at 495
    EXPECT_EQ(image.getPixel(100, 310), barColour); // horizontalBar at 309
    EXPECT_EQ(image.getPixel(247, 168), red);       // top view centre (247.5, 168.5)
    EXPECT_EQ(image.getPixel(752, 168), red);       // right view centre (752.5, 168.5)
}

// The icon of the active move mode is underlined in the bar's foot; no mode,
// no mark.
TEST_F(MainDraw, TheActiveMoveModeIconIsUnderlined) {
    const sf::Color mark(31, 45, 58);
    const unsigned icons[] = {234, 262, 291}; // mv1, mv2, mv3
    for (const std::int32_t mode : {0, 1, 2, 5}) {
        SCOPED_TRACE(mode);
        objMove = static_cast<MoveMode>(mode);
        const sf::Image image = draw();
        for (std::int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(image.getPixel(icons[i], 27), i == mode ? mark : barColour);
            EXPECT_EQ(image.getPixel(icons[i], 26), i == mode ? mark : barColour);
        }
    }
}

// Off at start-up, so the pictures stay as they were; shown, each object's
// track stands beside its four markers, white on a dark edge.
TEST_F(MainDraw, TrackNumbersStandBesideEveryMarkerOnlyWhenShown) {
    ASSERT_TRUE(font.loadFromFile(std::string(ORVILO_INSTALL_DIR) + "/gui/Arial.ttf"));
    setupMainWindow();
    tabEntree = {object(0)};
    tabEntree[0].track = 47;
    objActif = 0;
    struct Box {
        unsigned x0, y0, x1, y1;
    };
    const Box beside[] = {
        {214, 212, 240, 234}, {624, 212, 650, 234}, {214, 618, 240, 640}, {614, 620, 640, 642}};
    const sf::Image off = draw();
    flagTrackNumbers = true;
    const sf::Image on = draw();
    // Pixels the numbers changed, light and dark.
    const auto changed = [&](const Box& b, bool lightOnes) {
        size_t n = 0;
        for (unsigned y = b.y0; y < b.y1; ++y)
            for (unsigned x = b.x0; x < b.x1; ++x) {
                const sf::Color c = on.getPixel(x, y);
                const bool light = c.r > 200 && c.g > 200 && c.b > 200;
                n += c != off.getPixel(x, y) && light == lightOnes &&
                     (light || (c.r < 40 && c.g < 40 && c.b < 40));
            }
        return n;
    };
    for (const Box& b : beside) {
        SCOPED_TRACE(at(b.x0, b.y0));
        EXPECT_GT(changed(b, true), 10u);
        EXPECT_GT(changed(b, false), 10u);
    }
    flagTrackNumbers = false;
    const sf::Image again = draw();
    const size_t bytes = 4u * off.getSize().x * off.getSize().y;
    EXPECT_TRUE(std::equal(off.getPixelsPtr(), off.getPixelsPtr() + bytes, again.getPixelsPtr()));
    font = sf::Font();
}

// The follow icon's mark says the link's state; the play icon lights while
// the DAW rolls and the clock shows its playhead. What the surface sends
// that is not a message, or an absurd playhead, harms nothing.
TEST_F(MainDraw, TheFollowMarkThePlayIconAndTheClockShowTheLink) {
    ASSERT_TRUE(font.loadFromFile(std::string(ORVILO_INSTALL_DIR) + "/gui/Arial.ttf"));
    tabEntree = {object(0, 0.5f, 0.25f, -0.5f)};
    const sf::Vector2u mark(459, 6), ring(445, 17), play(680, 16);
    // Dark pixels of the clock, where its text is drawn.
    const auto clockInk = [](const sf::Image& image) {
        size_t n = 0;
        for (unsigned y = 4; y < 24; ++y)
            for (unsigned x = 726; x < 808; ++x) {
                const sf::Color c = image.getPixel(x, y);
                n += c.r < 100 && c.g < 100 && c.b < 100;
            }
        return n;
    };
    const auto settle = [](bool on, unsigned short port, auto done) {
        return waitFor([&] {
            pollDawFollowing(on, "127.0.0.1", port);
            return done();
        });
    };

    prefSuivi = false;
    pollDawFollowing(false, "", 0);
    ASSERT_TRUE(settle(false, 0, [] { return dawLinkState() == DawLink::State::Off; }));
    sf::Image image = draw();
    EXPECT_EQ(image.getPixel(mark.x, mark.y), followOffColour);
    EXPECT_NE(image.getPixel(ring.x, ring.y), iconColour); // dimmed
    const size_t dashes = clockInk(image);
    EXPECT_GT(dashes, 0u);

    prefSuivi = true;
    constexpr unsigned short nobody = 1; // no DAW listens on a privileged port
    ASSERT_TRUE(settle(true, nobody, [] { return dawLinkState() == DawLink::State::Waiting; }));
    image = draw();
    EXPECT_EQ(image.getPixel(mark.x, mark.y), followWaitingColour);
    EXPECT_EQ(image.getPixel(ring.x, ring.y), iconColour);
    EXPECT_EQ(clockInk(image), dashes);

    Surface surface({"garbage", R"({"node":"transport_time","val":[1e300]})",
                     R"({"node":"transport_time","val":["83"]})",
                     R"({"node":"transport_roll","val":[true]})",
                     R"({"node":"transport_time","val":[83.45]})",
                     R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[1e39]})"},
                    true);
    ASSERT_TRUE(settle(true, surface.port(), [] { return dawTime() == 83.45; })) << dawLinkWhy();
    EXPECT_TRUE(dawRolling());
    EXPECT_EQ(transportClockText(dawTime()), "00:01:23.4");
    // The window is drawn again when the bar would show something new, only then.
    pollDawFollowing(true, "127.0.0.1", surface.port());
    EXPECT_FALSE(dawBarChanged());
    image = draw();
    EXPECT_EQ(image.getPixel(mark.x, mark.y), followConnectedColour);
    EXPECT_EQ(image.getPixel(play.x, play.y), rollingColour);
    EXPECT_GT(clockInk(image), dashes); // ten characters where there were five
    EXPECT_EQ(tabEntree[0].x, 0.5f);
    EXPECT_EQ(tabEntree[0].y, 0.25f);
    EXPECT_EQ(tabEntree[0].z, -0.5f);

    // Off again: nothing of the DAW is shown as if it were still there.
    prefSuivi = false;
    EXPECT_TRUE(settle(false, 0, [] { return dawBarChanged(); }));
    ASSERT_TRUE(settle(false, 0, [] { return dawLinkState() == DawLink::State::Off; }));
    EXPECT_EQ(dawTime(), std::nullopt);
    EXPECT_FALSE(dawRolling());
    image = draw();
    EXPECT_EQ(image.getPixel(mark.x, mark.y), followOffColour);
    EXPECT_EQ(image.getPixel(play.x, play.y), iconColour);
    EXPECT_EQ(clockInk(image), dashes);
    font = sf::Font();
}

} // namespace
