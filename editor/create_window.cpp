/*
 * Turns the editor window's events into changes of the speaker table, the planes and the
 * selection. dispatchCreate receives each event and passes it to a handler; a press is matched
 * against the rules of createControls and act carries out those that hold. The press sets drag
 * flags that steer the mouse moves until the release, and it opens the layout step that the
 * release closes. Typed characters gather in apptxt, with tabType and tabId telling where they go:
 * outputs, channels and the layout name change as they are typed, coordinates wait for Enter. The
 * drawing code reads the same globals.
 */
#include "editor/create_window.h"

#include "common/control_keys.h"
#include "common/numbers.h"
#include "common/status_line.h"
#include "common/traces.h"
#include "common/ui.h"
#include "editor/coordinates.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/history.h"
#include "editor/layout_file.h"
#include "editor/plan_mapping.h"
#include "editor/question_window.h"
#include "editor/speaker_table.h"
#include "editor/window_set.h"

#include <string>

namespace {

// Rows count from 0 in the code and from 1 for the user: row 0 reads "ligne 1".
std::string rowName(int row) {
    return "ligne " + std::to_string(row + 1);
}

void refuse(const std::string& text) {
    showStatus(text, StatusKind::Refused);
}

bool shiftHeld = false; // Shift as the window's key events show it: placements and drags snap
int dragRow = -1;       // the speaker the press took; it follows the pointer until released

// What typing replaces, for Escape.
struct BeforeTyping {
    // Filled by startTyping for an output or channel cell; the name is filled by act when the file
    // name is clicked. cancelTyping puts them back.
    std::int32_t number = 0;
    std::string name;
} beforeTyping;

// The read-outs above the table show the selected speaker; without one, the
// active plane's height.
void showSelection() {
    // The labels and the stored members differ: X shows s.y, Y shows s.z, the height, and Z shows
    // s.x. The cells of the table follow the same mapping.
    if (validRow(curSelect)) {
        const nSpeaker& s = tabSpeaker[static_cast<std::size_t>(curSelect)];
        coordXString = fixed3(s.y);
        coordYString = fixed3(s.z);
        coordZString = fixed3(s.x);
        return;
    }
    coordXString.clear();
    coordZString.clear();
    coordYString = activePlane() ? fixed3(planActif) : std::string();
}

// A selected speaker the plan no longer shows is no longer selected.
void keepSelectionOnPlane() {
    // The heights are compared exactly, which works for placed speakers because pressOnPlan copies
    // planActif into z unchanged. planActif must already hold the new plane when this runs.
    if (validRow(curSelect) && tabSpeaker[static_cast<std::size_t>(curSelect)].z != planActif)
        curSelect = noSelection;
}

// Undo and redo move the table and planes under the typing: it stops, and the
// read-outs follow the restored layout.
void restoreLayout(HistoryKey key) {
    const bool undo = key == HistoryKey::Undo;
    if (!(undo ? undoLayout() : redoLayout())) {
        showStatus(undo ? "Rien à annuler." : "Rien à rétablir.");
        return;
    }
    // tabId may now point at another speaker or past the end, so further characters must not reach
    // that cell. The text left in apptxt does no harm: startTyping clears it.
    tabType = Typing::None;
    showStatus(undo ? "Dernier changement annulé (Ctrl+Y pour le rétablir)."
                    : "Changement rétabli.");
}

// ---- Typing targets ----

bool typingCoordinate(Typing type) {
    // Relies on the order in which Typing declares its values: whatever stands from CellX to
    // FieldZ counts as a coordinate, so a new value put between them does too.
    return type >= Typing::CellX && type <= Typing::FieldZ;
}

// Cells and fields of one axis give the same answer. Everything else falls to Z, so confirmTyping
// checks typingCoordinate before it asks.
Axis axisOf(Typing type) {
    switch (type) {
    case Typing::CellX:
    case Typing::FieldX: return Axis::X;
    case Typing::CellY:
    case Typing::FieldY: return Axis::Y;
    default: return Axis::Z;
    }
}

const char* axisName(Axis axis) {
    switch (axis) {
    case Axis::X: return "X";
    case Axis::Y: return "Y";
    case Axis::Z: break;
    }
    return "Z";
}

void endTyping() {
    tabType = Typing::None;
    apptxt.clear();
}

// Typing replaces the old value instead of extending it, so the text starts empty. The clearing
// also drops characters that editTyped gathered while nothing was being typed. The old number is
// kept here because tableauTxtS overwrites the cell from the first digit on.
void startTyping(Typing type, int row) {
    tabType = type;
    tabId = row;
    apptxt.clear();
    if ((type == Typing::Output || type == Typing::Channel) && validRow(row)) {
        const nSpeaker& s = tabSpeaker[static_cast<std::size_t>(row)];
        beforeTyping.number = type == Typing::Output ? s.sortie : s.canal;
    }
}

// onClick asks this before any action runs: a press on one of these keeps the typing state for the
// action to replace, and a press elsewhere ends the typing.
bool typingTarget(CreateAction action) {
    switch (action) {
    case CreateAction::CellS:
    case CreateAction::CellC:
    case CreateAction::CellX:
    case CreateAction::CellY:
    case CreateAction::CellZ:
    case CreateAction::FileName:
    case CreateAction::FieldX:
    case CreateAction::FieldY:
    case CreateAction::FieldZ: return true;
    default: return false;
    }
}

// ---- Actions ----

void choosePlane(int x, int y) {
    // planeBoxAt answers with an index, negative when no box was hit. newPlan and newBoxPlan run
    // in parallel, so the same index gives the height and its box.
    const int j = planeBoxAt(x, y);
    if (j < 0 || static_cast<std::size_t>(j) >= newPlan.size()) return;
    posRightRed = rightRedBesideBox(newBoxPlan[static_cast<std::size_t>(j)]);
    coordYString = fixed3(newPlan[static_cast<std::size_t>(j)]);
    planActif = newPlan[static_cast<std::size_t>(j)];
    // Must follow the change of planActif, which it compares with the selected speaker's height.
    keepSelectionOnPlane();
    traceActivePlane(coordYString);
}

// A press on a speaker takes it; a press on a free place adds one to the active plane. Both leave
// it selected and held by dragRow, so the same press can go on as a drag.
void pressOnPlan(int x, int y) {
    const int hit = speakerAt(x, y);
    if (hit >= 0) {
        flagObjActif = true;
        curSelect = dragRow = hit;
        traceSpeakerPicked(hit);
        return;
    }
    flagCurseurV = false;
    flagObjActif = true;
    const sf::Vector2f uv = planFromPixel(x, y, shiftHeld);
    // The new speaker gets the row count plus one as output and as channel, while its index is the
    // count before the append. With 4 speakers, next is 5 and the new row is 4.
    const auto next = static_cast<std::int32_t>(tabSpeaker.size() + 1);
    curSelect = dragRow = static_cast<int>(tabSpeaker.size());
    tabSpeaker.push_back({next, next, uv.x, uv.y, planActif});
}

// Whole rows below the first visible one, plus the rows scrolled away: a press in the third
// visible row with offsetTableau at 5 gives 2 + 5 = 7. The result is not checked against the
// table's size.
int rowAt(int y) {
    return (y - firstRowY) / rowHeight + offsetTableau;
}

void chooseCell(Typing type, int y) {
    curSelect = rowAt(y);
    startTyping(type, curSelect);
}

// A field above the table edits the selected speaker; Y without one, the active plane.
void chooseField(Typing type) {
    // For Y without a speaker, the row handed on is no valid row; confirmTyping recognises the
    // plane's height by that.
    if (validRow(curSelect) || type == Typing::FieldY) return startTyping(type, curSelect);
    // The fields are typing targets, so onClick has left any earlier typing running; it is ended
    // here because no new one starts.
    endTyping();
    refuse("Choisissez d'abord un haut-parleur : clic sur le plan ou sur une ligne de la table.");
}

// X and Z move by a coordinate step, but Y is the height and moves to the neighbouring plane, so
// that the speaker lands on a plane that exists. No layout step is opened here, since onClick has
// already begun one for the press.
void stepCoordinate(Axis axis, int direction) {
    if (!validRow(curSelect)) {
        refuse("Choisissez d'abord un haut-parleur : clic sur le plan ou sur une ligne de la "
               "table.");
        return;
    }
    if (axis != Axis::Y)
        return setCoordinate(curSelect, axis,
                             steppedCoordinate(coordinateOf(curSelect, axis), direction));
    const auto plane = adjacentPlane(coordinateOf(curSelect, axis), direction);
    if (!plane) return refuse(direction > 0 ? "Pas de plan au-dessus." : "Pas de plan au-dessous.");
    setCoordinate(curSelect, axis, *plane);
}

void toggleNumbers() {
    flagNumeros = !flagNumeros;
    showStatus(flagNumeros ? "Numéros de sortie affichés sur le plan (touche N)."
                           : "Numéros de sortie masqués (touche N).");
}

// Runs inside the layout step opened by onClick, so the cases change the table directly. It may be
// called several times for one press, once for each rule that holds.
void act(CreateAction action, const sf::Event::MouseButtonEvent& press) {
    switch (action) {
    case CreateAction::ChoosePlane: choosePlane(press.x, press.y); break;
    case CreateAction::CursorDrag:
        flagCurseurV = true;
        // One press drags either the cursor or a speaker; pressOnPlan clears the cursor's flag in
        // the same way when it adds a speaker.
        flagObjActif = false;
        break;
    case CreateAction::NewPlane:
        defPlan();
        showStatus("Nouveau plan à la hauteur " + fixed3(planActif) + " : c'est le plan actif.");
        break;
    case CreateAction::Speaker: pressOnPlan(press.x, press.y); break;
    case CreateAction::CellS:
        chooseCell(Typing::Output, press.y);
        traceOutputCell(tabId);
        break;
    case CreateAction::CellC:
        chooseCell(Typing::Channel, press.y);
        traceChannelCell();
        break;
    case CreateAction::CellX: chooseCell(Typing::CellX, press.y); break;
    case CreateAction::CellY: chooseCell(Typing::CellY, press.y); break;
    case CreateAction::CellZ: chooseCell(Typing::CellZ, press.y); break;
    case CreateAction::FileName:
        // The name belongs to no row, so tabId is passed back unchanged.
        startTyping(Typing::Name, tabId);
        // The old name must be kept before it is cleared, or Escape would have nothing to restore.
        beforeTyping.name = newFileString;
        newFileString.clear();
        break;
    case CreateAction::RenumS:
        tableauRenumS(0);
        showStatus("Sorties renumérotées à la suite de la première ligne.");
        break;
    case CreateAction::RenumC:
        tableauRenumC(0);
        showStatus("Canaux renumérotés à la suite de la première ligne.");
        break;
    case CreateAction::SortSa:
        triTableauSa();
        showStatus("Table triée par sortie, croissant.");
        break;
    case CreateAction::SortSd:
        triTableauSd();
        showStatus("Table triée par sortie, décroissant.");
        break;
    case CreateAction::SortCa:
        triTableauCa();
        showStatus("Table triée par canal, croissant.");
        break;
    case CreateAction::SortCd:
        triTableauCd();
        showStatus("Table triée par canal, décroissant.");
        break;
    case CreateAction::SortZs:
        triTableauZs();
        showStatus("Table triée par hauteur, croissant.");
        break;
    case CreateAction::SortZd:
        triTableauZd();
        showStatus("Table triée par hauteur, décroissant.");
        break;
    case CreateAction::Save: requestSave(); break;
    case CreateAction::Open: requestOpen(); break;
    case CreateAction::Faust: requestPlugin(); break;
    case CreateAction::All:
        flagAll = !flagAll;
        showStatus(flagAll ? "Haut-parleurs de tous les plans affichés."
                           : "Haut-parleurs du plan actif seulement.");
        break;
    case CreateAction::Numbers: toggleNumbers(); break;
    case CreateAction::FieldX: chooseField(Typing::FieldX); break;
    case CreateAction::FieldY: chooseField(Typing::FieldY); break;
    case CreateAction::FieldZ: chooseField(Typing::FieldZ); break;
    case CreateAction::StepUpX: stepCoordinate(Axis::X, 1); break;
    case CreateAction::StepDownX: stepCoordinate(Axis::X, -1); break;
    case CreateAction::StepUpY: stepCoordinate(Axis::Y, 1); break;
    case CreateAction::StepDownY: stepCoordinate(Axis::Y, -1); break;
    case CreateAction::StepUpZ: stepCoordinate(Axis::Z, 1); break;
    case CreateAction::StepDownZ: stepCoordinate(Axis::Z, -1); break;
    case CreateAction::SliderDrag:
        flagSlider = true;
        // The starting point from which dragSlider measures the first move.
        oldSliderY = static_cast<float>(press.y);
        break;
    case CreateAction::View3D:
        openWindow(EditorWindow::View3D);
        showStatus("Vue 3D ouverte.");
        break;
    }
}

// ---- Drags ----

constexpr float sliderMax = 804, sliderTrackEnd = 844;
// A top this close to the start snaps to it.
constexpr int sliderSnap = static_cast<int>(sliderMin) + 1;

// The drag counts while the pointer is within the cursor's width and the front's height, with a
// margin of 2; elsewhere the value stays and the drag can resume. Screen y grows downwards and the
// value upwards: in a window 846 high, h is 423, and a pointer 200 below base3Dy gives 423 - 200 +
// 2 = 225.
void dragCursor(int x, int y) {
    const float h = static_cast<float>(static_cast<int>(winCreateHeight) / 2);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float cx = cursorPosition(curseurValue).x;
    if (cx < fx && fx < cx + cursorWidth && base3Dy - 2 < fy && fy < h + base3Dy + 2)
        curseurValue = h - fy + base3Dy + 2;
}

// The speaker the press took follows the pointer over the plan, however fast.
void dragSpeaker(int x, int y) {
    // Outside the plan the speaker waits at its last place and follows again once the pointer is
    // back. The row is checked on each move because an undo can shorten the table while the button
    // is held. The height z is left alone.
    if (!flagObjActif || !inPlanArea(x, y) || !validRow(dragRow)) return;
    const sf::Vector2f uv = planFromPixel(x, y, shiftHeld);
    tabSpeaker[static_cast<std::size_t>(dragRow)].x = uv.x;
    tabSpeaker[static_cast<std::size_t>(dragRow)].y = uv.y;
}

// One pixel of travel is one row of the table. With the thumb at 554, a press at y 570 and a move
// to 580 give t = 580 - 570 + 554 = 564, hence offsetTableau 10. The pointer must still be over
// the thumb as it stood before the move.
void dragSlider(int x, int y) {
    const float fy = static_cast<float>(y);
    if (x < sliderX0 || x > sliderX1 || !flagSlider || !(sliderTop < fy) ||
        !(fy < sliderTop + sliderHeight))
        return;
    int t = static_cast<int>(fy - oldSliderY + sliderTop);
    float top = static_cast<float>(t);
    // At 555 or less the thumb goes to 554, so the first row is easy to reach again.
    if (t <= sliderSnap) {
        top = sliderMin;
        t = static_cast<int>(sliderMin);
    }
    // The thumb's foot stops at the track's end: 804 + 40 = 844. The largest offset from a drag is
    // therefore 804 - 554 = 250.
    if (top + sliderHeight > sliderTrackEnd) {
        top = sliderMax;
        t = static_cast<int>(sliderMax);
    }
    sliderTop = top;
    offsetTableau = t - static_cast<int>(sliderMin);
    // The next move is measured from here; without this the distance already travelled would be
    // added again.
    oldSliderY = fy;
}

// ---- Typing ----

constexpr sf::Uint32 backspace = 8, colon = 58, firstNonAscii = 128;
// Applies to coordinates; output and channel numbers and names are not cut at this length.
constexpr std::size_t longestTypedNumber = 16;

// A layout name becomes file names and a quoted FAUST string.
bool nameCharacter(sf::Uint32 c) {
    // Codes below 32 and 127 are control characters, such as those sent by Enter and Escape. Codes
    // from 128 on never get this far, as tableauTxtS drops them.
    return c >= 32 && c != 127 && c != '/' && c != '\\' && c != '"';
}

// Judges single characters, not the whole: "1-2" gets through here, and typedCoordinate decides at
// Enter.
bool numberCharacter(sf::Uint32 c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',' || c == ' ';
}

// Changes apptxt alone; tableauTxtS then carries the text to the cell or the name.
void editTyped(sf::Uint32 c) {
    if (c == backspace) {
        if (!apptxt.empty()) apptxt.pop_back();
    } else if (c == colon) {
        // A colon is not added to the text; it takes the last character away as backspace does, so
        // "ab" becomes "a".
        if (!apptxt.empty()) apptxt.pop_back();
        traceColonDropped(colon);
    } else if (typingCoordinate(tabType)) {
        // Also keeps out the control character that comes with Enter, which would otherwise join
        // the text when a refused value stays open for correction.
        if (numberCharacter(c) && apptxt.size() < longestTypedNumber)
            apptxt.push_back(static_cast<char>(c));
    } else if (tabType != Typing::Name || nameCharacter(c)) {
        apptxt.push_back(static_cast<char>(c));
    }
}

// Enter: a typed coordinate takes effect when it is one; any typing ends.
void confirmTyping() {
    // Outputs, channels and names were already written character by character, so Enter has
    // nothing left to apply to them.
    if (!typingCoordinate(tabType)) return endTyping();
    const auto value = typedCoordinate(apptxt);
    // A refused text stays in apptxt and the typing goes on, so the user can correct it.
    if (!value) {
        refuse("Valeur refusée : tapez un nombre de -1 à 1, puis Entrée (Échap pour annuler).");
        return;
    }
    const Axis axis = axisOf(tabType);
    // Without a speaker, the Y field sets the active plane. The selection is checked afterwards
    // against the plane now active.
    if (tabType == Typing::FieldY && !validRow(tabId)) {
        const float h = planeHeight(*value);
        oneLayoutStep([h] { activatePlane(h); });
        keepSelectionOnPlane();
        showStatus("Plan " + fixed3(h) + " actif.");
    } else if (validRow(tabId)) {
        // The row is copied for the step and the message. The message reads the coordinate back
        // from the table, so it shows what was stored, not what was typed.
        const int row = tabId;
        oneLayoutStep([row, axis, v = *value] { setCoordinate(row, axis, v); });
        showStatus("Haut-parleur de la " + rowName(row) + " : " + axisName(axis) + " = " +
                   fixed3(coordinateOf(row, axis)) + ".");
    }
    endTyping();
}

// Escape: what was typed goes, the cell or name is as before.
void cancelTyping() {
    // Coordinates need no restoring: until Enter the typed text is shown in place of the value,
    // and the speaker itself is untouched.
    if (tabType == Typing::None) return;
    if ((tabType == Typing::Output || tabType == Typing::Channel) && validRow(tabId)) {
        nSpeaker& s = tabSpeaker[static_cast<std::size_t>(tabId)];
        (tabType == Typing::Output ? s.sortie : s.canal) = beforeTyping.number;
    } else if (tabType == Typing::Name) {
        newFileString = beforeTyping.name;
    }
    endTyping();
}

} // namespace

