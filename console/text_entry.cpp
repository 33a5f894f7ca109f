/*
 * Edits the single text shared by the console's fields and times its blinking cursor. startEntry
 * picks the field, empties the text and restarts the clock; endEntry releases the field. Drawing
 * records the cursor's phase in cursorShown, which inpCurseurChanging compares with the clock to
 * tell whether a new frame is needed.
 */
#include "console/text_entry.h"

#include "console/drawables.h"

namespace {
constexpr float cursorHidden = 0.8f; // seconds of each cycle without the cursor
constexpr float cursorCycle = 1.6f;
constexpr sf::Uint32 backspace = 8;
constexpr sf::Uint32 lineFeed = 10;
constexpr sf::Uint32 carriageReturn = 13;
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
    // The code is at most 127 here, so it fits a char whatever its sign.
    text.push_back(static_cast<char>(unicode));
    return true;
}

bool editName(std::string& text, sf::Uint32 unicode, bool blanks) {
    const bool control = unicode < firstPrintable || unicode == lastAscii;
    // Backspace is itself below firstPrintable, so it is exempted first; otherwise it would be
    // dropped as a control character.
    if (unicode != backspace && (control || (!blanks && unicode == ' '))) return false;
    return editLine(text, unicode);
}

bool isEnter(sf::Uint32 unicode) {
    return unicode == carriageReturn || unicode == lineFeed;
}

void startEntry(TextField field, float x, float y) {
    inpIndex = field;
    apptxt.clear();
    winInpCurseur.setPosition(x, y);
    flagInpCurseur = true;
    clockCurseur.restart();
}

void endEntry() {
    inpIndex = TextField::None;
    apptxt.clear();
    flagInpCurseur = false;
}

void endEntryOf(TextField field) {
    // The check keeps one window's closing from ending an entry that belongs to another field.
    if (inpIndex == field) endEntry();
}

bool inpCurseurChanging() {
    if (!flagInpCurseur) return false;
    const float elapsed = clockCurseur.getElapsedTime().asSeconds();
    // At 0.9 s the cursor is due, so the answer is true if it was last recorded as hidden and
    // false if already shown.
    return elapsed > cursorCycle || (elapsed > cursorHidden) != cursorShown;
}

void drawInpCurseur(sf::RenderTarget& target, TextField field) {
    drawInpCurseur(target, field, field);
}

void drawInpCurseur(sf::RenderTarget& target, TextField field, TextField other) {
    if (!flagInpCurseur || (inpIndex != field && inpIndex != other)) return;
    const float elapsed = clockCurseur.getElapsedTime().asSeconds();
    cursorShown = elapsed > cursorHidden;
    if (cursorShown) target.draw(winInpCurseur);
    if (elapsed > cursorCycle) {
        clockCurseur.restart();
        cursorShown = false;
    }
}
