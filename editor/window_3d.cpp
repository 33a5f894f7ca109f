#include "editor/window_3d.h"

#include "common/view3d.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/window_set.h"

#include <vector>

namespace {
constexpr int view3DGap = 8; // between the editor window and the 3D window beside it
constexpr float speakerRadius = 0.04f;
// Centres the speakers' plan coordinates in the room (added in double).
constexpr double speakerShiftY = 0.18, speakerShiftX = 0.14;
std::vector<Sphere> spheres;

// The height z of a speaker is the vertical axis of the room.
void collectSpheres() {
    spheres.clear();
    for (const nSpeaker& s : tabSpeaker) {
        if (!speakerShown3D(s)) continue;
        spheres.push_back(
            {{static_cast<float>(-(s.y + panY + speakerShiftY) * viewScaleY), s.z * viewScaleX,
              static_cast<float>((s.x + panX + speakerShiftX) * viewScaleX)},
             speakerRadius,
             &speakerImage,
             0});
    }
}

void close3D() {
    closeWindow(EditorWindow::View3D);
}
} // namespace

void open3D() {
    createRoomWindow(winCreate, view3DGap);
    startRoomView();
    const sf::Vector2u size = speakerImage.getSize();
    setSphereImages(speakerImage,
                    {sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y))});
}

void openView3D() {
    open3D();
}

void dispatch3D(const sf::Event& event) {
    dispatchRoom(event, close3D);
}

bool speakerShown3D(const nSpeaker& s) {
    if (flagAll) return true;
    return planActif != noPlane && s.z == planActif;
}

void draw3DPicture() {
    collectSpheres();
    drawRoom(spheres);
}

void draw3D() {
    drawWindow(view3DEntry, txtTip);
}
