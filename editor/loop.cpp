#include "editor/loop.h"

#include "common/ui.h"
#include "common/view3d.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/startup.h"

namespace {
const sf::Color background(19, 37, 53, 255);
const sf::Vector2f coordXlabHome(760, 477);
const sf::Vector2f coordZlabHome(960, 477);

template <class Dispatch> void drain(sf::RenderWindow& window, Dispatch dispatch) {
    sf::Event event;
    while (window.pollEvent(event))
        dispatch(event);
}
} // namespace

void dispatchCreate(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: winCreate.close(); break;
    case sf::Event::MouseButtonPressed: printClickTrace(event.mouseButton); break;
    case sf::Event::MouseButtonReleased: flagObjActif = flagCurseurV = flagSlider = false; break;
    default: break;
    }
}

void dispatch3D(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: win3D.close(); break;
    default: break;
    }
}

void createDraw() {
    drawFrame(winCreate, background, [] {
        sf::RenderWindow& w = winCreate;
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
                 &faustIde, &repere1, &boutonV, &boutonV2, &boutonTxt, &boutonTxt2, &file,
                 &newFile})
            w.draw(*d);
    });
}

void quenlayPass() {
    drain(winCreate, dispatchCreate);
    drain(win3D, dispatch3D);
    createDraw();
}

int quenlayMain(int argc, const char* const* argv) {
    const auto args = parseCommandLine(argc, argv);
    if (!args) return exitUsage;
    winCreate.create(sf::VideoMode(createWidth, createHeight, 32), "Espace",
                     sf::Style::Titlebar | sf::Style::Close);
    winCreate.setFramerateLimit(createFrameLimit);
    if (const int status = quenlayStart(*args)) return status;
    while (winCreate.isOpen())
        quenlayPass();
    return 0;
}
