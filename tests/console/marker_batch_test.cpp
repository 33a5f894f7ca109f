#include "console/drawables.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/main_window.h"
#include "console/marker_atlas.h"
#include "console/view_mapping.h"
#include "tests/support/scene_objects.h"
#include "testsupport/per_sprite_markers.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

const sf::Color background(19, 37, 53);

// Every texel of every group differs from its neighbours and from the other
// groups' texels, with transparent and half-transparent parts, so a marker
// sampled one texel off, from the wrong group or blended wrongly shows.
sf::Texture patterned(int group, unsigned width, unsigned height) {
    sf::Image image;
    image.create(width, height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            const auto u8 = [](unsigned v) { return static_cast<sf::Uint8>(v % 256); };
            const bool corner = (x < 3 || x + 3 >= width) && (y < 3 || y + 3 >= height);
            const sf::Uint8 alpha = corner ? 0 : (x + y) % 5 == 0 ? 128 : 255;
            image.setPixel(
                x, y, sf::Color(u8(x * 10 + 5), u8(y * 10 + 5), u8(group * 37 + x * y), alpha));
        }
    sf::Texture texture;
    texture.loadFromImage(image);
    return texture;
}

struct Layout {
    unsigned width, height;
};
// Start-up, then resized: the dividers move and the scale factors shift the
// markers to positions off the pixel grid.
const Layout layouts[] = {{810, 846}, {1000, 600}, {1237, 911}, {640, 1003}};

class MarkerBatch : public ::testing::TestWithParam<Layout> {
  protected:
    void SetUp() override {
        resetConsoleModel();
        setupMainWindow();
        for (int g = 0; g < groupCount; ++g)
            tabTexture[static_cast<size_t>(g)] =
                g == 5 ? patterned(g, 17, 22) : patterned(g, 24, 24);
        ASSERT_TRUE(buildMarkerAtlas());
        const Layout l = GetParam();
        if (l.width != mainWidth || l.height != mainHeight) {
            ASSERT_TRUE(layoutDividers(l.width, l.height));
            scaleWidth = static_cast<float>(l.width) / mainWidth;
            scaleHeight = static_cast<float>(l.height) / 838;
        }
    }
    void TearDown() override {
        resetConsoleModel();
        for (sf::Texture& t : tabTexture)
            t = sf::Texture();
        markerAtlas.ready = false;
    }
    static sf::Image draw(void (*content)(sf::RenderTarget&)) {
        const Layout l = GetParam();
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(l.width, l.height));
        target.clear(background);
        content(target);
        target.display();
        return target.getTexture().copyToImage();
    }
    static void expectSameFrame() {
        const sf::Image perSprite = draw(mainContentDrawPerSprite);
        const sf::Image batched = draw(mainContentDraw);
        ASSERT_EQ(perSprite.getSize(), batched.getSize());
        size_t differing = 0, markerPixels = 0;
        std::string first;
        for (unsigned y = 0; y < batched.getSize().y; ++y)
            for (unsigned x = 0; x < batched.getSize().x; ++x) {
                const sf::Color a = perSprite.getPixel(x, y), b = batched.getPixel(x, y);
                markerPixels += a != background;
                if (a == b) continue;
                if (differing++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
            }
        EXPECT_EQ(differing, 0u) << "first at " << first;
        EXPECT_GT(markerPixels, 1000u); // the scene did draw something
    }
};

// A crowd of several groups on top of each other, at every depth (so every
// perspective scale), with the room's corners and centre.
TEST_P(MarkerBatch, BatchedFrameEqualsPerSpriteFrame) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> near(-0.3f, 0.3f), anywhere(-1, 1);
    std::uniform_int_distribution<int> group(0, groupCount - 1);
    for (int i = 0; i < 300; ++i)
        tabEntree.push_back(object(group(random), near(random), near(random), anywhere(random)));
    for (float c : {-1.f, 0.f, 1.f})
        for (int g : {3, 5, 18, 23})
            tabEntree.push_back(object(g, c, -c, c * 0.5f));
    // Positions the mouse gives: marker corners on whole and half pixels.
    for (int i = 0; i < 40; ++i)
        tabEntree.push_back(object(i % 8, static_cast<float>(i) / 80, static_cast<float>(i) / 160,
                                   -static_cast<float>(i) / 40));
    objActif = 17;
    expectSameFrame();
}

// Every group apart from the others: each shows its own image.
TEST_P(MarkerBatch, EachGroupShowsItsOwnImage) {
    for (int g = 0; g < groupCount; ++g) {
        const float column = static_cast<float>(g % 8), row = static_cast<float>(g / 8);
        tabEntree.push_back(object(g, column / 4 - 0.9f, row / 2 - 0.8f, row / 2 - 0.8f));
    }
    expectSameFrame();
}

INSTANTIATE_TEST_SUITE_P(Layouts, MarkerBatch, ::testing::ValuesIn(layouts),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// A group image that will not load leaves its cell empty: its objects show
// nothing, as a sprite of an empty texture does, and the others still show.
// A group whose image is empty has an empty cell: its markers add no vertex.
TEST(MarkerAtlas, EmptyGroupImageAddsNoVertex) {
    markerAtlas.cells = {};
    markerAtlas.cells[0] = sf::IntRect(0, 0, 24, 24);
    sf::VertexArray vertices(sf::Triangles);
    appendMarker(vertices, 1, {188, 216}, 1);
    EXPECT_EQ(vertices.getVertexCount(), 0u);
    appendMarker(vertices, 0, {288, 316}, 0.5f);
    ASSERT_EQ(vertices.getVertexCount(), 6u);
    EXPECT_EQ(vertices[5].position, sf::Vector2f(300, 328)); // the far corner, scaled
    markerAtlas.cells = {};
}

} // namespace