// ---- Handlers ----

void onClick(const sf::Event::MouseButtonEvent& press) {
    printClickTrace(press);
    // Everything from the press to its release is one step.
    endLayoutStep();
    // Stays open until onButtonReleased, so a speaker that is added and then dragged into place is
    // undone in one go.
    beginLayoutStep();
    // Typing goes where the user clicked, and nowhere once he clicked elsewhere.
    bool target = false;
    // The rules are all tested before the first action, because actions change the state that the
    // rules depend on.
    for (const CreateControl& rule : createControls)
        target = target || (ruleHolds(rule, press) && typingTarget(rule.action));
    if (!target) endTyping();
    // Each rule sees what the earlier ones changed (a chosen plane, say).
    bool acted = false;
    // There is no stop at the first match: one press can fulfil several rules, and their order in
    // createControls decides what a later one finds.
    for (const CreateControl& rule : createControls)
        if (ruleHolds(rule, press)) {
            act(rule.action, press);
            acted = true;
        }
    // A control that could not act says why.
    if (!acted)
        for (const CreateControl& rule : createControls)
            if (buttonHolds(rule.buttons, press.button) && areaHolds(rule, press.x, press.y) &&
                !needHolds(rule.need)) {
                // The first rule whose button and area fit but whose need is not met gives the
                // reason, so the table's order also decides which message appears.
                refuse(needText(rule.need));
                break;
            }
    // Comes last so that the read-outs show the selection and plane as the actions left them.
    showSelection();
}

