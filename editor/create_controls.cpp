/*
 * Decides which rows of one control table apply to a press or to a pointer position in the editor
 * window. For a press, ruleHolds combines three independent tests, on the button, on what the
 * model must hold and on the place, and createActionsAt collects the action of each row that
 * passes them all. For a tooltip, createTipAt walks the same rows but asks only about the place,
 * so a control whose need is not met still explains itself. Fixed rows carry their own zone, while
 * the other areas are worked out at each call, so the answer follows the editor's current state.
 */
#include "editor/create_controls.h"

#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/plan_mapping.h"

namespace {
constexpr float cursorGrip = 22; // the cursor's press height, plus base3Dy

// The edges themselves are outside, whereas a fixed zone includes its bounds. With a corner at 10
// and a width of 5, whole pixels 11 to 14 are inside, 10 and 15 are not.
bool strictlyInside(float x, float y, sf::Vector2f corner, float w, float h) {
    return corner.x < x && x < corner.x + w && corner.y < y && y < corner.y + h;
}
} // namespace

// Tried in order; every rule that holds takes effect. Fixed zones never
// overlap, so their order is the drawing order of their pictures.
const CreateControl createControls[34] = {
    {CreateAction::ChoosePlane,
     Area::PlaneBox,
     {},
     Buttons::Left,
     Need::Nothing,
     {},
     {},
     "Case d'un plan : clic pour en faire le plan actif"},
    {CreateAction::CursorDrag,
     Area::Cursor,
     {},
     Buttons::Left,
     Need::Nothing,
     {},
     {},
     "Curseur de hauteur : glisser pour choisir une hauteur\n"
     "Clic droit : nouveau plan à cette hauteur, qui devient le plan actif"},
    {CreateAction::NewPlane, Area::Cursor, {}, Buttons::Right, Need::Nothing, {}, {}, ""},
    {CreateAction::Speaker,
     Area::Plan,
     {},
     Buttons::Left,
     Need::Plane,
     {},
     {},
     "Plan actif vu de dessus : clic pour placer ou choisir un haut-parleur, glisser pour le "
     "déplacer\n"
     "Maj : sur les lignes de la grille · Suppr : supprimer le haut-parleur choisi\n"
     "N : numéros de sortie · Ctrl+Z : annuler · Ctrl+Y : rétablir"},
    {CreateAction::FieldX,
     Area::Fixed,
     {781, 831, 476, 498},
     Buttons::Left,
     Need::Nothing,
     {&coordXbox, {780, 475}},
     {&coordXlab, {760, 477}},
     "X du haut-parleur choisi : cliquer puis taper une valeur de -1 à 1, Entrée pour valider"},
    {CreateAction::StepUpX,
     Area::Fixed,
     {833, 843, 476, 489},
     Buttons::Left,
     Need::Nothing,
     {},
     {},
     "X du haut-parleur choisi + 0,01"},
    {CreateAction::StepDownX,
     Area::Fixed,
     {833, 843, 490, 498},
     Buttons::Left,
     Need::Nothing,
     {},
     {},
     "X du haut-parleur choisi - 0,01"},
    {CreateAction::FieldY,
     Area::Fixed,
     {881, 931, 476, 498},
     Buttons::Left,
     Need::Nothing,
     {&coordYbox, {880, 475}},
     {&coordYlab, {860, 477}},
     "Y, la hauteur du haut-parleur choisi (sans lui, du plan actif) : taper de -1 à 1, "
     "Entrée pour valider"},
    {CreateAction::StepUpY,
     Area::Fixed,
     {933, 943, 476, 489},
     Buttons::Left,
     Need::Nothing,
     {},
     {},
     "Le haut-parleur choisi passe sur le plan au-dessus"},
    {CreateAction::StepDownY,
     Area::Fixed,
     {933, 943, 490, 498},
     Buttons::Left,
     Need::Nothing,
     {},
     {},
     "Le haut-parleur choisi passe sur le plan au-dessous"},
    {CreateAction::FieldZ,
     Area::Fixed,
     {981, 1031, 476, 498},
     Buttons::Left,
     Need::Nothing,
     {&coordZbox, {980, 475}},
     {&coordZlab, {960, 477}},
     "Z du haut-parleur choisi : cliquer puis taper une valeur de -1 à 1, Entrée pour valider"},
    {CreateAction::StepUpZ,
     Area::Fixed,
     {1033, 1043, 476, 489},
     Buttons::Left,
     Need::Nothing,
     {},
     {},
     "Z du haut-parleur choisi + 0,01"},
    {CreateAction::StepDownZ,
     Area::Fixed,
     {1033, 1043, 490, 498},
     Buttons::Left,
     Need::Nothing,
     {},
     {},
     "Z du haut-parleur choisi - 0,01"},
    {CreateAction::All,
     Area::Fixed,
     {566, 579, 481, 493},
     Buttons::Left,
     Need::Nothing,
     {&overAll, {564, 477}},
     {&labelOverAll, {540, 477}},
     "All : les haut-parleurs de tous les plans (silhouettes et vue 3D)"},
    {CreateAction::Numbers,
     Area::Fixed,
     {608, 621, 481, 493},
     Buttons::Left,
     Need::Nothing,
     {&overNumeros, {606, 477}},
     {&labelNumeros, {586, 477}},
     "N° : numéros de sortie sur le plan (touche N)"},
    {CreateAction::Open,
     Area::Fixed,
     {645, 667, 475, 497},
     Buttons::Left,
     Need::Nothing,
     {&fileOpen, {644, 474}},
     {},
     "Ouvrir la disposition nommée dans la case"},
    {CreateAction::Save,
     Area::Fixed,
     {677, 695, 475, 497},
     Buttons::Left,
     Need::PlaneOneSpeaker,
     {&fileSave, {674, 474}},
     {},
     "Enregistrer la disposition sous le nom de la case (.spc, .json et .html)"},
    {CreateAction::Faust,
     Area::Fixed,
     {705, 727, 475, 497},
     Buttons::Left,
     Need::Nothing,
     {&faustIde, {704, 474}},
     {},
     "FAUST : enregistrer la disposition, écrire son greffon et le construire"},
    {CreateAction::SortSa,
     Area::Fixed,
     {775, 781, 531, 539},
     Buttons::Left,
     Need::Plane,
     {&triTop, {776, 532}},
     {},
     "Trier par sortie, croissant"},
    {CreateAction::SortSd,
     Area::Fixed,
     {775, 781, 541, 549},
     Buttons::Left,
     Need::Plane,
     {&triBot, {776, 542}},
     {},
     "Trier par sortie, décroissant"},
    {CreateAction::SortCa,
     Area::Fixed,
     {811, 817, 531, 539},
     Buttons::Left,
     Need::Plane,
     {&triTop, {810, 532}},
     {},
     "Trier par canal, croissant"},
    {CreateAction::SortCd,
     Area::Fixed,
     {811, 817, 541, 549},
     Buttons::Left,
     Need::Plane,
     {&triBot, {810, 542}},
     {},
     "Trier par canal, décroissant"},
    {CreateAction::SortZs,
     Area::Fixed,
     {921, 929, 531, 539},
     Buttons::Left,
     Need::Plane,
     {&triTop, {920, 532}},
     {},
     "Trier par hauteur (Y), croissant"},
    {CreateAction::SortZd,
     Area::Fixed,
     {921, 929, 541, 549},
     Buttons::Left,
     Need::Plane,
     {&triBot, {920, 542}},
     {},
     "Trier par hauteur (Y), décroissant"},
    {CreateAction::View3D,
     Area::Fixed,
     {571, 703, 546, 665},
     Buttons::Any,
     Need::Nothing,
     {&repere1, {570, 552}},
     {},
     "Vue 3D de la salle (n'importe quel bouton)"},
    {CreateAction::RenumS,
     Area::Fixed,
     {587, 689, 687, 709},
     Buttons::Left,
     Need::PlaneTwoSpeakers, // one row alone has nothing to follow
     {&boutonV, {584, 684}},
     {&boutonTxt, {592, 686}},
     "Renuméroter les sorties à la suite de la première ligne"},
    {CreateAction::RenumC,
     Area::Fixed,
     {587, 689, 717, 739},
     Buttons::Left,
     Need::PlaneTwoSpeakers,
     {&boutonV2, {584, 714}},
     {&boutonTxt2, {592, 716}},
     "Renuméroter les canaux à la suite de la première ligne"},
    {CreateAction::FileName,
     Area::Fixed,
     {541, 739, 513, 533},
     Buttons::Left,
     Need::Nothing,
     {&file, {540, 510}},
     {},
     "Nom de la disposition : cliquer puis taper (Entrée pour finir, Échap pour annuler)"},
    {CreateAction::CellS,
     Area::Fixed,
     {755, 785, 557, 841},
     Buttons::Left,
     Need::Plane,
     {},
     {},
     "Sortie : cliquer puis taper le numéro (Entrée pour finir, Échap pour annuler)"},
    {CreateAction::CellC,
     Area::Fixed,
     {787, 817, 557, 841},
     Buttons::Left,
     Need::Plane,
     {},
     {},
     "Canal : cliquer puis taper le numéro (Entrée pour finir, Échap pour annuler)"},
    {CreateAction::CellX,
     Area::Fixed,
     {819, 875, 557, 841},
     Buttons::Left,
     Need::Plane,
     {},
     {},
     "X : cliquer puis taper une valeur de -1 à 1, Entrée pour valider, Échap pour annuler"},
    {CreateAction::CellY,
     Area::Fixed,
     {877, 933, 557, 841},
     Buttons::Left,
     Need::Plane,
     {},
     {},
     "Y, la hauteur : taper une valeur de -1 à 1, Entrée pour valider (Échap pour annuler)\n"
     "Le haut-parleur passe sur le plan de cette hauteur, créé s'il n'existe pas"},
    {CreateAction::CellZ,
     Area::Fixed,
     {935, 991, 557, 841},
     Buttons::Left,
     Need::Plane,
     {},
     {},
     "Z : cliquer puis taper une valeur de -1 à 1, Entrée pour valider, Échap pour annuler"},
    {CreateAction::SliderDrag,
     Area::Slider,
     {sliderX0, sliderX1, 0, 0},
     Buttons::Left,
     Need::Nothing,
     {},
     {},
     "Faire défiler la table (la molette aussi)"},
};

