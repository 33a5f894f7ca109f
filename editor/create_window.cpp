#include "editor/create_window.h"

#include "common/control_keys.h"
#include "common/numbers.h"
#include "common/status_line.h"
#include "common/tooltip.h"
#include "common/ui.h"
#include "editor/clashes.h"
#include "editor/coordinates.h"
#include "editor/drawables.h"
#include "editor/dsp_dir.h"
#include "editor/faust_gen.h"
#include "editor/globals.h"
#include "editor/history.h"
#include "editor/layout_file.h"
#include "editor/plan_mapping.h"
#include "editor/plugin_build.h"
#include "editor/question_window.h"
#include "editor/speaker_table.h"
#include "editor/window_set.h"

#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <string>

namespace {

// ---- Shared figures ----

const sf::Color black(0, 0, 0, 255);
const sf::Color white(255, 255, 255, 255);
const sf::Color red(255, 0, 0, 255);
const sf::Color blue(0, 0, 255, 255);
const sf::Color orange(255, 140, 0, 255); // an output or channel another row shares

std::string fixed3(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}

bool validRow(int row) {
    return row >= 0 && static_cast<std::size_t>(row) < tabSpeaker.size();
}

bool activePlane() {
    return planActif != noPlane;
}

std::string rowName(int row) {
    return "ligne " + std::to_string(row + 1);
}

void refuse(const std::string& text) {
    showStatus(text, StatusKind::Refused);
}

ControlKeys controlKeys; // Ctrl as the window's key events show it
bool shiftHeld = false;  // Shift as they show it: placements and drags snap to the grid
TooltipTracker tips;     // where the pointer rests
int dragRow = -1;        // the speaker the press took; it follows the pointer until released

// What typing replaces, for Escape.
struct BeforeTyping {
    std::int32_t number = 0;
    std::string name;
} beforeTyping;

// The read-outs above the table show the selected speaker; without one, the
// active plane's height.
void showSelection() {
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
    tabType = typingNone;
    showStatus(undo ? "Dernier changement annulé (Ctrl+Y pour le rétablir)."
                    : "Changement rétabli.");
}

// ---- Typing targets ----

bool typingCoordinate(int type) {
    return type >= typingCellX && type <= typingFieldZ;
}

Axis axisOf(int type) {
    switch (type) {
    case typingCellX:
    case typingFieldX: return Axis::X;
    case typingCellY:
    case typingFieldY: return Axis::Y;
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
    tabType = typingNone;
    apptxt.clear();
}

void startTyping(int type, int row) {
    tabType = type;
    tabId = row;
    apptxt.clear();
    if ((type == typingOutput || type == typingChannel) && validRow(row)) {
        const nSpeaker& s = tabSpeaker[static_cast<std::size_t>(row)];
        beforeTyping.number = type == typingOutput ? s.sortie : s.canal;
    }
}

// ---- Click rules ----

enum class Area { Fixed, PlaneBox, Cursor, Plan, Slider };
enum class Buttons { Left, Right, Any };
enum class Need { Nothing, Plane, PlaneTwoSpeakers, PlaneOneSpeaker };

struct CreateRule {
    CreateAction action;
    Area area;
    ClickZone zone; // Area::Fixed, bounds included; the x range for Area::Slider
    Buttons buttons;
    Need need;
    const char* tip; // its name and keys; empty: the rule before, on the same place, says it
};

constexpr int sliderX0 = 1001, sliderX1 = 1015;
constexpr float sliderHeight = 40;
constexpr float cursorGrip = 22; // the cursor's press height, plus base3Dy

// Tried in order; every rule that holds takes effect.
static const CreateRule createRules[] = {
    {CreateAction::ChoosePlane,
     Area::PlaneBox,
     {},
     Buttons::Left,
     Need::Nothing,
     "Case d'un plan : clic pour en faire le plan actif"},
    {CreateAction::CursorDrag,
     Area::Cursor,
     {},
     Buttons::Left,
     Need::Nothing,
     "Curseur de hauteur : glisser pour choisir une hauteur\n"
     "Clic droit : nouveau plan à cette hauteur, qui devient le plan actif"},
    {CreateAction::NewPlane, Area::Cursor, {}, Buttons::Right, Need::Nothing, ""},
    {CreateAction::Speaker,
     Area::Plan,
     {},
     Buttons::Left,
     Need::Plane,
     "Plan actif vu de dessus : clic pour placer ou choisir un haut-parleur, glisser pour le "
     "déplacer\n"
     "Maj : sur les lignes de la grille · Suppr : supprimer le haut-parleur choisi\n"
     "N : numéros de sortie · Ctrl+Z : annuler · Ctrl+Y : rétablir"},
    {CreateAction::CellS,
     Area::Fixed,
     {755, 785, 557, 841},
     Buttons::Left,
     Need::Plane,
     "Sortie : cliquer puis taper le numéro (Entrée pour finir, Échap pour annuler)"},
    {CreateAction::CellC,
     Area::Fixed,
     {787, 817, 557, 841},
     Buttons::Left,
     Need::Plane,
     "Canal : cliquer puis taper le numéro (Entrée pour finir, Échap pour annuler)"},
    {CreateAction::CellX,
     Area::Fixed,
     {819, 875, 557, 841},
     Buttons::Left,
     Need::Plane,
     "X : cliquer puis taper une valeur de -1 à 1, Entrée pour valider, Échap pour annuler"},
    {CreateAction::CellY,
     Area::Fixed,
     {877, 933, 557, 841},
     Buttons::Left,
     Need::Plane,
     "Y, la hauteur : taper une valeur de -1 à 1, Entrée pour valider (Échap pour annuler)\n"
     "Le haut-parleur passe sur le plan de cette hauteur, créé s'il n'existe pas"},
    {CreateAction::CellZ,
     Area::Fixed,
     {935, 991, 557, 841},
     Buttons::Left,
     Need::Plane,
     "Z : cliquer puis taper une valeur de -1 à 1, Entrée pour valider, Échap pour annuler"},
    {CreateAction::FileName,
     Area::Fixed,
     {541, 739, 513, 533},
     Buttons::Left,
     Need::Nothing,
     "Nom de la disposition : cliquer puis taper (Entrée pour finir, Échap pour annuler)"},
    {CreateAction::RenumS,
     Area::Fixed,
     {587, 689, 687, 709},
     Buttons::Left,
     Need::Plane,
     "Renuméroter les sorties à la suite de la première ligne"},
    {CreateAction::RenumC,
     Area::Fixed,
     {587, 689, 717, 739},
     Buttons::Left,
     Need::PlaneTwoSpeakers,
     "Renuméroter les canaux à la suite de la première ligne"},
    {CreateAction::SortSa,
     Area::Fixed,
     {775, 781, 531, 539},
     Buttons::Left,
     Need::Plane,
     "Trier par sortie, croissant"},
    {CreateAction::SortSd,
     Area::Fixed,
     {775, 781, 541, 549},
     Buttons::Left,
     Need::Plane,
     "Trier par sortie, décroissant"},
    {CreateAction::SortCa,
     Area::Fixed,
     {811, 817, 531, 539},
     Buttons::Left,
     Need::Plane,
     "Trier par canal, croissant"},
    {CreateAction::SortCd,
     Area::Fixed,
     {811, 817, 541, 549},
     Buttons::Left,
     Need::Plane,
     "Trier par canal, décroissant"},
    {CreateAction::SortZs,
     Area::Fixed,
     {921, 929, 531, 539},
     Buttons::Left,
     Need::Plane,
     "Trier par hauteur (Y), croissant"},
    {CreateAction::SortZd,
     Area::Fixed,
     {921, 929, 541, 549},
     Buttons::Left,
     Need::Plane,
     "Trier par hauteur (Y), décroissant"},
    {CreateAction::Save,
     Area::Fixed,
     {677, 695, 475, 497},
     Buttons::Left,
     Need::PlaneOneSpeaker,
     "Enregistrer la disposition sous le nom de la case (.spc, .json et .html)"},
    {CreateAction::Open,
     Area::Fixed,
     {645, 667, 475, 497},
     Buttons::Left,
     Need::Nothing,
     "Ouvrir la disposition nommée dans la case"},
    {CreateAction::Faust,
     Area::Fixed,
     {705, 727, 475, 497},
     Buttons::Left,
     Need::Nothing,
     "FAUST : écrire le greffon de la disposition et le construire"},
    {CreateAction::All,
     Area::Fixed,
     {566, 579, 481, 493},
     Buttons::Left,
     Need::Nothing,
     "All : les haut-parleurs de tous les plans (silhouettes et vue 3D)"},
    {CreateAction::Numbers,
     Area::Fixed,
     {608, 621, 481, 493},
     Buttons::Left,
     Need::Nothing,
     "N° : numéros de sortie sur le plan (touche N)"},
    {CreateAction::FieldX,
     Area::Fixed,
     {781, 831, 476, 498},
     Buttons::Left,
     Need::Nothing,
     "X du haut-parleur choisi : cliquer puis taper une valeur de -1 à 1, Entrée pour valider"},
    {CreateAction::StepUpX,
     Area::Fixed,
     {833, 843, 476, 489},
     Buttons::Left,
     Need::Nothing,
     "X du haut-parleur choisi + 0,01"},
    {CreateAction::StepDownX,
     Area::Fixed,
     {833, 843, 490, 498},
     Buttons::Left,
     Need::Nothing,
     "X du haut-parleur choisi - 0,01"},
    {CreateAction::FieldY,
     Area::Fixed,
     {881, 931, 476, 498},
     Buttons::Left,
     Need::Nothing,
     "Y, la hauteur du haut-parleur choisi (sans lui, du plan actif) : taper de -1 à 1, "
     "Entrée pour valider"},
    {CreateAction::StepUpY,
     Area::Fixed,
     {933, 943, 476, 489},
     Buttons::Left,
     Need::Nothing,
     "Le haut-parleur choisi passe sur le plan au-dessus"},
    {CreateAction::StepDownY,
     Area::Fixed,
     {933, 943, 490, 498},
     Buttons::Left,
     Need::Nothing,
     "Le haut-parleur choisi passe sur le plan au-dessous"},
    {CreateAction::FieldZ,
     Area::Fixed,
     {981, 1031, 476, 498},
     Buttons::Left,
     Need::Nothing,
     "Z du haut-parleur choisi : cliquer puis taper une valeur de -1 à 1, Entrée pour valider"},
    {CreateAction::StepUpZ,
     Area::Fixed,
     {1033, 1043, 476, 489},
     Buttons::Left,
     Need::Nothing,
     "Z du haut-parleur choisi + 0,01"},
    {CreateAction::StepDownZ,
     Area::Fixed,
     {1033, 1043, 490, 498},
     Buttons::Left,
     Need::Nothing,
     "Z du haut-parleur choisi - 0,01"},
    {CreateAction::SliderDrag,
     Area::Slider,
     {sliderX0, sliderX1, 0, 0},
     Buttons::Left,
     Need::Nothing,
     "Faire défiler la table (la molette aussi)"},
    {CreateAction::View3D,
     Area::Fixed,
     {571, 703, 546, 665},
     Buttons::Any,
     Need::Nothing,
     "Vue 3D de la salle (n'importe quel bouton)"},
};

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

bool strictlyInside(float x, float y, sf::Vector2f corner, float w, float h) {
    return corner.x < x && x < corner.x + w && corner.y < y && y < corner.y + h;
}

// First plane box holding the press, or -1.
int planeBoxAt(int x, int y) {
    for (std::size_t j = 0; j < newBoxPlan.size(); ++j)
        if (strictlyInside(static_cast<float>(x), static_cast<float>(y), newBoxPlan[j],
                           planeBoxSize, planeBoxSize))
            return static_cast<int>(j);
    return -1;
}

bool areaHolds(const CreateRule& rule, int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    switch (rule.area) {
    case Area::Fixed: return rule.zone.contains(x, y);
    case Area::PlaneBox: return planeBoxAt(x, y) >= 0;
    case Area::Cursor:
        return strictlyInside(fx, fy, cursorPosition(curseurValue), cursorWidth,
                              cursorGrip + base3Dy);
    case Area::Plan: return inPlanArea(x, y);
    case Area::Slider:
        return x >= rule.zone.x0 && x <= rule.zone.x1 && sliderTop < fy &&
               fy < sliderTop + sliderHeight;
    }
    return false;
}

bool buttonHolds(Buttons buttons, sf::Mouse::Button button) {
    switch (buttons) {
    case Buttons::Left: return button == sf::Mouse::Left;
    case Buttons::Right: return button == sf::Mouse::Right;
    case Buttons::Any: return true;
    }
    return false;
}

bool needHolds(Need need) {
    switch (need) {
    case Need::Nothing: return true;
    case Need::Plane: return activePlane();
    case Need::PlaneTwoSpeakers: return activePlane() && tabSpeaker.size() >= 2;
    case Need::PlaneOneSpeaker: return activePlane() && !tabSpeaker.empty();
    }
    return false;
}

// Why a control did nothing.
const char* needText(Need need) {
    switch (need) {
    case Need::Nothing: break;
    case Need::Plane:
        return "Il faut d'abord un plan actif : clic droit sur le curseur de hauteur pour en "
               "créer un, ou clic sur la case d'un plan.";
    case Need::PlaneTwoSpeakers: return "Il faut un plan actif et au moins deux haut-parleurs.";
    case Need::PlaneOneSpeaker: return "Il faut un plan actif et au moins un haut-parleur.";
    }
    return "";
}

bool ruleHolds(const CreateRule& rule, const sf::Event::MouseButtonEvent& press) {
    return buttonHolds(rule.buttons, press.button) && needHolds(rule.need) &&
           areaHolds(rule, press.x, press.y);
}

// ---- Actions ----

void choosePlane(int x, int y) {
    const int j = planeBoxAt(x, y);
    if (j < 0 || static_cast<std::size_t>(j) >= newPlan.size()) return;
    posRightRed = rightRedBesideBox(newBoxPlan[static_cast<std::size_t>(j)]);
    coordYString = fixed3(newPlan[static_cast<std::size_t>(j)]);
    planActif = newPlan[static_cast<std::size_t>(j)];
    keepSelectionOnPlane();
    std::cout << "coordYtxt " << coordYString << std::endl;
}

void pressOnPlan(int x, int y) {
    const int hit = speakerAt(x, y);
    if (hit >= 0) {
        flagObjActif = true;
        curSelect = dragRow = hit;
        std::cout << "curselect " << hit << std::endl;
        return;
    }
    flagCurseurV = false;
    flagObjActif = true;
    const sf::Vector2f uv = planFromPixel(x, y, shiftHeld);
    const auto next = static_cast<std::int32_t>(tabSpeaker.size() + 1);
    curSelect = dragRow = static_cast<int>(tabSpeaker.size());
    tabSpeaker.push_back({next, next, uv.x, uv.y, planActif});
}

constexpr int firstRowY = 556;
constexpr int rowHeight = 24;

int rowAt(int y) {
    return (y - firstRowY) / rowHeight + offsetTableau;
}

void chooseCell(int type, int y) {
    curSelect = rowAt(y);
    startTyping(type, curSelect);
}

// A field above the table edits the selected speaker; Y without one, the active plane.
void chooseField(int type) {
    if (validRow(curSelect) || type == typingFieldY) return startTyping(type, curSelect);
    endTyping();
    refuse("Choisissez d'abord un haut-parleur : clic sur le plan ou sur une ligne de la table.");
}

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

void act(CreateAction action, const sf::Event::MouseButtonEvent& press) {
    switch (action) {
    case CreateAction::ChoosePlane: choosePlane(press.x, press.y); break;
    case CreateAction::CursorDrag:
        flagCurseurV = true;
        flagObjActif = false;
        break;
    case CreateAction::NewPlane:
        defPlan();
        showStatus("Nouveau plan à la hauteur " + fixed3(planActif) + " : c'est le plan actif.");
        break;
    case CreateAction::Speaker: pressOnPlan(press.x, press.y); break;
    case CreateAction::CellS:
        chooseCell(typingOutput, press.y);
        std::cout << "s " << tabId << std::endl;
        break;
    case CreateAction::CellC:
        chooseCell(typingChannel, press.y);
        std::cout << "c " << std::endl;
        break;
    case CreateAction::CellX: chooseCell(typingCellX, press.y); break;
    case CreateAction::CellY: chooseCell(typingCellY, press.y); break;
    case CreateAction::CellZ: chooseCell(typingCellZ, press.y); break;
    case CreateAction::FileName:
        startTyping(typingName, tabId);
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
    case CreateAction::Faust:
        if (saveDSP()) startPluginBuild(newFileString);
        break;
    case CreateAction::All:
        flagAll = !flagAll;
        showStatus(flagAll ? "Haut-parleurs de tous les plans affichés."
                           : "Haut-parleurs du plan actif seulement.");
        break;
    case CreateAction::Numbers: toggleNumbers(); break;
    case CreateAction::FieldX: chooseField(typingFieldX); break;
    case CreateAction::FieldY: chooseField(typingFieldY); break;
    case CreateAction::FieldZ: chooseField(typingFieldZ); break;
    case CreateAction::StepUpX: stepCoordinate(Axis::X, 1); break;
    case CreateAction::StepDownX: stepCoordinate(Axis::X, -1); break;
    case CreateAction::StepUpY: stepCoordinate(Axis::Y, 1); break;
    case CreateAction::StepDownY: stepCoordinate(Axis::Y, -1); break;
    case CreateAction::StepUpZ: stepCoordinate(Axis::Z, 1); break;
    case CreateAction::StepDownZ: stepCoordinate(Axis::Z, -1); break;
    case CreateAction::SliderDrag:
        flagSlider = true;
        oldSliderY = static_cast<float>(press.y);
        break;
    case CreateAction::View3D:
        openWindow(EditorWindow::View3D);
        showStatus("Vue 3D ouverte.");
        break;
    }
}

// ---- Drags ----

constexpr float sliderMin = 554, sliderMax = 804, sliderTrackEnd = 844;
constexpr int sliderSnap = 555; // a top this close to the start snaps to it

void dragCursor(int x, int y) {
    const float h = static_cast<float>(static_cast<int>(winCreateHeight) / 2);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float cx = cursorPosition(curseurValue).x;
    if (cx < fx && fx < cx + cursorWidth && base3Dy - 2 < fy && fy < h + base3Dy + 2)
        curseurValue = h - fy + base3Dy + 2;
}

// The speaker the press took follows the pointer over the plan, however fast.
void dragSpeaker(int x, int y) {
    if (!flagObjActif || !inPlanArea(x, y) || !validRow(dragRow)) return;
    const sf::Vector2f uv = planFromPixel(x, y, shiftHeld);
    tabSpeaker[static_cast<std::size_t>(dragRow)].x = uv.x;
    tabSpeaker[static_cast<std::size_t>(dragRow)].y = uv.y;
}

void dragSlider(int x, int y) {
    const float fy = static_cast<float>(y);
    if (x < sliderX0 || x > sliderX1 || !flagSlider || !(sliderTop < fy) ||
        !(fy < sliderTop + sliderHeight))
        return;
    int t = static_cast<int>(fy - oldSliderY + sliderTop);
    float top = static_cast<float>(t);
    if (t <= sliderSnap) {
        top = sliderMin;
        t = static_cast<int>(sliderMin);
    }
    if (top + sliderHeight > sliderTrackEnd) {
        top = sliderMax;
        t = static_cast<int>(sliderMax);
    }
    sliderTop = top;
    offsetTableau = t - static_cast<int>(sliderMin);
    oldSliderY = fy;
}

// ---- Typing ----

constexpr sf::Uint32 backspace = 8, colon = 58, firstNonAscii = 128;
constexpr std::size_t longestTypedNumber = 16;

// A layout name becomes file names and a quoted FAUST string.
bool nameCharacter(sf::Uint32 c) {
    return c >= 32 && c != 127 && c != '/' && c != '\\' && c != '"';
}

bool numberCharacter(sf::Uint32 c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',' || c == ' ';
}

void editTyped(sf::Uint32 c) {
    if (c == backspace) {
        if (!apptxt.empty()) apptxt.pop_back();
    } else if (c == colon) {
        if (!apptxt.empty()) apptxt.pop_back();
        std::cout << " key " << colon << std::endl;
    } else if (typingCoordinate(tabType)) {
        if (numberCharacter(c) && apptxt.size() < longestTypedNumber)
            apptxt.push_back(static_cast<char>(c));
    } else if (tabType != typingName || nameCharacter(c)) {
        apptxt.push_back(static_cast<char>(c));
    }
}

// Enter: a typed coordinate takes effect when it is one; any typing ends.
void confirmTyping() {
    if (!typingCoordinate(tabType)) return endTyping();
    const auto value = typedCoordinate(apptxt);
    if (!value) {
        refuse("Valeur refusée : tapez un nombre de -1 à 1, puis Entrée (Échap pour annuler).");
        return;
    }
    const Axis axis = axisOf(tabType);
    if (tabType == typingFieldY && !validRow(tabId)) {
        const float h = planeHeight(*value);
        oneLayoutStep([h] { activatePlane(h); });
        keepSelectionOnPlane();
        showStatus("Plan " + fixed3(h) + " actif.");
    } else if (validRow(tabId)) {
        const int row = tabId;
        oneLayoutStep([row, axis, v = *value] { setCoordinate(row, axis, v); });
        showStatus("Haut-parleur de la " + rowName(row) + " : " + axisName(axis) + " = " +
                   fixed3(coordinateOf(row, axis)) + ".");
    }
    endTyping();
}

// Escape: what was typed goes, the cell or name is as before.
void cancelTyping() {
    if (tabType == typingNone) return;
    if ((tabType == typingOutput || tabType == typingChannel) && validRow(tabId)) {
        nSpeaker& s = tabSpeaker[static_cast<std::size_t>(tabId)];
        (tabType == typingOutput ? s.sortie : s.canal) = beforeTyping.number;
    } else if (tabType == typingName) {
        newFileString = beforeTyping.name;
    }
    endTyping();
}

} // namespace

// ---- Handlers ----

std::vector<CreateAction> createActionsAt(const sf::Event::MouseButtonEvent& press) {
    std::vector<CreateAction> actions;
    for (const CreateRule& rule : createRules)
        if (ruleHolds(rule, press)) actions.push_back(rule.action);
    return actions;
}

std::string createTipAt(int x, int y) {
    for (const CreateRule& rule : createRules)
        if (areaHolds(rule, x, y)) return rule.tip;
    return {};
}

void onClick(sf::Event event) {
    const sf::Event::MouseButtonEvent press = event.mouseButton;
    printClickTrace(press);
    tips.hide();
    // Everything from the press to its release is one step.
    endLayoutStep();
    beginLayoutStep();
    // Typing goes where the user clicked, and nowhere once he clicked elsewhere.
    bool target = false;
    for (const CreateRule& rule : createRules)
        target = target || (ruleHolds(rule, press) && typingTarget(rule.action));
    if (!target) endTyping();
    // Each rule sees what the earlier ones changed (a chosen plane, say).
    bool acted = false;
    for (const CreateRule& rule : createRules)
        if (ruleHolds(rule, press)) {
            act(rule.action, press);
            acted = true;
        }
    // A control that could not act says why.
    if (!acted)
        for (const CreateRule& rule : createRules)
            if (buttonHolds(rule.buttons, press.button) && areaHolds(rule, press.x, press.y) &&
                !needHolds(rule.need)) {
                refuse(needText(rule.need));
                break;
            }
    showSelection();
}

void onButtonReleased() {
    flagObjActif = flagCurseurV = flagSlider = false;
    dragRow = -1;
    endLayoutStep();
}

void onMouseMove(sf::Event event) {
    const int x = event.mouseMove.x, y = event.mouseMove.y;
    std::cout << "Window Dessus mouse x: " << x << std::endl;
    std::cout << "mouse y: " << y << std::endl;
    if (flagCurseurV || flagObjActif || flagSlider) {
        tips.hide();
    } else {
        tips.moved({x, y}, std::chrono::steady_clock::now());
    }
    if (flagCurseurV) dragCursor(x, y);
    dragSpeaker(x, y);
    dragSlider(x, y);
    if (flagObjActif) showSelection();
}

namespace {

void deleteSelected() {
    if (!validRow(curSelect)) return;
    const int row = curSelect;
    oneLayoutStep([row] {
        tabSpeaker.erase(tabSpeaker.begin() + row);
        tabType = typingNone;
        curSelect = noSelection;
        flagObjActif = false; // a drag under way does not go on with another speaker
    });
    showStatus("Haut-parleur de la " + rowName(row) + " supprimé (Ctrl+Z pour l'annuler).");
}

void keyAction(const sf::Event::KeyEvent& key) {
    if (const auto h = historyKey(key)) return restoreLayout(*h);
    switch (key.code) {
    case sf::Keyboard::Enter: return confirmTyping();
    case sf::Keyboard::Escape: return cancelTyping();
    case sf::Keyboard::Delete: return deleteSelected();
    case sf::Keyboard::N:
        // A letter typed into a field is text, not a command.
        if (tabType == typingNone && !key.control && !key.alt) toggleNumbers();
        return;
    default: return;
    }
}

} // namespace

void onKeyPressed(sf::Event event) {
    std::cout << "key " << static_cast<int>(event.key.code) << std::endl;
    tips.hide();
    shiftHeld = event.key.shift || event.key.code == sf::Keyboard::LShift ||
                event.key.code == sf::Keyboard::RShift;
    keyAction(event.key);
    showSelection();
}

void onKeyReleased(sf::Event event) {
    shiftHeld = event.key.shift && event.key.code != sf::Keyboard::LShift &&
                event.key.code != sf::Keyboard::RShift;
}

void onEventResized(sf::Event event) {
    const float w = static_cast<float>(event.size.width);
    const float h = static_cast<float>(event.size.height);
    scaleX = w / oldWinSizeX;
    scaleY = h / oldWinSizeY;
    winCreateHeight = h;
    std::cout << " scaleX " << scaleX << " scaleY " << scaleY << std::endl;
}

void mouseWheel(sf::Event event) {
    const sf::Event::MouseWheelScrollEvent& wheel = event.mouseWheelScroll;
    if (wheel.wheel != sf::Mouse::VerticalWheel) return;
    if (!ClickZone{755, 993, 531, 841}.contains(wheel.x, wheel.y)) return;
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

void tableauTxtS(sf::Event event) {
    const sf::Uint32 c = event.text.unicode;
    if (c >= firstNonAscii) return;
    // The typing into one cell is one step.
    if ((tabType == typingOutput || tabType == typingChannel) && validRow(tabId))
        continueCellTyping(tabType, tabId);
    editTyped(c);
    switch (tabType) {
    case typingOutput:
    case typingChannel:
        if (!validRow(tabId)) break;
        // A text that is no 32-bit number leaves the cell as it was.
        if (const auto number = leadingInt(apptxt)) {
            nSpeaker& row = tabSpeaker[static_cast<std::size_t>(tabId)];
            (tabType == typingOutput ? row.sortie : row.canal) = *number;
        }
        break;
    case typingName:
        if (!apptxt.empty()) newFileString = apptxt;
        break;
    default: break;
    }
}

void defPlan() {
    const sf::Vector2f cursor = cursorPosition(curseurValue);
    // The plane's height is the value the cursor shows; the new plane is the one worked on.
    const float h = leadingFloat(fixed3(cursorHeight(curseurValue))).value_or(0);
    newPlan.push_back(h);
    newBoxPlan.push_back(cursorPlaneBox(cursor, {scaleX, scaleY}));
    posRightRed = rightRedBesideCursor(cursor);
    planActif = h;
    keepSelectionOnPlane();
}

void dispatchCreate(const sf::Event& event) {
    if (controlKeys.swallows(event)) return;
    // While the question waits, the editor window only traces the pointer.
    if (asking()) {
        switch (event.type) {
        case sf::Event::Closed: requestClose(); break;
        case sf::Event::MouseButtonPressed:
            printClickTrace(event.mouseButton);
            winQuestion.requestFocus();
            break;
        case sf::Event::MouseButtonReleased: onButtonReleased(); break;
        case sf::Event::MouseMoved:
            std::cout << "Window Dessus mouse x: " << event.mouseMove.x << std::endl;
            std::cout << "mouse y: " << event.mouseMove.y << std::endl;
            break;
        default: break;
        }
        if (event.type != sf::Event::Resized) return;
    }
    switch (event.type) {
    case sf::Event::Closed: requestClose(); break;
    case sf::Event::Resized: {
        onEventResized(event);
        // One drawing unit stays one pixel.
        const sf::Vector2f size(static_cast<float>(event.size.width),
                                static_cast<float>(event.size.height));
        winCreate.setView(sf::View(sf::FloatRect({0, 0}, size)));
        break;
    }
    case sf::Event::TextEntered: tableauTxtS(event); break;
    case sf::Event::KeyPressed: onKeyPressed(event); break;
    case sf::Event::KeyReleased: onKeyReleased(event); break;
    case sf::Event::MouseWheelScrolled: mouseWheel(event); break;
    case sf::Event::MouseButtonPressed: onClick(event); break;
    case sf::Event::MouseButtonReleased: onButtonReleased(); break;
    case sf::Event::MouseMoved: onMouseMove(event); break;
    case sf::Event::MouseLeft: tips.hide(); break;
    case sf::Event::LostFocus: shiftHeld = false; break;
    default: break;
    }
}

bool createAnimating() {
    return tips.waiting(std::chrono::steady_clock::now());
}

// ---- Drawing ----

namespace {

// Lines and quads gathered and drawn in one call each; the order inside a
// batch is the drawing order.
sf::VertexArray lineBatch(sf::Lines);
sf::VertexArray quadBatch(sf::Triangles);

void addLine(sf::Vector2f from, sf::Vector2f to, sf::Color colour) {
    lineBatch.append(sf::Vertex(from, colour));
    lineBatch.append(sf::Vertex(to, colour));
}

void flushLines(sf::RenderTarget& target) {
    target.draw(lineBatch);
    lineBatch.clear();
}

// A rectangle, with the texture's rectangle of the same corners when textured.
void addQuad(sf::Vector2f corner, sf::Vector2f size, sf::Color colour, sf::Vector2f texSize) {
    const sf::Vector2f p[4] = {corner,
                               {corner.x + size.x, corner.y},
                               {corner.x + size.x, corner.y + size.y},
                               {corner.x, corner.y + size.y}};
    const sf::Vector2f t[4] = {{0, 0}, {texSize.x, 0}, texSize, {0, texSize.y}};
    for (const int i : {0, 1, 2, 0, 2, 3})
        quadBatch.append(sf::Vertex(p[i], colour, t[i]));
}

void flushQuads(sf::RenderTarget& target, const sf::Texture* texture) {
    target.draw(quadBatch, sf::RenderStates(texture));
    quadBatch.clear();
}

// Right edge on the anchor, less the gap.
void placeRight(sf::Text& text, float anchor, float y, float gap) {
    text.setPosition(anchor - text.getLocalBounds().width - gap, y);
}

void drawAll(sf::RenderTarget& target, std::initializer_list<const sf::Drawable*> drawables) {
    for (const sf::Drawable* d : drawables)
        target.draw(*d);
}

constexpr float readOutY = 478;

void drawReadOut(sf::RenderTarget& target, sf::Text& text, const std::string& value, float anchor) {
    text.setString(value);
    placeRight(text, anchor, readOutY, 0);
    target.draw(text);
}

} // namespace

void orviloDraw(sf::RenderTarget& target) {
    const float b = base3Dy;
    const float a = 526.f / 3, c = 425.f / 3;
    const float fw = 526, fh = frontHeight;
    fRect.setSize({a, c});
    fRect.setPosition(a, c + b);
    fFront.setSize({fw, fh});
    target.draw(fFront);
    target.draw(fRect);
    addLine({0, fh + b}, {a, 2 * c + b}, white);
    addLine({fw, fh + b}, {2 * a, 2 * c + b}, white);
    addLine({fw, b}, {2 * a, c + b}, white);
    addLine({0, b}, {a, c + b}, white);
    for (int i = 1; i < nblignes; ++i) {
        const float n = static_cast<float>(nblignes), fi = static_cast<float>(i);
        const float dx = fw / n, ex = a / n;
        addLine({fi * dx, fh + b}, {a + fi * ex, 2 * c + b}, blue);
        addLine({fi * dx, b}, {a + fi * ex, c + b}, blue);
        addLine({a + fi * ex, 2 * c + b}, {a + fi * ex, c + b}, blue);
    }
    for (int i = 1; i < nbcolonnes; ++i) {
        const float m = static_cast<float>(nbcolonnes), fi = static_cast<float>(i);
        const float dy = fh / m, ey = c / m;
        addLine({0, fi * dy + b}, {a, c + b + fi * ey}, blue);
        addLine({fw, fi * dy + b}, {2 * a, c + b + fi * ey}, blue);
    }
    for (int j = 1; j < nbHlignes; ++j) {
        const float k = static_cast<float>(nbHlignes), fj = static_cast<float>(j);
        const float hy = c / k, hx = a / k;
        const float left = a - fj * hx, right = 2 * a + fj * hx;
        const float floorY = 2 * c + b + fj * hy, ceilingY = c + b - fj * hy;
        addLine({left, floorY}, {right, floorY}, blue);
        addLine({left, ceilingY}, {right, ceilingY}, blue);
        addLine({left, ceilingY}, {left, floorY}, blue);
        addLine({right, ceilingY}, {right, floorY}, blue);
        addLine({a, c + b + fj * hy}, {2 * a, c + b + fj * hy}, blue);
    }
    flushLines(target);
}

void spacePDraw(sf::RenderTarget& target) {
    const float b = base3Dy;
    fPlan.setSize({416, frontHeight + b - 20});
    fPlan.setPosition(638, 1 + b);
    target.draw(fPlan);
    const PlanRect p = planRect();
    fPlani.setSize({p.width, p.height});
    fPlani.setPosition(p.left, p.top);
    target.draw(fPlani);
    if (nblignes > 1) {
        const float n = static_cast<float>(nblignes);
        const float dy = p.height / n, dx = p.width / n;
        for (int i = 1; i < nblignes; ++i) {
            const float y = p.top + static_cast<float>(i) * dy;
            addLine({p.left, y}, {p.left + p.width, y}, blue);
        }
        for (int j = 1; j < nblignes; ++j) {
            const float x = p.left + static_cast<float>(j) * dx;
            addLine({x, p.top}, {x, p.top + p.height}, blue);
        }
    }
    addLine({660, 458}, {1030, 458}, white);
    flushLines(target);
    tableauZb.setFillColor(white);
    tableauZb.setPosition(640, 450);
    coordZlab.setPosition(1034, 450);
    target.draw(tableauZb);
    target.draw(coordZlab);
    addLine({630, 24}, {630, 444}, white);
    flushLines(target);
    tableauXb.setPosition(620, 8);
    coordXlab.setPosition(624, 446);
    target.draw(tableauXb);
    target.draw(coordXlab);
}

void curseurPos() {
    curseurV.setPosition(cursorPosition(curseurValue));
    txtCvalue.setString(fixed3(cursorHeight(curseurValue)));
    placeRight(txtCvalue, 598, 422 - curseurValue + base3Dy, 2);
}

void nplanDraw(sf::RenderTarget& target) {
    const float hf = fFront.getSize().y;
    const float r = fRect.getSize().y / hf;
    const sf::Vector2f rp = fRect.getPosition();
    const float rw = fRect.getSize().x;
    const float fx = fFront.getPosition().x, fw = fFront.getSize().x;
    for (const float h : newPlan) {
        const float d = hf - (1 + h) * 0.5f * hf;
        const float bo = r * d;
        addLine({rp.x + rw, rp.y + bo}, {fx + fw, d + 20}, red);
        addLine({rp.x, rp.y + bo}, {rp.x + rw, rp.y + bo}, red);
        addLine({rp.x, rp.y + bo}, {fx, d + 20}, red);
    }
    flushLines(target);
    for (std::size_t i = 0; i < newBoxPlan.size() && i < newPlan.size(); ++i) {
        const sf::Vector2f box = newBoxPlan[i];
        nbox.setPosition(box.x * scaleX, box.y * scaleY);
        target.draw(nbox);
        txtBoxvalue.setString(fixed3(newPlan[i]));
        txtBoxvalue.setPosition((48 + box.x) * scaleX - txtBoxvalue.getLocalBounds().width - 2,
                                (2 + box.y) * scaleY);
        target.draw(txtBoxvalue);
    }
}

namespace {

constexpr float numberGap = 1;      // between a speaker's marker and its number
constexpr float numberPadding = 2;  // around the number, inside its label
constexpr float numberRise = 6;     // the label sits this much above the marker's top
constexpr float windowRight = 1050; // labels stay inside the start-up window

// The output number beside its marker, on a light label so that it reads over
// the grid, the plan and other markers; left of the marker near the right edge.
void drawNumber(sf::RenderTarget& target, const nSpeaker& s) {
    txtNumero.setString(std::to_string(s.sortie));
    const sf::FloatRect b = txtNumero.getLocalBounds();
    const sf::Vector2f corner = markerCorner(s.x, s.y);
    float left = corner.x + markerSize + numberGap;
    if (left + b.width + 2 * numberPadding > windowRight)
        left = corner.x - numberGap - b.width - 2 * numberPadding;
    const float top = corner.y - numberRise;
    fNumero.setSize({b.width + 2 * numberPadding, b.height + 2 * numberPadding});
    fNumero.setPosition(left, top);
    target.draw(fNumero);
    txtNumero.setPosition(left + numberPadding - b.left, top + numberPadding - b.top);
    target.draw(txtNumero);
}

} // namespace

void speakerDraw(sf::RenderTarget& target) {
    const sf::Texture* texture = speaker.getTexture();
    const sf::Vector2f texSize = texture ? sf::Vector2f(texture->getSize()) : sf::Vector2f();
    for (std::size_t i = 0; i < tabSpeaker.size(); ++i) {
        const nSpeaker& s = tabSpeaker[i];
        if (s.z != planActif) continue;
        const sf::Vector2f corner = markerCorner(s.x, s.y);
        addQuad(corner, texSize, white, texSize);
        if (static_cast<int>(i) == curSelect) {
            // The frame goes over its speaker and under the later ones.
            flushQuads(target, texture);
            selectSpeaker.setPosition(corner);
            target.draw(selectSpeaker);
        }
    }
    flushQuads(target, texture);
    if (!flagNumeros) return;
    for (const nSpeaker& s : tabSpeaker)
        if (s.z == planActif) drawNumber(target, s);
}

namespace {

constexpr float tableLeft = 754, gridTop = 529, narrowSecond = 786;
constexpr float wideColumns[] = {818, 876, 934};
constexpr float outputAnchor = 782, channelAnchor = 814;
constexpr float xAnchor = 872, yAnchor = 930, zAnchor = 990; // the speaker's y, z, x
constexpr float cellGap = 2;                                 // right of a cell's text
constexpr int gridRows = 13, visibleRows = 12;
constexpr float arrowTopY = 532, arrowBottomY = 542;

void drawArrows(sf::RenderTarget& target, float x) {
    triTop.setPosition(x, arrowTopY);
    triBot.setPosition(x, arrowBottomY);
    target.draw(triTop);
    target.draw(triBot);
}

void drawCell(sf::RenderTarget& target, const std::string& value, float anchor, float y) {
    tableauValue.setString(value);
    placeRight(tableauValue, anchor, y, cellGap);
    target.draw(tableauValue);
}

} // namespace

void tableauDraw(sf::RenderTarget& target) {
    drawAll(target, {&sTableau, &sTableau2, &titreTableau});
    for (int r = 0; r < gridRows; ++r) {
        const float y = gridTop + static_cast<float>(rowHeight * r);
        for (const float x : {tableLeft, narrowSecond}) {
            sTableau5.setPosition(x, y);
            target.draw(sTableau5);
        }
        for (const float x : wideColumns) {
            sTableau4.setPosition(x, y);
            target.draw(sTableau4);
        }
    }
    target.draw(tableauS);
    drawArrows(target, 776);
    target.draw(tableauC);
    drawArrows(target, 810);
    drawAll(target, {&tableauX, &tableauY, &tableauZ, &sTableauFslider});
    sTableauSlider.setPosition(sTableauSlider.getPosition().x, sliderTop);
    target.draw(sTableauSlider);
    drawArrows(target, 920);
}

namespace {

// The visible row of a table row, or -1.
int visibleRow(int row) {
    const int i = row - offsetTableau;
    return i >= 0 && i < visibleRows ? i : -1;
}

float rowTop(int i) {
    return static_cast<float>(firstRowY + rowHeight * i);
}

void drawCaret(sf::RenderTarget& target, float x, float y) {
    caret.setPosition(x, y + 1);
    target.draw(caret);
}

} // namespace

void tableauDrawValue(sf::RenderTarget& target) {
    const std::vector<RowClash> clashes = clashingCells(tabSpeaker);
    for (int i = 0; i < visibleRows; ++i) {
        const int t = i + offsetTableau;
        if (!validRow(t)) continue;
        const nSpeaker& s = tabSpeaker[static_cast<std::size_t>(t)];
        const float y = rowTop(i);
        const bool selected = t == curSelect;
        const RowClash clash = clashes[static_cast<std::size_t>(t)];
        const auto colour = [&](bool clashing) {
            return selected ? red : clashing ? orange : black;
        };
        // A coordinate being typed shows what is typed.
        const auto value = [&](int type, float v) {
            return tabType == type && tabId == t ? apptxt : fixed3(v);
        };
        tableauValue.setFillColor(colour(clash.sortie));
        drawCell(target, std::to_string(s.sortie), outputAnchor, y);
        tableauValue.setFillColor(colour(clash.canal));
        drawCell(target, std::to_string(s.canal), channelAnchor, y);
        tableauValue.setFillColor(colour(false));
        drawCell(target, value(typingCellX, s.y), xAnchor, y);
        drawCell(target, value(typingCellY, s.z), yAnchor, y);
        drawCell(target, value(typingCellZ, s.x), zAnchor, y);
    }
    float anchor = 0;
    switch (tabType) {
    case typingOutput: anchor = outputAnchor; break;
    case typingChannel: anchor = channelAnchor; break;
    case typingCellX: anchor = xAnchor; break;
    case typingCellY: anchor = yAnchor; break;
    case typingCellZ: anchor = zAnchor; break;
    default: return;
    }
    const int i = visibleRow(tabId);
    if (i >= 0) drawCaret(target, anchor - cellGap + 1, rowTop(i));
}

void studioDraw(sf::RenderTarget& target) {
    const sf::Vector2f size = pSpeaker.getSize();
    for (const nSpeaker& s : tabSpeaker) {
        if (!flagAll && s.z != planActif) continue;
        const float c = (1 - s.x) * 0.5f;
        const sf::Vector2f corner(176 * s.y * c + 87 * s.y + 263, 644 - (60 * s.z * c + 65 * s.z));
        const float scale = static_cast<float>(static_cast<double>(c) + 0.2);
        addQuad(corner, size * scale, pSpeaker.getFillColor(), {});
    }
    flushQuads(target, nullptr);
}

namespace {

constexpr float statusLeft = 540, statusTop = 752, statusWidth = 205;
constexpr std::size_t statusLines = 6;

// The editor has room for the line to stay.
void statusDraw(sf::RenderTarget& target) {
    drawStatus(target, txtStatus, {statusLeft, statusTop}, statusWidth, statusLines);
}

constexpr float xReadOut = 828, yReadOut = 928, zReadOut = 1028;
constexpr float nameAnchor = 736, nameY = 512, nameGap = 2;

// A field above the table being typed into shows what is typed.
const std::string& readOut(int field, const std::string& value) {
    return tabType == field ? apptxt : value;
}

void fieldCaret(sf::RenderTarget& target) {
    switch (tabType) {
    case typingFieldX: return drawCaret(target, xReadOut + 1, readOutY);
    case typingFieldY: return drawCaret(target, yReadOut + 1, readOutY);
    case typingFieldZ: return drawCaret(target, zReadOut + 1, readOutY);
    case typingName: return drawCaret(target, nameAnchor - nameGap + 1, nameY);
    default: return;
    }
}

void tipDraw(sf::RenderTarget& target) {
    if (asking()) return;
    if (const auto at = tips.restingAt(std::chrono::steady_clock::now()))
        drawTooltip(target, txtTip, createTipAt(at->x, at->y), *at);
}

} // namespace

void createContentDraw(sf::RenderTarget& w) {
    orviloDraw(w);
    spacePDraw(w);
    curseurPos();
    drawAll(w, {&curseurV, &txtCvalue, &fond3D2});
    nplanDraw(w);
    rightRed.setPosition(posRightRed);
    if (!newBoxPlan.empty()) w.draw(rightRed);
    speakerDraw(w);
    drawAll(w, {&coordXbox, &coordYbox, &coordZbox});
    drawReadOut(w, coordXtxt, readOut(typingFieldX, coordXString), xReadOut);
    drawReadOut(w, coordYtxt, readOut(typingFieldY, coordYString), yReadOut);
    drawReadOut(w, coordZtxt, readOut(typingFieldZ, coordZString), zReadOut);
    // The plan view borrows the X and Z labels as axis labels.
    coordXlab.setPosition(760, 477);
    coordZlab.setPosition(960, 477);
    drawAll(w, {&coordXlab, &coordYlab, &coordZlab});
    overAll.setTexture(flagAll ? imageF10 : imageF9);
    overNumeros.setTexture(flagNumeros ? imageF10 : imageF9);
    drawAll(
        w, {&labelOverAll, &overAll, &labelNumeros, &overNumeros, &fileOpen, &fileSave, &faustIde});
    tableauDraw(w);
    tableauDrawValue(w);
    newFile.setString(newFileString);
    if (!newFileString.empty()) placeRight(newFile, nameAnchor, nameY, nameGap);
    drawAll(w, {&repere1, &boutonV, &boutonV2, &boutonTxt, &boutonTxt2, &file, &newFile});
    fieldCaret(w);
    studioDraw(w);
    statusDraw(w);
    tipDraw(w);
}

void createDraw() {
    drawFrame(winCreate, backgroundColour, [] { createContentDraw(winCreate); });
}
