#include "console/select_grp_window.h"

#include "common/ui.h"
#include "console/drawables.h"
#include "console/window_set.h"

void openSelectGrp() {
    winSelectGrp.create(sf::VideoMode(selectGrpWidth, selectGrpHeight, 32), "Groupe");
}

void dispatchSelectGrp(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: closeWindow(ConsoleWindow::SelectGrp); break;
    case sf::Event::MouseButtonPressed: onClickSelectGrp(event); break;
    default: break;
    }
}

void onClickSelectGrp(sf::Event) {}

void selectGrpDraw() {
    drawFrame(winSelectGrp, panelColour, [] { winSelectGrp.draw(selectGrp); });
}
