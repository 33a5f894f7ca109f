/*
 * Handles what happens in the main window: dispatchPrincipale passes events to handlers that pick,
 * move, create or delete objects, run a tool or edit the track field. They share tabEntree and
 * objActif for the objects, flagObjActif and dragFrom for a drag, inpBarString and inpIndex for
 * typing. A press opens a history step, moves carry on a drag it armed, and the release closes
 * both. A held right button sends no further events, so mainPicture polls it once per frame to
 * repeat tools.
 */
#include "console/main_window.h"

#include "common/control_keys.h"
#include "common/numbers.h"
#include "common/status_line.h"
#include "common/traces.h"
#include "console/ask_window.h"
#include "console/companion.h"
#include "console/daw_bar.h"
#include "console/daw_following.h"
#include "console/drawables.h"
#include "console/file_window.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/main_draw.h"
#include "console/markers.h"
#include "console/object_count.h"
#include "console/object_moves.h"
#include "console/objects.h"
#include "console/text_entry.h"
#include "console/transforms.h"
#include "console/transport.h"
#include "console/view_mapping.h"
#include "console/window_3d.h"
#include "console/window_set.h"

#include <SFML/Window/Mouse.hpp>
#include <chrono>
#include <string>

sf::Vector2f dragFrom;

namespace {
// A press or a key passes the full step, a repeated frame a tenth of it: ten frames pass as much
// as one press.
constexpr float expansionStep = 0.01f, expansionRepeatStep = 0.001f;
void showTrack(std::int32_t i) {
    inpBarString = std::to_string(tabEntree[static_cast<size_t>(i)].track);
}

// Typing into the input window's track was meant for the object picked before.
void makeActive(std::int32_t i) {
    if (i != objActif) endEntryOf(TextField::InputTrack);
    objActif = i;
}

// Arms a drag from the press point, so that the first group step covers only the movement since
// the press.
void pick(std::int32_t i, float fx, float fy, bool right) {
    makeActive(i);
    flagObjActif = true;
    dragFrom = {fx, fy};
    showTrack(i);
    if (right) {
        // A new window: whatever was typed into the old one is over.
        endEntryOf(TextField::InputTrack);
        openWindow(ConsoleWindow::Input);
    }
}

// The perspective pick records no pointer and opens no window.
void pickPerspective(std::int32_t i) {
    makeActive(i);
    flagObjActif = true;
    tracePerspectivePick(i);
}

void setMoveMode(MoveMode mode) {
    objMove = mode;
    showStatus(moveModeName(mode));
}

// The messages read the field after selectTypedTrack: rewritten as a number when there was one,
// still as typed when refused.
void validateTrack() {
    switch (selectTypedTrack()) {
    case Selected::NoTrack:
        return showStatus("« " + inpBarString + " » n'est pas un numéro de piste",
                          StatusKind::Refused);
    case Selected::Found: return showStatus("Objet de la piste " + inpBarString + " choisi");
    case Selected::Created:
        return showStatus("Objet de la piste " + inpBarString + " créé au centre");
    }
}

void deleteActive() {
    const entree* e = activeObject();
    if (!e) return showStatus("Aucun objet actif : rien n'est supprimé", StatusKind::Refused);
    // Copied now, because delObjet erases the element e points to.
    const std::int32_t track = e->track;
    delObjet(objActif);
    showStatus("Objet de la piste " + std::to_string(track) + " supprimé");
}

void deleteActiveGroup() {
    const entree* e = activeObject();
    if (!e) return showStatus("Aucun objet actif : rien n'est supprimé", StatusKind::Refused);
    const std::int32_t group = e->groupe;
    const std::size_t n = delGrpObjet(objActif);
    showStatus("Groupe " + std::to_string(group) + " supprimé : " + objectsText(n));
}

void deleteAll() {
    const std::size_t n = tabEntree.size();
    delAllObjet();
    showStatus(n ? "Tous les objets supprimés : " + objectsText(n) : "Aucun objet à supprimer");
}

void toggleFollowing() {
    prefSuivi = !prefSuivi;
    showStatus(prefSuivi ? "Suivi du DAW activé (F) : les objets vont où le DAW les joue"
                         : "Suivi du DAW désactivé (F) : les objets ne bougent qu'à la main");
}

void toggleTrackNumbers() {
    flagTrackNumbers = !flagTrackNumbers;
    showStatus(flagTrackNumbers ? "Numéros de piste affichés" : "Numéros de piste masqués");
}

void transport(const TransportTool& t) {
    if (sendTransport(t.command)) showStatus(t.said);
}

// Positions are compared by index afterwards, so the rotation must neither add, remove nor reorder
// objects; those it leaves in place are not sent.
template <class Rotation> void rotateAndSend(Rotation rotation) {
    const auto before = objectPositions();
    rotation();
    sendMoved(before);
}

void runTool(Tool tool, bool repeat) {
    switch (tool) {
    case Tool::Preferences: openWindow(ConsoleWindow::Param); break;
    case Tool::OpenFile: askBeforeOpening(); break;
    case Tool::Floppy: showFileWindow(true); break;
    case Tool::NewInstance:
        if (newInstanceSpace()) showStatus("Une autre console démarre");
        break;
    case Tool::Trash: deleteActive(); break;
    case Tool::Trash2: deleteActiveGroup(); break;
    case Tool::Trash3: deleteAll(); break;
    case Tool::Mv1:
    case Tool::Mv2:
    case Tool::Mv3: setMoveMode(*moveModeOf(tool)); break;
    case Tool::Expansion: defGrpExpansion(repeat ? expansionRepeatStep : expansionStep); break;
    case Tool::Contraction: defGrpExpansion(repeat ? -expansionRepeatStep : -expansionStep); break;
    case Tool::RotY: rotateAndSend(rotateY3D); break;
    case Tool::RotX: rotateAndSend(rotateX3D); break;
    case Tool::RotZ: rotateAndSend(rotateZ3D); break;
    case Tool::TrackField:
        startEntry(TextField::TrackBar, inpBarCaret.x, inpBarCaret.y);
        inpBarString.clear();
        break;
    case Tool::Validate: validateTrack(); break;
    case Tool::SpaceNew:
        traceEditorAsked();
        if (startEditor()) showStatus("L'éditeur d'enceintes démarre");
        break;
    case Tool::View3D: open3D(); break;
    case Tool::TrackNumbers: toggleTrackNumbers(); break;
    case Tool::Follow: toggleFollowing(); break;
    case Tool::GoToStart:
    case Tool::Play:
    case Tool::Stop:
        for (const TransportTool& t : transportTools)
            if (t.tool == tool) transport(t);
        break;
    }
}

} // namespace

