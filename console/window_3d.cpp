#include "console/window_3d.h"

#include "common/ui.h"
#include "common/view3d.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/window_set.h"

namespace {
constexpr float openTx = -0.16f, openTy = 0.01f;
constexpr float openPTheta = 2.0f; // rotation step while the 3D window is open
} // namespace

void create3DWindow() {
    win3D.create(sf::VideoMode(view3DSize, view3DSize, 32), "Vue 3D", sf::Style::Close, settings);
}

void open3D() {
    openWindow(ConsoleWindow::View3D);
    init3D();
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
    default: break;
    }
}

void draw3D() {
    drawFrame(win3D, backgroundColour, [] {});
}
