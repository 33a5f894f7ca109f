#include "console/loop.h"

#include "common/view3d.h"
#include "console/drawables.h"
#include "console/file_window.h"
#include "console/globals.h"
#include "console/input_window.h"
#include "console/main_window.h"
#include "console/param_window.h"
#include "console/startup.h"

namespace {
constexpr float defPTheta = 0.1f;

template <class Dispatch> void drain(sf::RenderWindow& window, Dispatch dispatch) {
    sf::Event event;
    while (window.pollEvent(event))
        dispatch(event);
}
} // namespace

void dispatchPrincipale(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: winPrincipale.close(); break;
    case sf::Event::MouseButtonPressed: onClick(event); break;
    case sf::Event::MouseButtonReleased: flagObjActif = false; break;
    default: break;
    }
}

void dispatchInput(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: winInput.close(); break;
    default: break;
    }
}

void dispatchInputFile(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: winInputFile.close(); break;
    default: break;
    }
}

void dispatchSelectGrp(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: winSelectGrp.close(); break;
    default: break;
    }
}

void dispatch3D(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed:
        pTheta = defPTheta;
        win3D.close();
        break;
    default: break;
    }
}

void dispatchParam(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: winParam.close(); break;
    case sf::Event::TextEntered: newParamText(event); break;
    case sf::Event::MouseButtonPressed: onClickParam(event); break;
    case sf::Event::MouseMoved: onMouseMoveParam(event); break;
    default: break;
    }
}

void orviloPass() {
    drain(winPrincipale, dispatchPrincipale);
    drain(winInput, dispatchInput);
    drain(winInputFile, dispatchInputFile);
    drain(winSelectGrp, dispatchSelectGrp);
    drain(win3D, dispatch3D);
    drain(winParam, dispatchParam);

    mainDraw();
    if (winInput.isOpen()) inputDraw();
    if (winInputFile.isOpen()) fileDraw();
    if (winSelectGrp.isOpen()) selectGrpDraw();
    if (winParam.isOpen()) paramDraw();
}

int orviloMain(int argc, const char* const* argv) {
    const auto args = parseCommandLine(argc, argv);
    if (!args) return exitUsage;
    winPrincipale.create(sf::VideoMode(mainWidth, mainHeight, 32), "Vue de dessus");
    winPrincipale.setFramerateLimit(mainFrameLimit);
    if (const int status = orviloStart(*args)) return status;
    while (winPrincipale.isOpen())
        orviloPass();
    return 0;
}
