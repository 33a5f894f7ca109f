/*
 * Shows the group palette in a window and turns a click into a group number. A press goes through
 * dispatchSelectGrp to onClickSelectGrp, which asks paletteGroup for the cell, updates the active
 * object and the default group, then closes the window. The tooltip uses paletteGroup as well, so
 * tip and click agree on the cell.
 */
#include "console/select_grp_window.h"

#include "common/status_line.h"
#include "common/ui.h"
#include "common/window_open.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/objects.h"
#include "console/window_set.h"

#include <SFML/Window/Mouse.hpp>
#include <string>

namespace {
// Below the input window that opened it, or beside the pointer.
const sf::Vector2i belowInput(0, 130);
const sf::Vector2i besidePointer(16, 16);
} // namespace

// Negative points are refused before the division, because -5 / 59 truncates to 0 and would land
// in column 0. Point (130, 40) gives column 2, row 1 and so group 10; x = 472, the window's last
// pixel column, gives column 8 and is refused.
std::optional<int> paletteGroup(int x, int y) {
    if (x < 0 || y < 0) return std::nullopt;
    const int column = x / paletteCellWidth;
    const int row = y / paletteCellHeight;
    if (column >= paletteColumns || row >= paletteRows) return std::nullopt;
    return column + paletteColumns * row;
}

std::string paletteTip(int x, int y) {
    const auto group = paletteGroup(x, y);
    return group ? "Groupe " + std::to_string(*group) + " : couleur de l'objet actif" : "";
}

void openSelectGrp() {
    // Read before the new window exists: it may cover the input window.
    const sf::Vector2i wanted = winInput.isOpen() ? winInput.getPosition() + belowInput
                                                  : sf::Mouse::getPosition() + besidePointer;
    openPlaced(winSelectGrp, {selectGrpWidth, selectGrpHeight}, "Groupe", sf::Style::Default,
               wanted);
}

void dispatchSelectGrp(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: closeWindow(ConsoleWindow::SelectGrp); break;
    case sf::Event::MouseButtonPressed:
        oneStep([&event] { onClickSelectGrp(event.mouseButton); });
        break;
    default: break;
    }
}

void onClickSelectGrp(const sf::Event::MouseButtonEvent& press) {
    const auto group = paletteGroup(press.x, press.y);
    if (!group) return;
    const std::string g = std::to_string(*group);
    if (entree* e = activeObject()) {
        e->groupe = *group;
        showStatus("Groupe " + g + " donné à l'objet de la piste " + std::to_string(e->track));
    } else {
        showStatus("Groupe " + g + " pour les prochains objets");
    }
    // Set in both cases, so objects created after a recoloured one take its group too.
    defautGroupe = *group;
    closeWindow(ConsoleWindow::SelectGrp);
}

void selectGrpDraw() {
    winSelectGrp.clear(panelColour);
    winSelectGrp.draw(selectGrp);
}
