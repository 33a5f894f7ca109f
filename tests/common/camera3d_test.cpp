#include "common/camera3d.h"
#include "tests/support/capture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr double degToRad = 3.14159265358979323846 / 180;

// What the user does: a drag of `times` mouse moves by (dx, dy) pixels each,
// a plain move without the button, or the button held on (x, y) for `times`
// frames.
enum class Act { Drag, Move, Hold };

struct Case {
    const char* name;
    float theta0, phi0; // angles before
    Act act;
    int x, y; // drag/move: step per event; hold: the point
    int times;
    bool focused;
    float theta, phi; // angles after
    float tx = 0, ty = 0;
};

void perform(const Case& c) {
    azimuth = c.theta0;
    elevation = c.phi0;
    panX = panY = 0;
    lastPointerX = lastPointerY = 400;
    int x = 400, y = 400;
    for (int i = 0; i < c.times; ++i) {
        switch (c.act) {
        case Act::Drag:
        case Act::Move:
            x += c.x;
            y += c.y;
            mouseMove3(x, y, c.act == Act::Drag);
            break;
        case Act::Hold: buttonPressed3(c.x, c.y, c.focused); break;
        }
    }
}

} // namespace

TEST(Camera, StartsAtItsAnglesWithTermsFromThem) {
    viewScaleX = viewScaleY = 3;
    resetCamera();
    EXPECT_EQ(azimuth, 52.5f);
    EXPECT_EQ(elevation, -40.5f);
    EXPECT_FLOAT_EQ(eyeAcross, 0.6087614f);
    EXPECT_FLOAT_EQ(eyeHeight, -0.6494480f);
    EXPECT_FLOAT_EQ(eyeDepth, 0.7933533f);
    EXPECT_EQ(viewScaleX, 1);
    EXPECT_EQ(viewScaleY, 1);
}

