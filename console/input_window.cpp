#include "console/input_window.h"

#include "common/control_keys.h"
#include "common/numbers.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/objects.h"
#include "console/text_entry.h"
#include "console/window_set.h"

#include <string>

namespace {
// Right edges (+ 2) of the number: typing leaves it 2 pixels left of where
// the arrows and object creation put it.
constexpr float typedAnchor = 118;
constexpr float shownAnchor = 120;
constexpr float numberY = 10;
const sf::Vector2f cursorAt(120, 12);

float numberAnchor = shownAnchor;
ControlKeys controlKeys; // Ctrl as this window's key events show it

void showTrack(std::int32_t track, float anchor) {
    inpTextString = std::to_string(track);
    numberAnchor = anchor;
}

void stepTrack(int step) {
    entree* e = activeObject();
    if (!e) return;
    // Compared before stepping: a typed track may sit at either end of the integers.
    if (step > 0)
        e->track = e->track >= trackMax ? trackMax : e->track + 1;
    else
        e->track = e->track <= 0 ? 0 : e->track - 1;
    showTrack(e->track, shownAnchor);
}
} // namespace

void openInput() {
    winInput.create(sf::VideoMode(inputWidth, inputHeight, 32), "Input");
}

void setupInput() {
    labelInput.setString("Track");
    labelInput.setPosition(8, 8);
    labelGroupe.setString("Groupe");
    labelGroupe.setPosition(8, 50);
    for (sf::Text* t : {&labelInput, &inpText, &labelGroupe})
        styleText(*t, font);
}

void dispatchInput(const sf::Event& event) {
    if (controlKeys.swallows(event)) return;
    switch (event.type) {
    case sf::Event::Closed: closeWindow(ConsoleWindow::Input); break;
    case sf::Event::MouseButtonPressed: oneStep([&event] { onClickInput(event); }); break;
    case sf::Event::TextEntered: newInputText(event); break;
    default: break;
    }
}

void onClickInput(sf::Event event) {
    printClickTrace(event.mouseButton);
    const InputZone* hit = hitZone(inputZones, event.mouseButton.x, event.mouseButton.y);
    if (!hit) return;
    switch (hit->action) {
    case InputAction::Groupe: openWindow(ConsoleWindow::SelectGrp); break;
    case InputAction::EditTrack:
        startEntry(1, cursorAt.x, cursorAt.y);
        inpTextString.clear();
        break;
    case InputAction::Up: stepTrack(+1); break;
    case InputAction::Down: stepTrack(-1); break;
    case InputAction::Select:
        if (entree* e = activeObject()) e->select = e->select != 0 ? 0 : 1;
        break;
    }
}

void newInputText(sf::Event event) {
    entree* e = activeObject();
    // With no object to edit the key is dropped, so the field keeps showing
    // what the text holds.
    if (inpIndex == 1 && !e) return;
    // The typing into one object's track is one step.
    if (inpIndex == 1) continueRun(RunKind::TrackTyping, objActif);
    if (!editLine(apptxt, event.text.unicode) || inpIndex != 1) return;
    if (apptxt.empty()) apptxt = "1";
    const auto track = leadingInt(apptxt);
    if (!track) return;
    e->track = *track;
    showTrack(e->track, typedAnchor);
    inpBarString = inpTextString;
    inpBarTyped = true;
}

void inputDraw() {
    drawFrame(winInput, panelColour, [] {
        for (const InputZone& z : inputZones)
            if (z.picture) z.picture->setPosition(z.at);
        const entree* e = activeObject();
        inpSelect.setTexture(e && e->select != 0 ? bselect : bNoSelect, true);
        inpText.setString(inpTextString);
        rightAlign(inpText, numberAnchor, numberY);
        for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
                 &labelInput, &labelGroupe, &inpInput, &inpGroupe, &inpSelect, &inpText})
            winInput.draw(*d);
        drawInpCurseur(winInput);
    });
}
