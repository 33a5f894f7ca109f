#include "console/text_entry.h"

#include "console/drawables.h"
#include "console/globals.h"

namespace {
constexpr float cursorHidden = 0.8f; // seconds of each cycle without the cursor
constexpr float cursorCycle = 1.6f;
constexpr sf::Uint32 backspace = 8;
constexpr sf::Uint32 firstPrintable = 32;
constexpr sf::Uint32 lastAscii = 127;

bool cursorShown = false; // as last drawn
} // namespace

bool editLine(std::string& text, sf::Uint32 unicode) {
    if (unicode > lastAscii) return false;
    if (unicode == backspace) {
        if (!text.empty()) text.pop_back();
        return true;
    }
    text.push_back(static_cast<char>(unicode));
    return true;
}

bool editName(std::string& text, sf::Uint32 unicode, bool blanks) {
    const bool control = unicode < firstPrintable || unicode == lastAscii;
    if (unicode != backspace && (control || (!blanks && unicode == ' '))) return false;
    return editLine(text, unicode);
}

void startEntry(int index, float x, float y) {
    inpIndex = index;
    apptxt.clear();
    winInpCurseur.setPosition(x, y);
    flagInpCurseur = true;
    clockCurseur.restart();
}

bool inpCurseurChanging() {
    if (!flagInpCurseur) return false;
    const float elapsed = clockCurseur.getElapsedTime().asSeconds();
    return elapsed > cursorCycle || (elapsed > cursorHidden) != cursorShown;
}

void drawInpCurseur(sf::RenderWindow& window) {
    if (!flagInpCurseur) return;
    const float elapsed = clockCurseur.getElapsedTime().asSeconds();
    cursorShown = elapsed > cursorHidden;
    if (cursorShown) window.draw(winInpCurseur);
    if (elapsed > cursorCycle) {
        clockCurseur.restart();
        cursorShown = false;
    }
}