void mainDraw() {
    drawWindow(mainEntry, tipText);
}

void mainPicture() {
    winPrincipale.clear(backgroundColour);
    mainContentDraw(winPrincipale);
    mainStatusDraw(winPrincipale);
    // Runs after the drawing, so a repeated change shows in the next frame; mainAnimating reports
    // the held button so that this frame comes.
    if (sf::Mouse::isButtonPressed(sf::Mouse::Right)) onButtonPressedOutils();
}

std::string mainTip(int x, int y) {
    return flagObjActif ? std::string() : mainTipAt(x, y); // no tip over a drag
}

// Evaluation stops at the first true test, so the DAW checks are not called while the right button
// is held or the status line fades.
bool mainAnimating() {
    return sf::Mouse::isButtonPressed(sf::Mouse::Right) ||
           statusFading(std::chrono::steady_clock::now()) || dawFollowMoved() || dawBarChanged() ||
           (inpIndex == TextField::TrackBar && inpCurseurChanging());
}

// A typed letter arrives both as KeyPressed and as TextEntered; the handlers' tests on inpIndex
// keep a letter meant for the track field from also running its command.
void dispatchPrincipale(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: askBeforeClosing(); break;
    case sf::Event::Resized: onEventResized(event.size); break;
    case sf::Event::TextEntered: refInput(event.text); break;
    case sf::Event::KeyPressed: onKeyPressed(event.key); break;
    case sf::Event::MouseWheelScrolled: mouseWheel(event.mouseWheelScroll); break;
    case sf::Event::MouseButtonPressed: onClick(event.mouseButton); break;
    case sf::Event::MouseButtonReleased: onButtonReleased(); break;
    case sf::Event::MouseMoved: onMouseMove(event.mouseMove); break;
    default: break;
    }
}

// Without a number it returns before touching the field or the objects. Otherwise the parsed value
// is written back, then looked up: nSelectMixer makes its object active, creating it if no object
// has that track.
Selected selectTypedTrack() {
    const auto typed = leadingInt(inpBarString);
    if (!typed) return Selected::NoTrack;
    inpBarString = std::to_string(*typed);
    return nSelectMixer(*typed);
}

// The size is read before the object is added, so track and index agree: with three objects, the
// new one gets track 3 at index 3, and an empty list starts at track 0.
void createNextObject() {
    objetCreate(static_cast<std::int32_t>(tabEntree.size()));
    inpBarString = std::to_string(objActif);
}

