#include "console/main_window.h"

#include "common/control_keys.h"
#include "common/status_line.h"
#include "common/tooltip.h"
#include "console/ask_window.h"
#include "console/companion.h"
#include "console/daw_bar.h"
#include "console/daw_following.h"
#include "console/drawables.h"
#include "console/file_window.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/marker_atlas.h"
#include "console/object_moves.h"
#include "console/objects.h"
#include "console/osc_alarm.h"
#include "console/text_entry.h"
#include "console/transforms.h"
#include "console/transport.h"
#include "console/view_mapping.h"
#include "console/window_3d.h"
#include "console/window_set.h"

#include <SFML/Window/Mouse.hpp>
#include <chrono>
#include <iostream>
#include <string>

namespace {
constexpr float markerSize = 24;    // markers are 24 x 24 before the perspective scale
constexpr unsigned heightRef = 838; // the views' reference height, not the window's 846
constexpr float expansionStep = 0.01f, expansionRepeatStep = 0.001f;
const sf::Vector2f inpBarHome(546, 5);
constexpr float inpBarAnchor = 551; // right edge + 2 of typed text
constexpr float inpBarTypedY = 4;
const sf::Vector2f inpBarCaret(550, 8);

// The status line over the foot of the views, on a dark box.
constexpr float statusMargin = 8;
constexpr std::size_t statusLines = 2;
constexpr float statusLineHeight = 15;

// The active move mode's icon is underlined in the bar's two bottom rows.
const sf::Vector2f moveMarkSize(22, 2);
constexpr float moveMarkY = 26;
const sf::Color moveMarkColour(31, 45, 58);

// Track numbers beside the markers: white on a dark outline reads over every
// background (views, bars, markers).
constexpr unsigned trackNumberSize = 12;
constexpr float trackNumberOutline = 2;
const sf::Vector2f trackNumberShift(1, -3); // from the marker's top-right corner

TooltipTracker tips;
using TipClock = TooltipTracker::Clock;

// Every marker of a frame, in list order so that later objects cover earlier
// ones; kept between frames for its capacity.
sf::VertexArray markerVertices(sf::Triangles);
sf::Sprite marker; // each marker in turn, without the atlas

ControlKeys controlKeys; // Ctrl as the main window's key events show it

struct Bar {
    sf::RectangleShape* shape;
    sf::Vector2f size, position;
};
// At start-up; a resize lays them out by formula.
const Bar bars[] = {
    {&menuBar, {800, toolBarHeight}, {0, 0}},
    {&verticalBar, {dividerWidth, heightRef}, {defVerticalBarX, toolBarHeight}},
    {&horizontalBar, {mainWidth, dividerWidth}, {0, defHorizontalBarY}},
    {&vBar1, {1, heightRef}, {200, toolBarHeight}},
    {&hBar1, {mainWidth, 1}, {0, 228}},
    {&vBar2, {1, 400}, {610, toolBarHeight}},
    {&hBar2, {400, 1}, {0, 638}},
};

struct ViewImage {
    sf::Sprite* sprite;
    sf::Vector2f home; // at the start-up size; scaled with the window
};
const ViewImage viewImages[] = {
    {&teteDessus, {170, 204}},
    {&teteDroite, {588, 204}},
    {&teteDos, {172, 604}},
    {&pelmora3D, {410, 436}},
};

bool contains(sf::Vector2f marker, float scale, float fx, float fy) {
    const float side = markerSize * scale;
    return marker.x < fx && fx < marker.x + side && marker.y < fy && fy < marker.y + side;
}

sf::Vector2f flatMarker(View view, const entree& e) {
    switch (view) {
    case View::Dessus: return objetCoordToPDessus(e.z, e.x);
    case View::Droite: return objetCoordToPDroite(e.z, e.y);
    case View::Arriere:
    case View::Perspective: break;
    }
    return objetCoordToPArriere(e.x, e.y);
}

void showTrack(std::int32_t i) {
    inpBarString = std::to_string(tabEntree[static_cast<size_t>(i)].track);
}

MarkerPlace markerPlace(View view, const entree& e) {
    if (view == View::Perspective) return objetCoordToP3D(e.x, e.y, e.z);
    return {flatMarker(view, e), 1};
}

bool markerHolds(View view, std::int32_t i, float fx, float fy) {
    const MarkerPlace p = markerPlace(view, tabEntree[static_cast<size_t>(i)]);
    return contains(p.position, p.scale, fx, fy);
}

// Typing into the input window's track was meant for the object picked before.
void makeActive(std::int32_t i) {
    if (i != objActif) endEntryOf(TextField::InputTrack);
    objActif = i;
}

void pick(std::int32_t i, float fx, float fy, bool right) {
    makeActive(i);
    flagObjActif = true;
    oldPosX = fx;
    oldPosY = fy;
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
    std::cout << " objActif 3D " << i << std::endl;
}

std::string objectsText(std::size_t n) {
    return std::to_string(n) + (n > 1 ? " objets" : " objet");
}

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
    {Tool::Mv1, moveObject},
    {Tool::Mv2, moveGroup},
    {Tool::Mv3, moveAll},
};

