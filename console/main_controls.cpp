#include "console/main_controls.h"

#include "console/drawables.h"
#include "console/markers.h"
#include "console/view_mapping.h"

namespace {

const char* const moveModeNames[] = {
    "Déplacement : l'objet actif seul",
    "Déplacement : le groupe de l'objet actif",
    "Déplacement : tous les objets",
};

struct MoveTool {
    Tool tool;
    MoveMode mode;
};
const MoveTool moveTools[] = {
    {Tool::Mv1, MoveMode::Object},
    {Tool::Mv2, MoveMode::Group},
    {Tool::Mv3, MoveMode::All},
};

constexpr double keyStep = 0.1;

} // namespace

const ToolEntry toolBar[24] = {
    {{11, 33, 7, 25},
     Tool::Preferences,
     &preferences,
     {10, 4},
     false,
     "Préférences : DAW, hôte et port"},
    {{45, 71, 3, 25}, Tool::OpenFile, &openFile, {42, 2}, false, "Ouvrir une scène"},
    {{75, 101, 3, 25}, Tool::Floppy, &floppy, {74, 3}, false, "Enregistrer la scène"},
    {{107, 135, 7, 25},
     Tool::NewInstance,
     &newConsoleIcon,
     {106, 2},
     false,
     "Lancer une autre console"},
    {{151, 169, 7, 25}, Tool::Trash, &trash, {150, 2}, false, "Supprimer l'objet actif"},
    {{177, 191, 7, 25},
     Tool::Trash2,
     &trash2,
     {174, 2},
     false,
     "Supprimer le groupe de l'objet actif"},
    {{199, 217, 7, 25}, Tool::Trash3, &trash3, {198, 2}, false, "Supprimer tous les objets"},
    {{225, 243, 7, 25}, Tool::Mv1, &mv1, {222, 2}, false, "Déplacer l'objet actif seul"},
    {{253, 271, 7, 25}, Tool::Mv2, &mv2, {250, 2}, false, "Déplacer le groupe de l'objet actif"},
    {{281, 301, 7, 25}, Tool::Mv3, &mv3, {278, 2}, false, "Déplacer tous les objets"},
    {{309, 329, 7, 25},
     Tool::Expansion,
     &expansion,
     {306, 2},
     true,
     "Écarter le groupe (touche E ; bouton droit maintenu : répète)"},
    {{337, 355, 7, 25},
     Tool::Contraction,
     &contraction,
     {334, 2},
     true,
     "Resserrer le groupe (touche C ; bouton droit maintenu : répète)"},
    {{365, 385, 7, 25},
     Tool::RotY,
     &roty,
     {362, 2},
     true,
     "Tourner autour de l'axe vertical y (bouton droit maintenu : répète)"},
    {{393, 413, 7, 25},
     Tool::RotX,
     &rotx,
     {390, 2},
     true,
     "Tourner autour de l'axe x (bouton droit maintenu : répète)"},
    {{421, 439, 7, 25},
     Tool::RotZ,
     &rotz,
     {418, 2},
     true,
     "Tourner autour de l'axe z (bouton droit maintenu : répète)"},
    {{509, 553, 7, 25},
     Tool::TrackField,
     &inpBarInput,
     {504, 3},
     false,
     "Piste : cliquer, taper un numéro, Entrée pour valider"},
    {{563, 575, 7, 25},
     Tool::Validate,
     &validSp,
     {555, 2},
     false,
     "Choisir ou créer l'objet de cette piste (Entrée dans le champ)"},
    {{635, 661, 3, 27}, Tool::SpaceNew, &spaceNew, {632, 2}, false, "Lancer l'éditeur d'enceintes"},
    {{701, 723, 7, 25}, Tool::View3D, &winI3D, {700, 2}, false, "Ouvrir la vue 3D"},
    {{585, 607, 3, 25},
     Tool::TrackNumbers,
     &numeros,
     {584, 2},
     false,
     "Numéros de piste à côté des objets (touche N)"},
    {{444, 462, 7, 25},
     Tool::Follow,
     nullptr,
     {444, 7},
     false,
     "Suivre le DAW : les objets vont où il les joue (touche F)\n"
     "Pastille : grise, suivi coupé ; orange, DAW attendu ; verte, connecté"},
    {{662, 675, 7, 25},
     Tool::GoToStart,
     nullptr,
     {663, 10},
     false,
     "DAW : retour au début (touche Début)"},
    {{676, 688, 7, 25}, Tool::Play, nullptr, {677, 10}, false, "DAW : lecture (touche Espace)"},
    {{689, 700, 7, 25}, Tool::Stop, nullptr, {690, 10}, false, "DAW : arrêt (touche S)"},
};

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

const MoveMode* moveModeOf(Tool tool) {
    for (const MoveTool& m : moveTools)
        if (m.tool == tool) return &m.mode;
    return nullptr;
}

const char* moveModeName(MoveMode mode) {
    return moveModeNames[static_cast<std::size_t>(mode)];
}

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
    if (const auto i = markerAt(*view, fx, fy)) {
        const std::string object =
            "Objet de la piste " + std::to_string(tabEntree[static_cast<std::size_t>(*i)].track);
        tip = tip.empty() ? object : object + ". " + tip;
    }
    return tip;
}