void onClick(const sf::Event::MouseButtonEvent& press) {
    printClickTrace(press);
    const int x = press.x, y = press.y;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const bool right = press.button == sf::Mouse::Right;
    // Everything from the press to its release is one step.
    endStep();
    // The endStep above closes a step still open, as when a second button goes down before the
    // first is released.
    beginStep();
    const ToolEntry* tool = hitZone(toolBar, x, y);
    // A press anywhere but on the track field ends its typing.
    if (!tool || tool->tool != Tool::TrackField) endEntryOf(TextField::TrackBar);

    // View and tool are looked up separately, and a press on the bar can match both: the marker
    // under it is picked first, then the tool acts on that object.
    if (const auto view = pressView(x, y)) {
        if (const auto i = markerAt(*view, fx, fy)) {
            if (*view == View::Perspective)
                pickPerspective(*i);
            else
                pick(*i, fx, fy, right);
        }
        // The flat views' upper edge runs under the tool bar: pick there, never place.
        const bool belowBar =
            fy > toolBarHeight || *view == View::Arriere || *view == View::Perspective;
        // Tested after the pick, so a marker just pressed is the one placed at the pointer. In
        // Dessus a press at y = 29 places, one at y = 28 does not. On empty space the active
        // object still jumps there, but no drag starts.
        if (activeObject() && belowBar) {
            placeActive(*view, fx, fy);
            if (*view == View::Dessus) showTrack(objActif);
        }
    }
    if (tool) runTool(tool->tool, false);
}

void onButtonReleased() {
    flagObjActif = false;
    endStep();
}

void onMouseMove(const sf::Event::MouseMoveEvent& move) {
    const int x = move.x, y = move.y;
    traceMainPointer(x, y);
    // Both tests are needed: a press on the bar can pick a marker and delete its object at once,
    // leaving the flag set with no active object.
    if (!flagObjActif || !activeObject()) return;
    const auto view = dragView(x, y);
    // Over a divider dragFrom stays as it was, so the next step covers the crossing: with the
    // divider from x = 400 to 410, a drag last seen at 398 and next at 412 moves by 14.
    if (!view) return;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    dragStep(*view, dragFrom, {fx, fy});
    dragFrom = {fx, fy};
}

void onButtonPressedOutils() {
    const sf::Vector2i at = sf::Mouse::getPosition(winPrincipale);
    onButtonPressedOutilsAt(at.x, at.y);
}

void onButtonPressedOutilsAt(int x, int y) {
    const ToolEntry* t = hitZone(toolBar, x, y);
    if (!t || !t->repeats) return;
    beginStep(); // the press opened it, unless the button went down elsewhere
    runTool(t->tool, true);
}

void onKeyPressed(const sf::Event::KeyEvent& pressed) {
    const sf::Keyboard::Key key = pressed.code;
    traceMainKey(key);
    // Tested first, so undo and redo work even while the track field is edited.
    if (const auto h = historyKey(pressed)) {
        const bool undo = *h == HistoryKey::Undo;
        const bool restored = undo ? undoScene() : redoScene();
        if (restored && activeObject()) showTrack(objActif);
        if (restored) return showStatus(undo ? "Annulé (Ctrl+Z)" : "Rétabli");
        return showStatus(undo ? "Rien à annuler" : "Rien à rétablir", StatusKind::Refused);
    }
    // While the track field is typed into, the keys that type are its own.
    if (inpIndex == TextField::TrackBar) {
        // Enter is not handled here: it reaches refInput as text.
        if (key == sf::Keyboard::Escape) endEntry();
        if (key != sf::Keyboard::Up && key != sf::Keyboard::Down) return;
    }
    if (key == sf::Keyboard::N) return toggleTrackNumbers();
    if (key == sf::Keyboard::F) return toggleFollowing();
    // Ctrl with a letter is a command of its own: S is not stop there.
    for (const TransportTool& t : transportTools)
        if (t.key == key && !pressed.control) return transport(t);
    if (key == sf::Keyboard::C) return oneStep([] { defGrpExpansion(-expansionStep); });
    if (key == sf::Keyboard::E) return oneStep([] { defGrpExpansion(expansionStep); });
    for (const KeyMove& m : keyMoves)
        if (m.key == key) return oneStep([&m] { nudgeActive(m.dx, m.dy, m.dz); });
}

void mouseWheel(const sf::Event::MouseWheelScrollEvent& w) {
    if (w.wheel != sf::Mouse::VerticalWheel) return;
    if (pressView(w.x, w.y) != View::Perspective) return;
    continueRun(RunKind::Wheel, objActif);
    wheelActive(w.delta);
}

void refInput(const sf::Event::TextEvent& text) {
    if (inpIndex != TextField::TrackBar) return;
    const sf::Uint32 c = text.unicode;
    if (isEnter(c)) {
        endEntry();
        return oneStep(validateTrack);
    }
    if (!editName(apptxt, c, true)) return;
    // An edit that erases the last character leaves 0, and Enter would then choose or create track
    // 0.
    if (apptxt.empty()) apptxt = "0";
    inpBarString = apptxt;
    inpBarTyped = true;
}

void onEventResized(const sf::Event::SizeEvent& size) {
    const unsigned w = size.width, hw = size.height;
    const float fw = static_cast<float>(w), fh = static_cast<float>(hw);
    // One view unit stays one pixel at the new size; with the old view SFML would stretch the
    // picture, and pointer pixels would no longer match the markers.
    winPrincipale.setView(sf::View(sf::FloatRect(0, 0, fw, fh)));
    layOutMainWindow(w, hw);
    traceMainResized(scaleWidth, scaleHeight, w, hw);
}
