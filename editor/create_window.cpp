#include "editor/create_window.h"

#include "common/ui.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/window_3d.h"

namespace {
const sf::Vector2f coordXlabHome(760, 477);
const sf::Vector2f coordZlabHome(960, 477);

// The 3D button opens (or re-creates) the 3D window, whatever the button.
void open3DOnButton(const sf::Event::MouseButtonEvent& press) {
    constexpr ClickZone button3D{571, 703, 546, 665};
    if (button3D.contains(press.x, press.y)) open3D();
}
} // namespace

void dispatchCreate(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: winCreate.close(); break;
    case sf::Event::MouseButtonPressed:
        printClickTrace(event.mouseButton);
        open3DOnButton(event.mouseButton);
        break;
    case sf::Event::MouseButtonReleased: flagObjActif = flagCurseurV = flagSlider = false; break;
    default: break;
    }
}

bool createAnimating() {
    return false;
}

void createContentDraw(sf::RenderTarget& w) {
    w.draw(fond3D2);
    rightRed.setPosition(posRightRed);
    if (!newBoxPlan.empty()) w.draw(rightRed);
    for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
             &coordXbox, &coordYbox, &coordZbox, &coordXtxt, &coordYtxt, &coordZtxt})
        w.draw(*d);
    // The plan view borrows the X and Z labels as axis labels.
    coordXlab.setPosition(coordXlabHome);
    coordZlab.setPosition(coordZlabHome);
    newFile.setString(newFileString);
    for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
             &coordXlab, &coordYlab, &coordZlab, &labelOverAll, &overAll, &fileOpen, &fileSave,
             &faustIde, &repere1, &boutonV, &boutonV2, &boutonTxt, &boutonTxt2, &file, &newFile})
        w.draw(*d);
}

void createDraw() {
    drawFrame(winCreate, backgroundColour, [] { createContentDraw(winCreate); });
}