TEST(Camera, DragsAndArrowsTurnTheCameraUpToTheirLimits) {
    const int many = 500; // more than any limit needs
    const Case cases[] = {
        // Each drag event turns both angles half a degree.
        {"drag left and up", 52.5f, -40.5f, Act::Drag, -3, -2, many, true, 180, 40},
        {"drag right and down", 52.5f, -40.5f, Act::Drag, 4, 1, many, true, 0, -120},
        {"drag left and down", 52.5f, -40.5f, Act::Drag, -1, 5, 10, true, 57.5f, -45.5f},
        // An unchanged x counts as a move to the right.
        {"vertical drag down", 52.5f, -40.5f, Act::Drag, 0, 1, 10, true, 47.5f, -45.5f},
        {"vertical drag up", 52.5f, -40.5f, Act::Drag, 0, -1, many, true, 0, 40},
        {"move without the button", 52.5f, -40.5f, Act::Move, -3, -3, 20, true, 52.5f, -40.5f},
        // The arrows of the rotation image, bounds exclusive.
        {"elevation up arrow", 52.5f, -40.5f, Act::Hold, 53, 640, many, true, 52.5f, 40},
        {"elevation down arrow", 52.5f, -40.5f, Act::Hold, 49, 701, many, true, 52.5f, -90},
        {"azimuth left arrow", 52.5f, -40.5f, Act::Hold, 39, 653, many, true, 160, -40.5f},
        {"azimuth right arrow", 52.5f, -40.5f, Act::Hold, 71, 671, many, true, 0, -40.5f},
        {"one step up", 52.5f, -40.5f, Act::Hold, 57, 631, 1, true, 52.5f, -40},
        {"on the left edge", 52.5f, -40.5f, Act::Hold, 48, 640, 5, true, 52.5f, -40.5f},
        {"on the right edge", 52.5f, -40.5f, Act::Hold, 58, 640, 5, true, 52.5f, -40.5f},
        {"on the top edge", 52.5f, -40.5f, Act::Hold, 30, 652, 5, true, 52.5f, -40.5f},
        {"between the arrows", 52.5f, -40.5f, Act::Hold, 53, 670, 5, true, 52.5f, -40.5f},
        {"away from the images", 52.5f, -40.5f, Act::Hold, 400, 400, 5, true, 52.5f, -40.5f},
        // Another window has the focus.
        {"unfocused", 52.5f, -40.5f, Act::Hold, 53, 640, 5, false, 52.5f, -40.5f},
        // An angle a drag took past an arrow's limit is not pulled back.
        {"azimuth left past 160", 170, -40.5f, Act::Hold, 30, 660, 3, true, 170, -40.5f},
        {"azimuth right from 170", 170, -40.5f, Act::Hold, 80, 660, 3, true, 168.5f, -40.5f},
        {"elevation down past -90", 52.5f, -110, Act::Hold, 53, 690, 3, true, 52.5f, -110},
        {"elevation up from -110", 52.5f, -110, Act::Hold, 53, 640, 3, true, 52.5f, -108.5f},
        // The translation arrows of the axes image.
        {"translate left", 52.5f, -40.5f, Act::Hold, 30, 745, 3, true, 52.5f, -40.5f, 0.03f, 0},
        {"translate right", 52.5f, -40.5f, Act::Hold, 80, 745, 3, true, 52.5f, -40.5f, -0.03f, 0},
        {"translate up", 52.5f, -40.5f, Act::Hold, 53, 718, 3, true, 52.5f, -40.5f, 0, 0.03f},
        {"translate down", 52.5f, -40.5f, Act::Hold, 53, 770, 3, true, 52.5f, -40.5f, 0, -0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Capture out;
        perform(c);
        EXPECT_EQ(azimuth, c.theta);
        EXPECT_EQ(elevation, c.phi);
        EXPECT_NEAR(panX, c.tx, 1e-6);
        EXPECT_NEAR(panY, c.ty, 1e-6);
        // The terms follow the angles, whatever moved them.
        EXPECT_EQ(eyeAcross, static_cast<float>(std::cos(azimuth * degToRad)));
        EXPECT_EQ(eyeHeight, static_cast<float>(std::sin(elevation * degToRad)));
        EXPECT_EQ(eyeDepth, static_cast<float>(std::sin(azimuth * degToRad)));
        const bool traced = c.act != Act::Hold || c.focused;
        EXPECT_EQ(out.lines().size(), traced ? 2u * static_cast<unsigned>(c.times) : 0u);
    }
}

TEST(Camera, EyeHeightAtTheElevationLimits) {
    const std::pair<float, float> cases[] = {
        {40, 0.6427876f}, {-120, -0.8660254f}, {-90, -1}, {-40.5f, -0.6494480f}};
    for (const auto& [phi, want] : cases) {
        elevation = phi;
        updateCameraTerms();
        EXPECT_FLOAT_EQ(eyeHeight, want) << phi;
    }
}

TEST(Camera, HandlersTraceThePointerAndKeepTheLastPosition) {
    resetCamera();
    {
        Capture out;
        mouseMove3(12, 345, false);
        EXPECT_EQ(out.text(), "Window 3D mouse x: 12\nmouse y: 345\n");
    }
    EXPECT_EQ(lastPointerX, 12);
    EXPECT_EQ(lastPointerY, 345);
    {
        Capture out;
        buttonPressed3(53, 640, true);
        EXPECT_EQ(out.text(), "buttonPressed 3D mouse x: 53\nmouse y: 640\n");
    }
}

TEST(Camera, ArrowZonesFollowTheViewScale) {
    resetCamera();
    viewScaleX = viewScaleY = 2;
    Capture out;
    buttonPressed3(53, 640, true); // outside once scaled
    EXPECT_EQ(elevation, startElevation);
    buttonPressed3(106, 1280, true);
    EXPECT_EQ(elevation, startElevation + 0.5f);
    resetCamera();
}