// Ends the cursor, speaker and slider drags together, whichever button was released, and closes
// the step begun by onClick.
void onButtonReleased() {
    flagObjActif = flagCurseurV = flagSlider = false;
    dragRow = -1;
    endLayoutStep();
}

// dragSpeaker and dragSlider test their own flags, so they can be called on each move; dragCursor
// does not and needs the test here.
void onMouseMove(const sf::Event::MouseMoveEvent& move) {
    const int x = move.x, y = move.y;
    traceEditorPointerAsWindowDessus(x, y);
    if (flagCurseurV) dragCursor(x, y);
    dragSpeaker(x, y);
    dragSlider(x, y);
    if (flagObjActif) showSelection();
}

namespace {

void deleteSelected() {
    if (!validRow(curSelect)) return;
    // Kept apart because the step clears curSelect while the message still needs the row.
    const int row = curSelect;
    oneLayoutStep([row] {
        // The later rows move up by one: with row 2 of 5 gone, rows 3 and 4 become 2 and 3. An
        // index held from before would mean another speaker, so the typing and the selection end
        // in the same step.
        tabSpeaker.erase(tabSpeaker.begin() + row);
        tabType = Typing::None;
        curSelect = noSelection;
        flagObjActif = false; // a drag under way does not go on with another speaker
    });
    showStatus("Haut-parleur de la " + rowName(row) + " supprimé (Ctrl+Z pour l'annuler).");
}

void keyAction(const sf::Event::KeyEvent& key) {
    // Undo and redo come before the other keys, so they also work while something is being typed.
    if (const auto h = historyKey(key)) return restoreLayout(*h);
    switch (key.code) {
    case sf::Keyboard::Enter: return confirmTyping();
    case sf::Keyboard::Escape: return cancelTyping();
    case sf::Keyboard::Delete: return deleteSelected();
    case sf::Keyboard::N:
        // A letter typed into a field is text, not a command.
        if (tabType == Typing::None && !key.control && !key.alt) toggleNumbers();
        return;
    default: return;
    }
}

} // namespace

