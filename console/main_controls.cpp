/*
 * Describes the main window's controls as constant tables, with a few lookups over them. The Tool
 * value links the tables: a tool bar entry gives the place and the tip, while moveTools and
 * transportTools give what some of those tools stand for. One rectangle serves both drawing and
 * clicking, so an icon moved in toolBar takes its press zone along. mainTipAt reads the tables in
 * order of priority: a tool first, then the view under the pointer, joined with the marker found
 * there.
 */
#include "console/main_controls.h"

#include "console/drawables.h"
#include "console/markers.h"
#include "console/view_mapping.h"

namespace {

// Indexed by the numeric value of MoveMode in moveModeName, so these lines must stand in the order
// of that enumeration.
const char* const moveModeNames[] = {
    "Déplacement : l'objet actif seul",
    "Déplacement : le groupe de l'objet actif",
    "Déplacement : tous les objets",
};

struct MoveTool {
    Tool tool;
    MoveMode mode;
};
// A tool listed here is also the one that mainBackdropDraw underlines when its mode is the current
// one.
const MoveTool moveTools[] = {
    {Tool::Mv1, MoveMode::Object},
    {Tool::Mv2, MoveMode::Group},
    {Tool::Mv3, MoveMode::All},
};

// One press moves the object this far on each axis the key names; the diagonal keypad keys use it
// on two axes, about 0.141 in all.
constexpr double keyStep = 0.1;

} // namespace

// A picture's rectangle as a press zone: its place and its image's size.
constexpr int iconSide = 24; // most icons' images are 24 x 24
// Both ends belong to the zone, hence the - 1: picture(10, 4) covers x 10 to 33 and y 4 to 27,
// which is 24 pixels each way.
constexpr ClickZone picture(int x, int y, int width = iconSide, int height = iconSide) {
    return {x, x + width - 1, y, y + height - 1};
}

// The zones don't overlap, so their order decides no press, but several touch: Trash ends at x 173
// and Trash2 begins at 174, and from SpaceNew to View3D the zones run on without a gap (661 and
// 662, 675 and 676, 688 and 689, 699 and 700). Widening one of these means moving its neighbour.
// The count is repeated in the header's declaration and must change with it.
const ToolEntry toolBar[24] = {
    {picture(10, 4), Tool::Preferences, &preferences, false, "Préférences : DAW, hôte et port"},
    {picture(42, 2, 30), Tool::OpenFile, &openFile, false, "Ouvrir une scène"},
    {picture(74, 3, 28), Tool::Floppy, &floppy, false, "Enregistrer la scène"},
    {picture(106, 2, 30), Tool::NewInstance, &newConsoleIcon, false, "Lancer une autre console"},
    {picture(150, 2), Tool::Trash, &trash, false, "Supprimer l'objet actif"},
    {picture(174, 2), Tool::Trash2, &trash2, false, "Supprimer le groupe de l'objet actif"},
    {picture(198, 2), Tool::Trash3, &trash3, false, "Supprimer tous les objets"},
    {picture(222, 2), Tool::Mv1, &mv1, false, "Déplacer l'objet actif seul"},
    {picture(250, 2), Tool::Mv2, &mv2, false, "Déplacer le groupe de l'objet actif"},
    {picture(278, 2), Tool::Mv3, &mv3, false, "Déplacer tous les objets"},
    {picture(306, 2), Tool::Expansion, &expansion, true,
     "Écarter le groupe (touche E ; bouton droit maintenu : répète)"},
    {picture(334, 2), Tool::Contraction, &contraction, true,
     "Resserrer le groupe (touche C ; bouton droit maintenu : répète)"},
    {picture(362, 2), Tool::RotY, &roty, true,
     "Tourner autour de l'axe vertical y (bouton droit maintenu : répète)"},
    {picture(390, 2), Tool::RotX, &rotx, true,
     "Tourner autour de l'axe x (bouton droit maintenu : répète)"},
    {picture(418, 2), Tool::RotZ, &rotz, true,
     "Tourner autour de l'axe z (bouton droit maintenu : répète)"},
    {picture(504, 3, 50), Tool::TrackField, &inpBarInput, false,
     "Piste : cliquer, taper un numéro, Entrée pour valider"},
    {picture(555, 2), Tool::Validate, &validSp, false,
     "Choisir ou créer l'objet de cette piste (Entrée dans le champ)"},
    {picture(632, 2, 30, 26), Tool::SpaceNew, &spaceNew, false, "Lancer l'éditeur d'enceintes"},
    {picture(700, 2), Tool::View3D, &winI3D, false, "Ouvrir la vue 3D"},
    {picture(584, 2), Tool::TrackNumbers, &numeros, false,
     "Numéros de piste à côté des objets (touche N)"},
    // Drawn with shapes inside their zones.
    {{444, 462, 7, 25},
     Tool::Follow,
     nullptr,
     false,
     "Suivre le DAW : les objets vont où il les joue (touche F)\n"
     "Pastille : grise, suivi coupé ; orange, DAW attendu ; verte, connecté"},
    {{662, 675, 7, 25}, Tool::GoToStart, nullptr, false, "DAW : retour au début (touche Début)"},
    {{676, 688, 7, 25}, Tool::Play, nullptr, false, "DAW : lecture (touche Espace)"},
    {{689, 699, 7, 25}, Tool::Stop, nullptr, false, "DAW : arrêt (touche S)"},
};