const MoveMode* moveModeOf(Tool tool) {
    for (const MoveTool& m : moveTools)
        if (m.tool == tool) return &m.mode;
    return nullptr;
}

void setMoveMode(MoveMode mode) {
    objMove = mode;
    showStatus(moveModeNames[mode]);
}

void validateTrack() {
    switch (nSelectMixer()) {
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

struct TransportTool {
    Tool tool;
    TransportCommand command;
    sf::Keyboard::Key key;
    const char* said;
};
const TransportTool transportTools[] = {
    {Tool::GoToStart, TransportCommand::Start, sf::Keyboard::Home,
     "Transport : retour au début demandé au DAW (touche Début)"},
    {Tool::Play, TransportCommand::Play, sf::Keyboard::Space,
     "Transport : lecture demandée au DAW (touche Espace)"},
    {Tool::Stop, TransportCommand::Stop, sf::Keyboard::S,
     "Transport : arrêt demandé au DAW (touche S)"},
};

void transport(const TransportTool& t) {
    if (sendTransport(t.command)) showStatus(t.said);
}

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
        std::cout << " newSurface" << std::endl;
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

struct KeyMove {
    sf::Keyboard::Key key;
    double dx, dy, dz;
};
constexpr double keyStep = 0.1;
// In the top view (z across, x downward) each keypad key moves the marker
// towards its place on the keypad.
const KeyMove keyMoves[] = {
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

void shapeIconDraw(sf::RenderTarget& target, const ToolEntry& t) {
    if (t.tool == Tool::Follow) return followIconDraw(target, t.position);
    for (const TransportTool& transport : transportTools)
        if (transport.tool == t.tool) transportIconDraw(target, transport.command, t.position);
}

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

std::optional<std::int32_t> markerAt(View view, float fx, float fy) {
    if (activeObject() && markerHolds(view, objActif, fx, fy)) return objActif;
    for (std::size_t k = tabEntree.size(); k-- > 0;)
        if (markerHolds(view, static_cast<std::int32_t>(k), fx, fy))
            return static_cast<std::int32_t>(k);
    return std::nullopt;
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

void setupMainWindow() {
    for (const Bar& b : bars) {
        b.shape->setSize(b.size);
        b.shape->setPosition(b.position);
        b.shape->setFillColor(panelColour);
    }
    for (const ToolEntry& t : toolBar)
        if (t.sprite) t.sprite->setPosition(t.position);
    for (const ViewImage& v : viewImages)
        v.sprite->setPosition(v.home);
    labelInpBarText.setString("Track : ");
    labelInpBarText.setPosition(464, 5);
    inpBarText.setPosition(inpBarHome);
    for (sf::Text* t : {&labelInpBarText, &inpBarText, &tipText, &statusText})
        styleText(*t, font);
    styleText(trackNumberText, font, sf::Color::White);
    trackNumberText.setCharacterSize(trackNumberSize);
    trackNumberText.setOutlineColor(sf::Color::Black);
    trackNumberText.setOutlineThickness(trackNumberOutline);
    trackNumberText.setStyle(sf::Text::Bold);
    moveModeMark.setSize(moveMarkSize);
    moveModeMark.setFillColor(moveMarkColour);
    selectMixer.setRadius(12);
    selectMixer.setFillColor(sf::Color(255, 255, 255, 0));
    selectMixer.setOutlineColor(sf::Color::White);
    selectMixer.setOutlineThickness(1);
}

void mainContentDraw(sf::RenderTarget& target) {
    mainBackdropDraw(target);
    markersDraw(target);
    activeRingDraw(target);
    trackNumbersDraw(target);
}

void mainBackdropDraw(sf::RenderTarget& target) {
    target.draw(menuBar);
    for (const ToolEntry& t : toolBar)
        if (t.sprite && t.sprite != &spaceNew) target.draw(*t.sprite);
    oscAlarmDraw(target);
    for (const ToolEntry& t : toolBar)
        shapeIconDraw(target, t);
    dawClockDraw(target);
    for (const ToolEntry& t : toolBar) {
        const MoveMode* mode = moveModeOf(t.tool);
        if (!mode || *mode != objMove) continue;
        moveModeMark.setPosition(t.position.x + 1, moveMarkY);
        target.draw(moveModeMark);
    }
    inpBarText.setString(inpBarString);
    if (inpBarTyped) rightAlign(inpBarText, inpBarAnchor, inpBarTypedY);
    target.draw(labelInpBarText);
    target.draw(inpBarText);
    drawInpCurseur(target, TextField::TrackBar);
    verticalBar.setPosition(verticalBarX, toolBarHeight);
    horizontalBar.setPosition(0, horizontalBarY);
    for (const sf::RectangleShape* b :
         {&verticalBar, &horizontalBar, &vBar1, &hBar1, &vBar2, &hBar2})
        target.draw(*b);
    for (const ViewImage& v : viewImages)
        target.draw(*v.sprite);
    target.draw(spaceNew);
}

void appendMarkers(sf::VertexArray& vertices) {
    for (const entree& e : tabEntree) {
        if (e.groupe < 0 || e.groupe >= groupCount) continue; // no image to show
        appendMarker(vertices, e.groupe, objetCoordToPDessus(e.z, e.x), 1);
        appendMarker(vertices, e.groupe, objetCoordToPDroite(e.z, e.y), 1);
        appendMarker(vertices, e.groupe, objetCoordToPArriere(e.x, e.y), 1);
        const MarkerPlace p3 = objetCoordToP3D(e.x, e.y, e.z);
        appendMarker(vertices, e.groupe, p3.position, p3.scale);
    }
}

void markersDraw(sf::RenderTarget& target) {
    if (!markerAtlas.ready) return markersDrawPerSprite(target);
    markerVertices.clear();
    appendMarkers(markerVertices);
    drawMarkers(target, markerVertices);
}

void markersDrawPerSprite(sf::RenderTarget& target) {
    for (const entree& e : tabEntree) {
        if (e.groupe < 0 || e.groupe >= groupCount) continue;
        const sf::Texture& texture = tabTexture[static_cast<size_t>(e.groupe)];
        const auto place = [&](sf::Vector2f at, float scale) {
            marker.setTexture(texture, true);
            marker.setScale(scale, scale);
            marker.setPosition(at);
            target.draw(marker);
        };
        place(objetCoordToPDessus(e.z, e.x), 1);
        place(objetCoordToPDroite(e.z, e.y), 1);
        place(objetCoordToPArriere(e.x, e.y), 1);
        const MarkerPlace p3 = objetCoordToP3D(e.x, e.y, e.z);
        place(p3.position, p3.scale);
    }
}

void activeRingDraw(sf::RenderTarget& target) {
    if (const entree* active = activeObject()) {
        const entree& e = *active;
        for (const sf::Vector2f at : {objetCoordToPDessus(e.z, e.x), objetCoordToPDroite(e.z, e.y),
                                      objetCoordToPArriere(e.x, e.y)}) {
            selectMixer.setPosition(at);
            target.draw(selectMixer);
        }
    }
}

void trackNumbersDraw(sf::RenderTarget& target) {
    if (!flagTrackNumbers) return;
    for (const entree& e : tabEntree) {
        trackNumberText.setString(std::to_string(e.track));
        for (const View v : {View::Dessus, View::Droite, View::Arriere, View::Perspective}) {
            const MarkerPlace p = markerPlace(v, e);
            trackNumberText.setPosition(p.position.x + markerSize * p.scale + trackNumberShift.x,
                                        p.position.y + trackNumberShift.y);
            target.draw(trackNumberText);
        }
    }
}

namespace {

void statusDraw(sf::RenderTarget& target) {
    const float opacity = statusOpacity(std::chrono::steady_clock::now());
    if (opacity <= 0) return;
    const sf::Vector2f room = target.getView().getSize();
    const float width = room.x - 2 * statusMargin;
    const std::size_t lines = wrapText(statusText, currentStatus().text, width, statusLines).size();
    const float top = room.y - statusMargin - statusLineHeight * static_cast<float>(lines);
    drawStatus(target, statusText, {statusMargin, top}, width, statusLines, opacity, true);
}

void tooltipDraw(sf::RenderTarget& target) {
    if (flagObjActif) return; // no tip over a drag
    const auto at = tips.restingAt(TipClock::now());
    if (!at) return;
    drawTooltip(target, tipText, mainTipAt(at->x, at->y), *at);
}

} // namespace

void mainDraw() {
    drawFrame(winPrincipale, backgroundColour, [] {
        mainContentDraw(winPrincipale);
        statusDraw(winPrincipale);
        tooltipDraw(winPrincipale);
    });
    if (sf::Mouse::isButtonPressed(sf::Mouse::Right)) onButtonPressedOutils();
}

bool mainAnimating() {
    const auto now = TipClock::now();
    return sf::Mouse::isButtonPressed(sf::Mouse::Right) || statusFading(now) || tips.waiting(now) ||
           dawFollowMoved() || dawBarChanged() ||
           (inpIndex == TextField::TrackBar && inpCurseurChanging());
}

void dispatchPrincipale(const sf::Event& event) {
    if (controlKeys.swallows(event)) return;
    switch (event.type) {
    case sf::Event::Closed: askBeforeClosing(); break;
    case sf::Event::Resized: onEventResized(event); break;
    case sf::Event::TextEntered: refInput(event); break;
    case sf::Event::KeyPressed: onKeyPressed(event); break;
    case sf::Event::MouseWheelScrolled: mouseWheel(event); break;
    case sf::Event::MouseButtonPressed: onClick(event); break;
    case sf::Event::MouseButtonReleased: onButtonReleased(); break;
    case sf::Event::MouseMoved: onMouseMove(event); break;
    case sf::Event::MouseLeft: tips.hide(); break;
    default: break;
    }
}

void onClick(sf::Event event) {
    printClickTrace(event.mouseButton);
    tips.hide();
    const int x = event.mouseButton.x, y = event.mouseButton.y;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const bool right = event.mouseButton.button == sf::Mouse::Right;
    // Everything from the press to its release is one step.
    endStep();
    beginStep();
    const ToolEntry* tool = hitZone(toolBar, x, y);
    // A press anywhere but on the track field ends its typing.
    if (!tool || tool->tool != Tool::TrackField) endEntryOf(TextField::TrackBar);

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

void onMouseMove(sf::Event event) {
    const int x = event.mouseMove.x, y = event.mouseMove.y;
    std::cout << "Window Dessus mouse x: " << x << std::endl;
    std::cout << "mouse y: " << y << std::endl;
    tips.moved({x, y}, TipClock::now());
    if (!flagObjActif || !activeObject()) return;
    const auto view = dragView(x, y);
    if (!view) return;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    dragStep(*view, fx, fy);
    oldPosX = fx;
    oldPosY = fy;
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

void onKeyPressed(sf::Event event) {
    const sf::Keyboard::Key key = event.key.code;
    std::cout << "event.key.code " << key << std::endl;
    tips.hide();
    if (const auto h = historyKey(event.key)) {
        const bool undo = *h == HistoryKey::Undo;
        const bool restored = undo ? undoScene() : redoScene();
        if (restored && activeObject()) showTrack(objActif);
        if (restored) return showStatus(undo ? "Annulé (Ctrl+Z)" : "Rétabli");
        return showStatus(undo ? "Rien à annuler" : "Rien à rétablir", StatusKind::Refused);
    }
    // While the track field is typed into, the keys that type are its own.
    if (inpIndex == TextField::TrackBar) {
        if (key == sf::Keyboard::Escape) endEntry();
        if (key != sf::Keyboard::Up && key != sf::Keyboard::Down) return;
    }
    if (key == sf::Keyboard::N) return toggleTrackNumbers();
    if (key == sf::Keyboard::F) return toggleFollowing();
    // Ctrl with a letter is a command of its own: S is not stop there.
    for (const TransportTool& t : transportTools)
        if (t.key == key && !event.key.control) return transport(t);
    if (key == sf::Keyboard::C) return oneStep([] { defGrpExpansion(-expansionStep); });
    if (key == sf::Keyboard::E) return oneStep([] { defGrpExpansion(expansionStep); });
    for (const KeyMove& m : keyMoves)
        if (m.key == key) return oneStep([&m] { nudgeActive(m.dx, m.dy, m.dz); });
}

void mouseWheel(sf::Event event) {
    tips.hide();
    const sf::Event::MouseWheelScrollEvent& w = event.mouseWheelScroll;
    if (w.wheel != sf::Mouse::VerticalWheel) return;
    if (pressView(w.x, w.y) != View::Perspective) return;
    continueRun(RunKind::Wheel, objActif);
    wheelActive(w.delta);
}

void refInput(sf::Event event) {
    if (inpIndex != TextField::TrackBar) return;
    const sf::Uint32 c = event.text.unicode;
    if (isEnter(c)) {
        endEntry();
        return oneStep(validateTrack);
    }
    if (!editName(apptxt, c, true)) return;
    if (apptxt.empty()) apptxt = "0";
    inpBarString = apptxt;
    inpBarTyped = true;
}

void onEventResized(sf::Event event) {
    const unsigned w = event.size.width, hw = event.size.height;
    const float fw = static_cast<float>(w), fh = static_cast<float>(hw);
    winPrincipale.setView(sf::View(sf::FloatRect(0, 0, fw, fh)));
    // A window too small for four views keeps the last usable layout.
    if (layoutDividers(w, hw)) {
        menuBar.setSize({fw, toolBarHeight});
        scaleWidth = fw / static_cast<float>(mainWidth);
        scaleHeight = fh / static_cast<float>(heightRef);
        const int W = static_cast<int>(w), H = static_cast<int>(hw);
        const auto f = [](int v) { return static_cast<float>(v); };
        const int barAndDivider = toolBarHeight + dividerWidth;
        verticalBar.setSize({dividerWidth, fh});
        horizontalBar.setSize({fw, dividerWidth});
        vBar1.setSize({1, fh});
        vBar1.setPosition(f((W - dividerWidth) / 4), toolBarHeight);
        hBar1.setSize({fw, 1});
        hBar1.setPosition(0, f(toolBarHeight + (H - barAndDivider) / 4));
        vBar2.setSize({1, f((H - toolBarHeight) / 2)});
        vBar2.setPosition(f(3 * ((W - dividerWidth) / 4) + dividerWidth), toolBarHeight);
        hBar2.setSize({f(W / 2), 1});
        hBar2.setPosition(0, f(3 * ((H - barAndDivider) / 4) + barAndDivider));
        for (const ViewImage& v : viewImages) {
            v.sprite->setPosition(v.home.x * scaleWidth, v.home.y * scaleHeight);
            v.sprite->setScale(scaleWidth, scaleHeight);
        }
    }
    std::cout << " scaleWidth: " << scaleWidth << " scaleHeight: " << scaleHeight << std::endl;
    std::cout << " e.size.width: " << w << " e.size.height: " << hw << std::endl;
}
