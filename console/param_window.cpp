#include "console/param_window.h"

#include "common/control_keys.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/osc.h"
#include "console/preferences.h"
#include "console/text_entry.h"
#include "console/window_set.h"

#include <iostream>

namespace {
const sf::Vector2f markerArdour(56, 59);
const sf::Vector2f markerReaper(56, 87);
constexpr float hostAnchor = 378; // right edge of the host text + 2
constexpr float portAnchor = 458;
constexpr float textY = 92;
constexpr float cursorY = 94;
ControlKeys controlKeys; // Ctrl as this window's key events show it
} // namespace

void setupParam() {
    confDaw1.setRadius(4);
    confDaw1.setFillColor(sf::Color::Black);
    confDaw1.setOutlineThickness(0);
    for (sf::Text* t : {&defServeur, &defPort})
        styleText(*t, font);
}

void openParam() {
    winParam.create(sf::VideoMode(paramWidth, paramHeight, 32), "Vue 3D", sf::Style::Default,
                    settings);
}

void dispatchParam(const sf::Event& event) {
    if (controlKeys.swallows(event)) return;
    switch (event.type) {
    case sf::Event::Closed: closeWindow(ConsoleWindow::Param); break;
    case sf::Event::TextEntered: newParamText(event); break;
    case sf::Event::MouseButtonPressed: onClickParam(event); break;
    case sf::Event::MouseMoved: onMouseMoveParam(event); break;
    default: break;
    }
}

void onClickParam(sf::Event event) {
    printClickTrace(event.mouseButton);
    const ParamZone* hit = hitZone(paramZones, event.mouseButton.x, event.mouseButton.y);
    if (!hit) return;
    switch (hit->action) {
    case ParamAction::Ardour: prefDAW = dawArdour; break;
    case ParamAction::Reaper: prefDAW = dawReaper; break;
    case ParamAction::EditHost:
        startEntry(1, hostAnchor, cursorY);
        defServeurString.clear();
        break;
    case ParamAction::EditPort:
        startEntry(2, portAnchor, cursorY);
        defPortString.clear();
        break;
    case ParamAction::Ok:
        validerParam();
        closeWindow(ConsoleWindow::Param);
        break;
    case ParamAction::Cancel: closeWindow(ConsoleWindow::Param); break;
    }
}

void newParamText(sf::Event event) {
    // The preferences file reads a host up to its first blank.
    if (!editName(apptxt, event.text.unicode, false)) return;
    if (inpIndex == 1) {
        prefServeur = defServeurString = apptxt;
    } else if (inpIndex == 2) {
        setPortFromText(apptxt);
    }
}

void onMouseMoveParam(sf::Event event) {
    std::cout << "Window Param mouse x: " << event.mouseMove.x << std::endl;
    std::cout << "mouse y: " << event.mouseMove.y << std::endl;
}

void paramDraw() {
    drawFrame(winParam, backgroundColour, [] {
        confDaw1.setPosition(prefDAW == dawReaper ? markerReaper : markerArdour);
        defServeur.setString(defServeurString);
        rightAlign(defServeur, hostAnchor, textY);
        defPort.setString(defPortString);
        rightAlign(defPort, portAnchor, textY);
        winParam.draw(param);
        winParam.draw(confDaw1);
        winParam.draw(defServeur);
        winParam.draw(defPort);
        drawInpCurseur(winParam);
    });
}
