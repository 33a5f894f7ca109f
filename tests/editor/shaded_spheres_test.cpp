// The shaded speakers against the quadric's: the editor's 3D window draws one
// layout both ways, from several cameras, and the two pictures are compared
// pixel by pixel.

#include "common/camera3d.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/window_3d.h"
#include "tests/editor/editor_home.h"
#include "tests/support/sphere_pictures.h"
#include "tests/support/window_image.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace sphere_pictures;

// Only the speaker image is loaded from the real install, as the quadric and the shaded spheres
// must carry the same texture to be compared. The mesh choice outlives a frame, so TearDown puts
// it back to Shaded for the tests that follow.
class ShadedSpeakers3D : public EditorHomeTest {
  protected:
    void SetUp() override {
        EditorHomeTest::SetUp();
        settings = contextSettings3D();
        ASSERT_TRUE(speakerImage.loadFromFile(ORVILO_INSTALL_DIR "/gui/speaker.png"));
        open3D();
        ASSERT_TRUE(win3D.isOpen());
    }
    void TearDown() override {
        setSphereMesh(SphereMesh::Shaded);
        win3D.close();
        speakerImage = sf::Texture();
        EditorHomeTest::TearDown();
    }
    // The mesh is chosen before drawing, so two calls in a row give two pictures of one layout
    // from one camera, with only the sphere method changed.
    sf::Image frame(SphereMesh way) {
        setSphereMesh(way);
        draw3D();
        return windowImage(win3D, view3DSize, view3DSize);
    }
};

TEST_F(ShadedSpeakers3D, DrawTheQuadricsPictureFromEveryCamera) {
    if (!spheresShaded()) GTEST_SKIP() << "no shaders here: spheres are the quadric's";
    // Two rings of speakers, close enough to overlap, on two planes, all shown.
    std::mt19937 random(5);
    // Both coordinates fall between -0.3 and 0.3, and the fixed seed repeats the same layout on
    // each run of a build.
    std::uniform_real_distribution<float> near(-0.3f, 0.3f);
    for (int i = 0; i < 48; ++i) {
        nSpeaker s;
        s.sortie = s.canal = i + 1;
        s.x = near(random);
        s.y = near(random);
        s.z = i % 2 ? 0.5f : -0.2f;
        tabSpeaker.push_back(s);
    }
    flagAll = true;
    constexpr float speakerRadius = 0.04f;
    const struct {
        float theta, phi;
    } cameras[] = {{startAzimuth, startElevation}, {30, 25}, {150, -100}};
    for (const auto& c : cameras) {
        SCOPED_TRACE(std::to_string(c.theta) + ", " + std::to_string(c.phi));
        azimuth = c.theta;
        elevation = c.phi;
        // Called once both angles are set and before either frame, so the two pictures share a
        // camera.
        updateCameraTerms();
        const sf::Image quadric = frame(SphereMesh::Compiled);
        const sf::Image shaded = frame(SphereMesh::Shaded);
        // The sphere centres in the drawing's axes: with panX -0.16 and panY 0.01, a speaker at x
        // 0, y 0, z 0.5 is centred on (-0.19, 0.5, -0.02).
        std::vector<Ball> balls;
        for (const nSpeaker& s : tabSpeaker)
            balls.push_back({{static_cast<float>(-(s.y + panY + 0.18)), s.z,
                              static_cast<float>(s.x + panX + 0.14)},
                             speakerRadius});
        expectWithinBudget(quadric, shaded, balls, 3000);
    }
}

} // namespace