void onKeyPressed(const sf::Event::KeyEvent& key) {
    traceEditorKey(key.code);
    // The key code is tested as well as the modifier, since the event of the Shift key itself need
    // not report Shift as held.
    shiftHeld = key.shift || key.code == sf::Keyboard::LShift || key.code == sf::Keyboard::RShift;
    keyAction(key);
    showSelection();
}

void onKeyReleased(const sf::Event::KeyEvent& key) {
    // The mirror of onKeyPressed: the release of a Shift key counts as Shift up, even if the event
    // still reports the modifier.
    shiftHeld = key.shift && key.code != sf::Keyboard::LShift && key.code != sf::Keyboard::RShift;
}

void onEventResized(const sf::Event::SizeEvent& size) {
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    // dragCursor takes half of this height as the cursor's range, so it must follow each change of
    // size.
    winCreateHeight = h;
    traceEditorResized(w / createWidth, h / createHeight);
}

namespace {
constexpr ClickZone wheelZone{755, 993, 531, 841}; // the table's columns and rows
} // namespace

// One notch moves the table by one row and the thumb by one pixel, the same ratio as in
// dragSlider: from offset 3 with the thumb at 557, a notch up gives 2 and 556. Scrolling down
// stops once the offset equals the number of speakers.
void mouseWheel(const sf::Event::MouseWheelScrollEvent& wheel) {
    if (wheel.wheel != sf::Mouse::VerticalWheel) return;
    if (!wheelZone.contains(wheel.x, wheel.y)) return;
    if (wheel.delta == 1) {
        if (offsetTableau > 0) {
            --offsetTableau;
            sliderTop = static_cast<float>(static_cast<int>(sliderTop - 1));
        } else {
            offsetTableau = 0;
        }
    } else if (static_cast<std::size_t>(offsetTableau) < tabSpeaker.size()) {
        sliderTop = static_cast<float>(static_cast<int>(sliderTop + 1));
        ++offsetTableau;
    }
}

