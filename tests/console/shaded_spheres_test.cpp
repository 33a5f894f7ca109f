// The shaded spheres against the quadric's: the console's 3D window draws one
// scene both ways, from several cameras, and the two pictures are compared
// pixel by pixel.

#include "common/camera3d.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/window_3d.h"
#include "tests/support/scene_objects.h"
#include "tests/support/sphere_pictures.h"
#include "tests/support/window_image.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace sphere_pictures;

// Every texel differs from its neighbours, with transparent corners and
// half-transparent texels: a texel picked one off, or the two faces blended
// in the wrong order, shows.
sf::Texture patterned() {
    constexpr unsigned size = 24;
    sf::Image image;
    image.create(size, size);
    for (unsigned y = 0; y < size; ++y)
        for (unsigned x = 0; x < size; ++x) {
            const auto u8 = [](unsigned v) { return static_cast<sf::Uint8>(v % 256); };
            const bool corner = (x < 4 || x + 4 >= size) && (y < 4 || y + 4 >= size);
            const sf::Uint8 alpha = corner ? 0 : (x + 2 * y) % 7 == 0 ? 100 : 255;
            image.setPixel(x, y, sf::Color(u8(x * 10 + 15), u8(y * 10 + 15), u8(x * y * 3), alpha));
        }
    sf::Texture texture;
    texture.loadFromImage(image);
    return texture;
}

// The group images the console ships, and a patterned one.
const char* const shippedImages[] = {"g7002.png", "g4813.png", "g7012.png", "g7022.png",
                                     "g7010.png", "g7004.png", "g7017.png"};
constexpr int patternedGroup = 7;

struct Camera {
    const char* name;
    float theta, phi;
};
const Camera cameras[] = {
    {"at opening", startAzimuth, startElevation},
    {"from the side", 0, -10},
    {"from above", 120, -88},
    {"from below", 160, 35},
    {"dragged", 97.5, -63},
};

class ShadedSpheres3D : public ::testing::Test {
  protected:
    void SetUp() override {
        resetConsoleModel();
        settings = contextSettings3D();
        for (size_t g = 0; g < std::size(shippedImages); ++g)
            ASSERT_TRUE(tabTexture[g].loadFromFile(std::string(ORVILO_INSTALL_DIR "/gui/") +
                                                   shippedImages[g]));
        tabTexture[patternedGroup] = patterned();
        open3D();
        ASSERT_TRUE(win3D.isOpen());
    }
    void TearDown() override {
        setSphereMesh(SphereMesh::Shaded);
        if (win3D.isOpen()) close3D();
        for (sf::Texture& t : tabTexture)
            t = sf::Texture();
        resetConsoleModel();
    }
    sf::Image frame(SphereMesh way) {
        setSphereMesh(way);
        draw3D();
        return windowImage(win3D, view3DSize, view3DSize);
    }
};

TEST_F(ShadedSpheres3D, DrawTheQuadricsPictureFromEveryCamera) {
    if (!spheresShaded()) GTEST_SKIP() << "no shaders here: spheres are the quadric's";
    std::mt19937 random(17);
    std::uniform_real_distribution<float> near(-0.25f, 0.25f);
    std::uniform_int_distribution<int> group(0, patternedGroup);
    // A crowd of every image, overlapping in every order.
    for (int i = 0; i < 60; ++i)
        tabEntree.push_back(object(group(random), near(random), near(random), near(random)));
    // Larger spheres, their outlines with more corners.
    tabEntree.push_back(object(patternedGroup, 0.6f, -0.5f, 0.4f, 0.3f));
    tabEntree.push_back(object(2, -0.6f, 0.55f, -0.3f, 0.15f));
    tabEntree.push_back(object(patternedGroup, -0.55f, -0.6f, 0.5f, 0.1f));
    for (const Camera& c : cameras) {
        SCOPED_TRACE(c.name);
        azimuth = c.theta;
        elevation = c.phi;
        updateCameraTerms();
        const sf::Image quadric = frame(SphereMesh::Compiled);
        const sf::Image shaded = frame(SphereMesh::Shaded);
        std::vector<Ball> balls;
        for (const entree& e : tabEntree)
            balls.push_back({{panX - e.x, -(e.y + panY), e.z}, e.r});
        expectWithinBudget(quadric, shaded, balls, 20000);
    }
}

} // namespace