// Searched by view in mainTipAt, so the order is free.
const ViewTip viewTips[4] = {
    {View::Dessus, "Vue de dessus : clic, place l'objet actif ; glisser, le déplace ; "
                   "clic droit sur un objet, sa fenêtre ; pavé numérique : déplacer"},
    {View::Droite, "Vue de droite : clic, place l'objet actif ; glisser, le déplace ; "
                   "clic droit sur un objet, sa fenêtre ; flèches haut et bas : hauteur"},
    {View::Arriere, "Vue de dos : clic, place l'objet actif ; glisser, le déplace ; "
                    "clic droit sur un objet, sa fenêtre ; flèches haut et bas : hauteur"},
    {View::Perspective, "Perspective : clic, place l'objet actif ; glisser, le déplace ; "
                        "molette : avant et arrière"},
};

// shapeIconDraw also searches this table: apart from Follow, a tool without a sprite is drawn only
// if it is listed here. The keys named in the texts are plain words and must be kept in step with
// the key column by hand.
const TransportTool transportTools[3] = {
    {Tool::GoToStart, TransportCommand::Start, sf::Keyboard::Home,
     "Transport : retour au début demandé au DAW (touche Début)"},
    {Tool::Play, TransportCommand::Play, sf::Keyboard::Space,
     "Transport : lecture demandée au DAW (touche Espace)"},
    {Tool::Stop, TransportCommand::Stop, sf::Keyboard::S,
     "Transport : arrêt demandé au DAW (touche S)"},
};

// In the top view (z across, x downward) each keypad key moves the marker
// towards its place on the keypad.
const KeyMove keyMoves[10] = {
    {sf::Keyboard::Up, 0, -keyStep, 0},
    {sf::Keyboard::Down, 0, keyStep, 0},
    {sf::Keyboard::Numpad1, keyStep, 0, -keyStep},
    {sf::Keyboard::Numpad2, keyStep, 0, 0},
    {sf::Keyboard::Numpad3, keyStep, 0, keyStep},
    {sf::Keyboard::Numpad4, 0, 0, -keyStep},
    {sf::Keyboard::Numpad6, 0, 0, keyStep},
    {sf::Keyboard::Numpad7, -keyStep, 0, -keyStep},
    {sf::Keyboard::Numpad8, -keyStep, 0, 0},
    {sf::Keyboard::Numpad9, -keyStep, 0, keyStep},
};

// A null result is how callers tell that a tool isn't a move tool. Otherwise the pointer leads
// into the constant moveTools table, so it stays valid for the whole run and must not be freed.
const MoveMode* moveModeOf(Tool tool) {
    for (const MoveTool& m : moveTools)
        if (m.tool == tool) return &m.mode;
    return nullptr;
}

// The mode isn't checked against the table's size, so each mode needs its line in moveModeNames.
const char* moveModeName(MoveMode mode) {
    return moveModeNames[static_cast<std::size_t>(mode)];
}

// A tool's tip wins at once: at (180, 10), inside Trash2's zone, neither views nor markers are
// looked at.
std::string mainTipAt(int x, int y) {
    if (const ToolEntry* t = hitZone(toolBar, x, y)) return t->tip;
    const auto view = pressView(x, y);
    if (!view) return {};
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    std::string tip;
    // The bar's rows belong to the upper views for picking only.
    if (fy > toolBarHeight)
        for (const ViewTip& v : viewTips)
            if (v.view == *view) tip = v.tip;
    // Markers are looked for in the bar's rows too, where tip is still empty and the object is
    // then named alone. Below the bar the two are joined, as in "Objet de la piste 12. Vue de
    // dessus : ...".
    if (const auto i = markerAt(*view, fx, fy)) {
        const std::string object =
            "Objet de la piste " + std::to_string(tabEntree[static_cast<std::size_t>(*i)].track);
        tip = tip.empty() ? object : object + ". " + tip;
    }
    return tip;
}
