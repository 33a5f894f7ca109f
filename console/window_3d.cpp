#include "console/window_3d.h"
#include "console/daw_following.h"

#include "common/view3d.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/marker_atlas.h"
#include "console/window_set.h"

#include <GL/gl.h>
#include <array>
#include <vector>

namespace {
constexpr float openPTheta = 2.0f; // rotation step while the 3D window is open

// The small cube near the room's centre, following the pan.
constexpr float cubeShift = -0.01f, cubeSize = 0.04f;
constexpr int besideMain = 10; // pixels right of the main window

// The group images side by side, for the shaded spheres; packed again at each
// opening, from the images as they are then.
sf::Texture groupSheet;
std::vector<Sphere> spheres;

void drawMarkerCube() {
    glPushMatrix();
    glTranslatef(panX * viewScaleX, panY * viewScaleY, 0);
    drawCube(cubeShift, cubeSize * viewScaleX, cubeSize * viewScaleY);
    glPopMatrix();
}

// One sphere per object with a group image.
void collectSpheres() {
    spheres.clear();
    for (const entree& e : tabEntree) {
        if (e.groupe < 0 || e.groupe >= groupCount) continue; // no texture to show
        spheres.push_back(
            {{(panX - e.x) * viewScaleX, -(e.y + panY) * viewScaleY, e.z * viewScaleX},
             e.r,
             &tabTexture[static_cast<size_t>(e.groupe)],
             e.groupe});
    }
}
} // namespace

void create3DWindow() {
    createRoomWindow(winPrincipale, besideMain);
}

void open3D() {
    openWindow(ConsoleWindow::View3D);
    startRoomView();
    std::array<sf::IntRect, groupCount> cells;
    std::vector<sf::IntRect> images; // none: the quadric draws the spheres
    if (packGroupImages(groupSheet, cells)) images.assign(cells.begin(), cells.end());
    setSphereImages(groupSheet, images);
    pTheta = openPTheta;
}

void close3D() {
    pTheta = defPTheta;
    closeWindow(ConsoleWindow::View3D);
}

void dispatch3D(const sf::Event& event) {
    dispatchRoom(event, close3D);
}

void draw3DPicture() {
    collectSpheres();
    drawRoom(spheres, drawMarkerCube);
}

void draw3D() {
    drawWindow(view3DEntry, tipText);
}

bool window3DAnimating() {
    return roomAnimating() || dawFollowMoved();
}
