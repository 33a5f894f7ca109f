#include "console/select_grp_window.h"

#include "common/ui.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/objects.h"
#include "console/window_set.h"

std::optional<int> paletteGroup(int x, int y) {
    if (x < 0 || y < 0) return std::nullopt;
    const int column = x / paletteCellWidth;
    const int row = y / paletteCellHeight;
    if (column >= paletteColumns || row >= paletteRows) return std::nullopt;
    return column + paletteColumns * row;
}

void openSelectGrp() {
    winSelectGrp.create(sf::VideoMode(selectGrpWidth, selectGrpHeight, 32), "Groupe");
}

void dispatchSelectGrp(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: closeWindow(ConsoleWindow::SelectGrp); break;
    case sf::Event::MouseButtonPressed: oneStep([&event] { onClickSelectGrp(event); }); break;
    default: break;
    }
}

void onClickSelectGrp(sf::Event event) {
    const auto group = paletteGroup(event.mouseButton.x, event.mouseButton.y);
    if (!group) return;
    if (entree* e = activeObject()) e->groupe = *group;
    defautGroupe = *group;
    closeWindow(ConsoleWindow::SelectGrp);
}

void selectGrpDraw() {
    drawFrame(winSelectGrp, panelColour, [] { winSelectGrp.draw(selectGrp); });
}
