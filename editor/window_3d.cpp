#include "editor/window_3d.h"

#include "common/ui.h"
#include "common/view3d.h"
#include "common/window_open.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/window_set.h"

#include <GL/gl.h>
#include <vector>

namespace {
constexpr float openTx = -0.16f, openTy = 0.01f;
constexpr int view3DGap = 8; // between the editor window and the 3D window beside it
constexpr float speakerRadius = 0.04f;
// Centres the speakers' plan coordinates in the room (added in double).
constexpr double speakerShiftY = 0.18, speakerShiftX = 0.14;
std::vector<Sphere> spheres;
} // namespace

void open3D() {
    const sf::Vector2i at = winCreate.getPosition();
    openPlaced(win3D, {view3DSize, view3DSize}, "Vue 3D", sf::Style::Close,
               {at.x + static_cast<int>(winCreate.getSize().x) + view3DGap, at.y}, settings);
    init3D();
    const sf::Vector2u size = imageF5.getSize();
    setSphereImages(imageF5,
                    {sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y))});
    tx = openTx;
    ty = openTy;
}

void openView3D() {
    open3D();
}

void dispatch3D(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: closeWindow(EditorWindow::View3D); break;
    case sf::Event::MouseMoved: onMouseMove3(event); break;
    default: break;
    }
}

bool speakerShown3D(const nSpeaker& s) {
    if (flagAll) return true;
    return planActif != noPlane && s.z == planActif;
}

// The height z of a speaker is the vertical axis of the 3D view.
void drawSprite() {
    glColor4f(1, 1, 1, 1);
    spheres.clear();
    for (const nSpeaker& s : tabSpeaker) {
        if (!speakerShown3D(s)) continue;
        spheres.push_back(
            {{static_cast<float>(-(s.y + ty + speakerShiftY) * w3HyScale), s.z * w3WxScale,
              static_cast<float>((s.x + tx + speakerShiftX) * w3WxScale)},
             speakerRadius,
             &imageF5,
             0});
    }
    drawSpheres(spheres);
}

void draw3D() {
    begin3DFrame();
    drawSprite();
    drawWalls(grille3d);
    win3D.draw(repere3D);
    win3D.draw(repere2D);
    end3DFrame();
}