void tableauTxtS(const sf::Event::TextEvent& text) {
    const sf::Uint32 c = text.unicode;
    // apptxt holds one char per character, so a larger code would be cut by the cast in editTyped.
    if (c >= firstNonAscii) return;
    // The typing into one cell is one step.
    if ((tabType == Typing::Output || tabType == Typing::Channel) && validRow(tabId))
        continueCellTyping(tabType, tabId);
    // Must come before the switch, which reads the text with the new character in it. Typing 1
    // then 2 into an output cell writes 1 and then 12.
    editTyped(c);
    switch (tabType) {
    case Typing::Output:
    case Typing::Channel:
        if (!validRow(tabId)) break;
        // A text that is no 32-bit number leaves the cell as it was.
        if (const auto number = leadingInt(apptxt)) {
            nSpeaker& row = tabSpeaker[static_cast<std::size_t>(tabId)];
            (tabType == Typing::Output ? row.sortie : row.canal) = *number;
        }
        break;
    case Typing::Name:
        if (!apptxt.empty()) newFileString = apptxt;
        break;
    default: break;
    }
}

void defPlan() {
    const sf::Vector2f cursor = cursorPosition(curseurValue);
    // The plane's height is the value the cursor shows; the new plane is the one worked on.
    const float h = leadingFloat(fixed3(cursorHeight(curseurValue))).value_or(0);
    // Height and box are added together, since choosePlane and the drawing use one index for both
    // lists.
    newPlan.push_back(h);
    newBoxPlan.push_back(cursorPlaneBox(cursor));
    posRightRed = rightRedBesideCursor(cursor);
    planActif = h;
    keepSelectionOnPlane();
}

