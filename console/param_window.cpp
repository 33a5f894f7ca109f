/*
 * Runs a small window in which the user picks the DAW and types its host and port. dispatchParam()
 * turns events into clicks, looked up in the zone table, and typed characters, which go to the
 * field being edited. An accepted choice or key goes straight into the shared preferences, so the
 * next position sent already uses it; Ok only adds the writing to the file. A refused key leaves
 * its reason in refusal, which paramDraw() shows until another key is judged or the window
 * reopens.
 */
#include "console/param_window.h"

#include "common/status_line.h"
#include "common/tooltip.h"
#include "common/traces.h"
#include "common/window_open.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/osc.h"
#include "console/preferences.h"
#include "console/text_entry.h"
#include "console/window_set.h"

#include <algorithm>
#include <cctype>

namespace {
// A circle's position is the top-left of its box: with radius 4 the Ardour disc spans 56 to 64
// across and 59 to 67 down, inside that choice's click zone.
const sf::Vector2f markerArdour(56, 59);
const sf::Vector2f markerReaper(56, 87);
constexpr float hostAnchor = 378; // right edge of the host text + 2
constexpr float portAnchor = 458;
constexpr float textY = 92;
constexpr float cursorY = 94;
// Below the preferences icon of the main window.
const sf::Vector2i belowIcon(10, 60);
// Why the last key typed was refused; empty once a key is taken.
std::string refusal;
const sf::Vector2f refusalAt(16, 142);
constexpr unsigned refusalSize = 13;
const sf::Color refusalColour(230, 70, 60);

// Ports 0 and above 65535 cannot be sent to, and the file reads a host up to
// its first blank: both would be lost silently.
std::string refusalOf(TextField field, const std::string& text) {
    if (field == TextField::ParamHost)
        return text.find(' ') == std::string::npos ? "" : "Hôte refusé : pas d'espace dans le nom";
    // Taking each character as unsigned keeps isdigit() defined for the bytes of accented letters.
    // An empty port passes so that the field can be erased, while "0" is refused at once, being
    // below 1.
    const bool digits =
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    const auto port = portValue(text);
    if (text.empty() || (digits && port && *port >= 1)) return "";
    return "Port refusé : un nombre de 1 à 65535";
}

void closeParam() {
    endEntryOf(TextField::ParamHost);
    endEntryOf(TextField::ParamPort);
    closeWindow(ConsoleWindow::Param);
}
} // namespace

void setupParam() {
    confDaw1.setRadius(4);
    confDaw1.setFillColor(sf::Color::Black);
    confDaw1.setOutlineThickness(0);
    for (sf::Text* t : {&defServeur, &defPort})
        styleText(*t, font);
}

void openParam() {
    openPlaced(winParam, {paramWidth, paramHeight}, "Vue 3D", sf::Style::Default,
               winPrincipale.getPosition() + belowIcon, settings);
    refusal.clear();
}

const std::string& paramRefusal() {
    return refusal;
}

void dispatchParam(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: closeParam(); break;
    case sf::Event::TextEntered: newParamText(event.text); break;
    case sf::Event::MouseButtonPressed: onClickParam(event.mouseButton); break;
    case sf::Event::MouseMoved: onMouseMoveParam(event.mouseMove); break;
    default: break;
    }
}

void onClickParam(const sf::Event::MouseButtonEvent& press) {
    printClickTrace(press);
    const ParamZone* hit = hitZone(paramZones, press.x, press.y);
    // A press anywhere but on a field ends the typing into the fields.
    if (!hit || (hit->action != ParamAction::EditHost && hit->action != ParamAction::EditPort)) {
        endEntryOf(TextField::ParamHost);
        endEntryOf(TextField::ParamPort);
    }
    if (!hit) return;
    switch (hit->action) {
    case ParamAction::Ardour: prefDAW = dawArdour; break;
    case ParamAction::Reaper: prefDAW = dawReaper; break;
    case ParamAction::EditHost:
        startEntry(TextField::ParamHost, hostAnchor, cursorY);
        // Only the shown text is emptied: prefServeur keeps the old host until a key is accepted,
        // so a click followed by Ok saves the old host.
        defServeurString.clear();
        break;
    case ParamAction::EditPort:
        startEntry(TextField::ParamPort, portAnchor, cursorY);
        defPortString.clear();
        break;
    case ParamAction::Ok: {
        const SaveOutcome saved = validerParam();
        const std::string file = preferencesTarget();
        if (saved.written)
            showStatus("Préférences enregistrées dans " + file + madeFoldersText(saved));
        else
            showStatus("Préférences non enregistrées : " + whyNotSaved(saved, file),
                       StatusKind::Refused);
        // The window closes even when the save failed; the status line then carries the reason.
        closeParam();
        break;
    }
    case ParamAction::Cancel: closeParam(); break;
    }
}

void newParamText(const sf::Event::TextEvent& text) {
    if (inpIndex != TextField::ParamHost && inpIndex != TextField::ParamPort) return;
    if (isEnter(text.unicode)) return endEntry();
    // The key is tried on a copy, so a refusal leaves apptxt, the field and the preference as they
    // were.
    std::string next = apptxt;
    if (!editName(next, text.unicode, true)) return;
    refusal = refusalOf(inpIndex, next);
    if (!refusal.empty()) return; // the previous value stays
    apptxt = next;
    // A changed host or port makes the next send start a new look-up, which drops whatever was
    // still held for the previous one.
    if (inpIndex == TextField::ParamHost)
        prefServeur = defServeurString = apptxt;
    else
        setPortFromText(apptxt);
}

void onMouseMoveParam(const sf::Event::MouseMoveEvent& move) {
    traceParamPointer(move.x, move.y);
}

bool paramAnimating() {
    return inpCurseurChanging();
}

std::string paramTipAt(int x, int y) {
    return zoneTip(paramZones, x, y);
}

void paramDraw() {
    winParam.clear(backgroundColour);
    confDaw1.setPosition(prefDAW == dawReaper ? markerReaper : markerArdour);
    // The string is set before rightAlign() because the text's width, and so its left edge,
    // depends on it.
    defServeur.setString(defServeurString);
    rightAlign(defServeur, hostAnchor, textY);
    defPort.setString(defPortString);
    rightAlign(defPort, portAnchor, textY);
    winParam.draw(param);
    winParam.draw(confDaw1);
    winParam.draw(defServeur);
    winParam.draw(defPort);
    if (!refusal.empty()) {
        // The reasons are UTF-8 with accents; a plain std::string would be converted by the locale
        // instead.
        sf::Text said(sf::String::fromUtf8(refusal.begin(), refusal.end()), font, refusalSize);
        said.setFillColor(refusalColour);
        said.setPosition(refusalAt);
        winParam.draw(said);
    }
    drawInpCurseur(winParam, TextField::ParamHost, TextField::ParamPort);
}