// First plane box holding the press, or -1.
int planeBoxAt(int x, int y) {
    // The scan stops at the first hit, so where two boxes overlap the one with the lower index
    // takes the press. activatePlane pairs newBoxPlan with newPlan by that same index, so the
    // result also names the plane's height.
    for (std::size_t j = 0; j < newBoxPlan.size(); ++j)
        if (strictlyInside(static_cast<float>(x), static_cast<float>(y), newBoxPlan[j],
                           planeBoxWidth, planeBoxHeight))
            return static_cast<int>(j);
    return -1;
}

// Tests the place alone, without the button or the need, which lets ruleHolds and createTipAt
// share it. A change to an area here therefore moves both where a press acts and where its tooltip
// shows.
bool areaHolds(const CreateControl& control, int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    switch (control.area) {
    case Area::Fixed: return control.zone.contains(x, y);
    // Only whether some box is hit matters here; the index is dropped, and planeBoxAt has to be
    // asked again to learn which plane it was.
    case Area::PlaneBox: return planeBoxAt(x, y) >= 0;
    case Area::Cursor:
        // The corner is worked out from curseurValue at each call, so the zone moves with the
        // cursor.
        return strictlyInside(fx, fy, cursorPosition(curseurValue), cursorWidth,
                              cursorGrip + base3Dy);
    case Area::Plan: return inPlanArea(x, y);
    case Area::Slider:
        // The two axes follow different rules: x comes from the row's zone with both ends
        // included, while y must lie strictly between sliderTop and sliderTop + sliderHeight. The
        // row's own y bounds are both 0 and are not read.
        return x >= control.zone.x0 && x <= control.zone.x1 && sliderTop < fy &&
               fy < sliderTop + sliderHeight;
    }
    // Reached only by a value without a case above, which then holds no point; a new Area needs
    // its own case.
    return false;
}