// Entry point for the window's events. While a question waits, the first switch takes its place
// and a resize alone goes on to the second one, so the view still fits the window when the
// question is answered.
void dispatchCreate(const sf::Event& event) {
    // While the question waits, the editor window only traces the pointer.
    if (asking()) {
        switch (event.type) {
        case sf::Event::Closed: requestClose(); break;
        case sf::Event::MouseButtonPressed:
            printClickTrace(event.mouseButton);
            winQuestion.requestFocus();
            break;
        // A drag begun before the question opened must still end, or it would go on once the
        // question is answered.
        case sf::Event::MouseButtonReleased: onButtonReleased(); break;
        case sf::Event::MouseMoved:
            traceEditorPointerAsWindowDessus(event.mouseMove.x, event.mouseMove.y);
            break;
        default: break;
        }
        if (event.type != sf::Event::Resized) return;
    }
    switch (event.type) {
    case sf::Event::Closed: requestClose(); break;
    case sf::Event::Resized: {
        onEventResized(event.size);
        // One drawing unit stays one pixel.
        const sf::Vector2f size(static_cast<float>(event.size.width),
                                static_cast<float>(event.size.height));
        // SFML would otherwise stretch the old view over the new size, and pointer positions would
        // no longer match the drawing's units.
        winCreate.setView(sf::View(sf::FloatRect({0, 0}, size)));
        break;
    }
    case sf::Event::TextEntered: tableauTxtS(event.text); break;
    case sf::Event::KeyPressed: onKeyPressed(event.key); break;
    case sf::Event::KeyReleased: onKeyReleased(event.key); break;
    case sf::Event::MouseWheelScrolled: mouseWheel(event.mouseWheelScroll); break;
    case sf::Event::MouseButtonPressed: onClick(event.mouseButton); break;
    case sf::Event::MouseButtonReleased: onButtonReleased(); break;
    case sf::Event::MouseMoved: onMouseMove(event.mouseMove); break;
    // The release of Shift goes to whichever window then has the focus, so without this the
    // snapping would stay on.
    case sf::Event::LostFocus: shiftHeld = false; break;
    default: break;
    }
}

std::string createTip(int x, int y) {
    // The question waits, or a drag is under way: the pointer is busy.
    if (asking() || flagCurseurV || flagObjActif || flagSlider) return {};
    return createTipAt(x, y);
}
