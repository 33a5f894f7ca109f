#include "editor/window_3d.h"

#include "common/ui.h"
#include "common/view3d.h"
#include "editor/drawables.h"

namespace {
constexpr float openTx = -0.16f, openTy = 0.01f;
} // namespace

void open3D() {
    win3D.create(sf::VideoMode(view3DSize, view3DSize, 32), "Vue 3D", sf::Style::Close, settings);
    init3D();
    tx = openTx;
    ty = openTy;
}

void dispatch3D(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: win3D.close(); break;
    default: break;
    }
}

void draw3D() {
    drawFrame(win3D, backgroundColour, [] {});
}
