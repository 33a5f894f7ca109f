/*
 * Shows the active object's track, group picture and selection flag in a small window, and lets
 * the user change them. A click is looked up in inputZones and opens the group window, starts a
 * text entry, steps the track or flips the flag. Typed characters go through newInputText, which
 * applies the number after each accepted key, so Enter only ends the entry. Arrows and typing both
 * end in setTrack, which reports the change on the status line. entryObject ties a running entry
 * to the object it was started on, and each frame reads the object again.
 */
#include "console/input_window.h"

#include "common/numbers.h"
#include "common/status_line.h"
#include "common/tooltip.h"
#include "common/window_open.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/objects.h"
#include "console/text_entry.h"
#include "console/window_set.h"

#include <SFML/Window/Mouse.hpp>
#include <string>

namespace {
// Right edges (+ 2) of the number: typing leaves it 2 pixels left of where
// the arrows and object creation put it.
constexpr float typedAnchor = 118;
constexpr float shownAnchor = 120;
constexpr float numberY = 10;
const sf::Vector2f cursorAt(120, 12);
// Opened just below and right of the pointer, clear of the marker clicked.
const sf::Vector2i besidePointer(16, 16);

std::int32_t entryObject = noObject; // the object the track entry was started on

// An Unchanged result leaves the present status message alone. Going from 3 to 5 with Centred also
// says that track 3 returns to the centre.
void sayTrackChange(std::int32_t from, std::int32_t to, OldTrack old) {
    if (old == OldTrack::Unchanged) return;
    const std::string was = std::to_string(from);
    showStatus("Objet passé de la piste " + was + " à la piste " + std::to_string(to) +
               (old == OldTrack::Centred ? " ; la piste " + was + " revient au centre" : ""));
}

// Needs a valid objActif, since tabEntree is indexed without a check: both callers first return
// when activeObject() is null. The old track is read before changeTrack because the message names
// both.
void setTrack(std::int32_t track) {
    const std::int32_t from = tabEntree[static_cast<size_t>(objActif)].track;
    sayTrackChange(from, track, changeTrack(objActif, track));
}

// Only the sign of step counts. A typed track of 200 goes to 64 on Up and to 199 on Down; a
// negative one goes to 0 on Down.
void stepTrack(int step) {
    const entree* e = activeObject();
    if (!e) return;
    // Compared before stepping: a typed track may sit at either end of the integers.
    if (step > 0)
        setTrack(e->track >= trackMax ? trackMax : e->track + 1);
    else
        setTrack(e->track <= 0 ? 0 : e->track - 1);
}

bool typedIntoTrack() {
    return inpIndex == TextField::InputTrack && entryObject == objActif;
}
} // namespace

void openInput() {
    openPlaced(winInput, {inputWidth, inputHeight}, "Input", sf::Style::Default,
               sf::Mouse::getPosition() + besidePointer);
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
    switch (event.type) {
    case sf::Event::Closed:
        endEntryOf(TextField::InputTrack);
        closeWindow(ConsoleWindow::Input);
        break;
    case sf::Event::MouseButtonPressed:
        oneStep([&event] { onClickInput(event.mouseButton); });
        break;
    case sf::Event::TextEntered: newInputText(event.text); break;
    default: break;
    }
}

void onClickInput(const sf::Event::MouseButtonEvent& press) {
    printClickTrace(press);
    const InputZone* hit = hitZone(inputZones, press.x, press.y);
    // Done before the early return, so that a click on empty ground also ends the entry; only a
    // click on the field itself keeps it.
    if (!hit || hit->action != InputAction::EditTrack) endEntryOf(TextField::InputTrack);
    if (!hit) return;
    switch (hit->action) {
    case InputAction::Groupe: openWindow(ConsoleWindow::SelectGrp); break;
    case InputAction::EditTrack:
        if (!activeObject()) break;
        startEntry(TextField::InputTrack, cursorAt.x, cursorAt.y);
        entryObject = objActif;
        break;
    case InputAction::Up: stepTrack(+1); break;
    case InputAction::Down: stepTrack(-1); break;
    case InputAction::Select:
        if (entree* e = activeObject()) {
            // Any non-zero flag counts as selected, and the flip writes back 0 or 1.
            e->select = e->select != 0 ? 0 : 1;
            showStatus(e->select ? "Objet sélectionné" : "Objet désélectionné");
        }
        break;
    }
}

void newInputText(const sf::Event::TextEvent& text) {
    if (inpIndex != TextField::InputTrack) return;
    // Another object became active: what is typed was meant for the first one.
    if (!activeObject() || !typedIntoTrack()) return endEntry();
    const sf::Uint32 c = text.unicode;
    if (isEnter(c)) return endEntry();
    // The typing into one object's track is one step.
    continueRun(RunKind::TrackTyping, objActif);
    if (!editName(apptxt, c, false)) return;
    // Erasing the last character puts 1 in the text and so sets track 1.
    if (apptxt.empty()) apptxt = "1";
    const auto track = leadingInt(apptxt);
    if (!track) return;
    setTrack(*track);
    // The main window's bar follows the entry: mainBackdropDraw shows this string and right-aligns
    // it because of inpBarTyped.
    inpBarString = std::to_string(*track);
    inpBarTyped = true;
}

bool inputAnimating() {
    return inpCurseurChanging();
}

std::string inputTipAt(int x, int y) {
    return zoneTip(inputZones, x, y);
}

std::string inputNumberText() {
    const entree* e = activeObject();
    if (!e || (typedIntoTrack() && apptxt.empty())) return {};
    return std::to_string(e->track);
}

void inputDraw() {
    winInput.clear(panelColour);
    for (const InputZone& z : inputZones)
        if (z.picture) z.picture->setPosition(z.at);
    const entree* e = activeObject();
    inpSelect.setTexture(e && e->select != 0 ? bselectImage : bNoSelectImage, true);
    const std::int32_t group = e ? e->groupe : defautGroupe;
    // A group outside the table leaves the sprite's last picture in place instead of indexing past
    // tabTexture.
    if (group >= 0 && group < groupCount)
        inpGroupe.setTexture(tabTexture[static_cast<size_t>(group)], true);
    inpText.setString(inputNumberText());
    rightAlign(inpText, typedIntoTrack() ? typedAnchor : shownAnchor, numberY);
    for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
             &labelInput, &labelGroupe, &inpInput, &inpGroupe, &inpSelect, &inpText})
        winInput.draw(*d);
    drawInpCurseur(winInput, TextField::InputTrack);
}