bool buttonHolds(Buttons buttons, sf::Mouse::Button button) {
    switch (buttons) {
    case Buttons::Left: return button == sf::Mouse::Left;
    case Buttons::Right: return button == sf::Mouse::Right;
    // View3D is the one row with this value, so a middle press can select no other control.
    case Buttons::Any: return true;
    }
    return false;
}

// Each need other than Nothing includes an active plane. With such a plane and a single speaker,
// the need of Save holds, while that of RenumS and RenumC does not.
bool needHolds(Need need) {
    switch (need) {
    case Need::Nothing: return true;
    case Need::Plane: return activePlane();
    // The size is that of the whole table, whichever planes its speakers stand on, so the two may
    // be on different heights.
    case Need::PlaneTwoSpeakers: return activePlane() && tabSpeaker.size() >= 2;
    case Need::PlaneOneSpeaker: return activePlane() && !tabSpeaker.empty();
    }
    return false;
}

// Why a control did nothing.
const char* needText(Need need) {
    // These cases mirror those of needHolds. A Need added to only one of the two would either be
    // refused without a message or have a message for a rule that cannot hold.
    switch (need) {
    case Need::Nothing: break;
    case Need::Plane:
        return "Il faut d'abord un plan actif : clic droit sur le curseur de hauteur pour en "
               "créer un, ou clic sur la case d'un plan.";
    case Need::PlaneTwoSpeakers: return "Il faut un plan actif et au moins deux haut-parleurs.";
    case Need::PlaneOneSpeaker: return "Il faut un plan actif et au moins un haut-parleur.";
    }
    // Need::Nothing ends here with an empty text, since a rule without a need is never refused for
    // one.
    return "";
}

bool ruleHolds(const CreateControl& control, const sf::Event::MouseButtonEvent& press) {
    // The tests run from left to right and stop at the first failure, so the place is looked up
    // only for rows whose button and need already hold.
    return buttonHolds(control.buttons, press.button) && needHolds(control.need) &&
           areaHolds(control, press.x, press.y);
}

std::vector<CreateAction> createActionsAt(const sf::Event::MouseButtonEvent& press) {
    std::vector<CreateAction> actions;
    // The whole table is walked, without stopping at a match, and the actions keep the table's
    // order. A left press at (800, 600) lies in the zone of CellC, yet CellC is left out while no
    // plane is active.
    for (const CreateControl& control : createControls)
        if (ruleHolds(control, press)) actions.push_back(control.action);
    return actions;
}

std::string createTipAt(int x, int y) {
    for (const CreateControl& control : createControls)
        if (areaHolds(control, x, y)) return control.tip;
    return {};
}
