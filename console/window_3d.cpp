#include "console/window_3d.h"
#include "console/daw_following.h"

#include "common/tooltip.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "common/window_open.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/marker_atlas.h"
#include "console/window_set.h"

#include <GL/gl.h>
#include <array>
#include <vector>

namespace {
constexpr float openTx = -0.16f, openTy = 0.01f;
constexpr float openPTheta = 2.0f; // rotation step while the 3D window is open

// The small cube near the room's centre, following tx and ty.
constexpr float cubeShift = -0.01f, cubeSize = 0.04f;
constexpr int besideMain = 10; // pixels right of the main window

TooltipTracker tips;

// The group images side by side, for the shaded spheres; packed again at each
// opening, from the images as they are then.
sf::Texture groupSheet;
std::vector<Sphere> spheres;

void drawMarkerCube() {
    glPushMatrix();
    glTranslatef(tx * w3WxScale, ty * w3HyScale, 0);
    drawCube(cubeShift, cubeSize * w3WxScale, cubeSize * w3HyScale);
    glPopMatrix();
}
} // namespace

void create3DWindow() {
    const sf::Vector2i wanted =
        winPrincipale.getPosition() +
        sf::Vector2i(static_cast<int>(winPrincipale.getSize().x) + besideMain, 0);
    openPlaced(win3D, {view3DSize, view3DSize}, "Vue 3D", sf::Style::Close, wanted, settings);
}

void open3D() {
    openWindow(ConsoleWindow::View3D);
    init3D();
    std::array<sf::IntRect, groupCount> cells;
    std::vector<sf::IntRect> images; // none: the quadric draws the spheres
    if (packGroupImages(groupSheet, cells)) images.assign(cells.begin(), cells.end());
    setSphereImages(groupSheet, images);
    tx = openTx;
    ty = openTy;
    pTheta = openPTheta;
}

void close3D() {
    pTheta = defPTheta;
    closeWindow(ConsoleWindow::View3D);
}

void dispatch3D(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: close3D(); break;
    case sf::Event::MouseMoved:
        onMouseMove3(event);
        tips.moved({event.mouseMove.x, event.mouseMove.y}, TooltipTracker::Clock::now());
        break;
    case sf::Event::MouseButtonPressed:
    case sf::Event::KeyPressed:
    case sf::Event::MouseLeft: tips.hide(); break;
    default: break;
    }
}

void drawSprite() {
    glColor4f(1, 1, 1, 1);
    spheres.clear();
    for (const entree& e : tabEntree) {
        if (e.groupe < 0 || e.groupe >= groupCount) continue; // no texture to show
        spheres.push_back({{(tx - e.x) * w3WxScale, -(e.y + ty) * w3HyScale, e.z * w3WxScale},
                           e.r,
                           &tabTexture[static_cast<size_t>(e.groupe)],
                           e.groupe});
    }
    drawSpheres(spheres);
}

void draw3D() {
    begin3DFrame();
    drawSprite();
    drawWalls(grille3d);
    drawMarkerCube();
    win3D.draw(repere3D);
    win3D.draw(repere2D);
    if (const auto at = tips.restingAt(TooltipTracker::Clock::now()))
        drawTooltip(win3D, tipText, arrowTipAt(at->x, at->y), *at);
    end3DFrame();
}

bool window3DAnimating() {
    return view3DAnimating() || tips.waiting(TooltipTracker::Clock::now()) || dawFollowMoved();
}
