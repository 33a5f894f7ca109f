/*
 * Sets up and paints the main window, using global drawables that are given their text, place or
 * picture just before they are drawn. setupMainWindow does the work that is needed once and calls
 * layOutMainWindow for the part that depends on the window's size. In a frame, mainContentDraw
 * paints the backdrop, then the markers, the active object's rings and the track numbers, each
 * covering what came before; mainStatusDraw is a separate call. Markers have two paths, one batch
 * through the atlas or one sprite at a time, and both must give the same picture.
 */
#include "console/main_draw.h"

#include "common/status_line.h"
#include "common/ui.h"
#include "console/daw_bar.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/main_controls.h"
#include "console/marker_atlas.h"
#include "console/markers.h"
#include "console/objects.h"
#include "console/osc_alarm.h"
#include "console/text_entry.h"
#include "console/view_mapping.h"

#include <chrono>
#include <iterator>
#include <optional>
#include <string>

namespace {
const sf::Vector2f inpBarHome(546, 5);
constexpr float inpBarAnchor = 551; // right edge + 2 of typed text
constexpr float inpBarTypedY = 4;

// The status line over the foot of the views, on a dark box.
constexpr float statusMargin = 8;
constexpr std::size_t statusLines = 2;
constexpr float statusLineHeight = 15;

// The active move mode's icon is underlined in the bar's two bottom rows.
const sf::Vector2f moveMarkSize(22, 2);
// Rows 26 and 27: the move icons start at row 2 and are 24 high, so they end at row 25, just above
// the mark.
constexpr float moveMarkY = 26;
const sf::Color moveMarkColour(31, 45, 58);

// Track numbers beside the markers: white on a dark outline reads over every
// background (views, bars, markers).
constexpr unsigned trackNumberSize = 12;
constexpr float trackNumberOutline = 2;
const sf::Vector2f trackNumberShift(1, -3); // from the marker's top-right corner

// Every marker of a frame, in list order so that later objects cover earlier
// ones; kept between frames for its capacity.
sf::VertexArray markerVertices(sf::Triangles);
sf::Sprite marker; // each marker in turn, without the atlas

// The bars in the order mainLayout gives their rectangles.
sf::RectangleShape* const bars[] = {&menuBar, &verticalBar, &horizontalBar, &vBar1,
                                    &hBar1,   &vBar2,       &hBar2};

struct ViewImage {
    sf::Sprite* sprite;
    sf::Vector2f home; // at scale 1; scaled with the window
};
const ViewImage viewImages[] = {
    {&teteDessus, {170, 204}},
    {&teteDroite, {588, 204}},
    {&teteDos, {172, 604}},
    {&pelmora3D, {410, 436}},
};

// Called for each tool bar entry, pictures included: a tool that is neither Follow nor a transport
// tool matches nothing here and draws nothing.
void shapeIconDraw(sf::RenderTarget& target, const ToolEntry& t) {
    if (t.tool == Tool::Follow) return followIconDraw(target, t.corner());
    for (const TransportTool& transport : transportTools)
        if (transport.tool == t.tool) transportIconDraw(target, transport.command, t.corner());
}

} // namespace

void setupMainWindow() {
    for (sf::RectangleShape* b : bars)
        b->setFillColor(panelColour);
    layOutMainWindow(mainWidth, mainHeight);
    // Icons are placed once, here and not in layOutMainWindow, because they keep their place when
    // the window is resized.
    for (const ToolEntry& t : toolBar)
        if (t.sprite) t.sprite->setPosition(t.corner());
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
    // Alpha 0 leaves only the outline visible, so the marker inside the ring still shows.
    selectMixer.setFillColor(sf::Color(255, 255, 255, 0));
    selectMixer.setOutlineColor(sf::Color::White);
    selectMixer.setOutlineThickness(1);
}

bool layOutMainWindow(unsigned width, unsigned height) {
    // A window too small for four views keeps the last usable layout.
    const std::optional<MainLayout> l = mainLayout(width, height);
    // Leaves before anything is moved, so dividers, bars and images still agree with one another.
    if (!l) return false;
    placeDividers(*l);
    // Matched to bars by position. A bar added there without a rectangle here would get an empty
    // one and vanish, with no error from the compiler.
    const sf::FloatRect rects[std::size(bars)] = {
        l->menuBar, l->verticalBar, l->horizontalBar, l->vBar1, l->hBar1, l->vBar2, l->hBar2};
    for (std::size_t i = 0; i < std::size(bars); ++i) {
        bars[i]->setSize({rects[i].width, rects[i].height});
        bars[i]->setPosition(rects[i].left, rects[i].top);
    }
    // Place and size grow together: at a scale of 1.5 both ways, a home of (170, 204) becomes
    // (255, 306).
    for (const ViewImage& v : viewImages) {
        v.sprite->setPosition(v.home.x * scaleWidth, v.home.y * scaleHeight);
        v.sprite->setScale(scaleWidth, scaleHeight);
    }
    return true;
}

void mainContentDraw(sf::RenderTarget& target) {
    mainBackdropDraw(target);
    markersDraw(target);
    activeRingDraw(target);
    trackNumbersDraw(target);
}

void mainBackdropDraw(sf::RenderTarget& target) {
    target.draw(menuBar);
    // spaceNew is held back and drawn at the end of this function, on top of the bars and view
    // images.
    for (const ToolEntry& t : toolBar)
        if (t.sprite && t.sprite != &spaceNew) target.draw(*t.sprite);
    oscAlarmDraw(target);
    for (const ToolEntry& t : toolBar)
        shapeIconDraw(target, t);
    dawClockDraw(target);
    for (const ToolEntry& t : toolBar) {
        const MoveMode* mode = moveModeOf(t.tool);
        if (!mode || *mode != objMove) continue;
        // One pixel in from the corner centres the 22 pixel mark under a 24 pixel icon.
        moveModeMark.setPosition(t.corner().x + 1, moveMarkY);
        target.draw(moveModeMark);
    }
    inpBarText.setString(inpBarString);
    // Done after setString, since the width of the new text decides where its left edge falls.
    if (inpBarTyped) rightAlign(inpBarText, inpBarAnchor, inpBarTypedY);
    target.draw(labelInpBarText);
    target.draw(inpBarText);
    drawInpCurseur(target, TextField::TrackBar);
    // Both dividers are placed again on each frame, so a change of verticalBarX or horizontalBarY
    // shows without a new layout.
    verticalBar.setPosition(verticalBarX, toolBarHeight);
    horizontalBar.setPosition(0, horizontalBarY);
    for (const sf::RectangleShape* b :
         {&verticalBar, &horizontalBar, &vBar1, &hBar1, &vBar2, &hBar2})
        target.draw(*b);
    for (const ViewImage& v : viewImages)
        target.draw(*v.sprite);
    target.draw(spaceNew);
}

// Each flat view leaves out one axis: the top view takes z and x, the right view z and y, the back
// view x and y. They draw at scale 1; only the perspective gives a scale of its own.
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
    // Without this, the markers of earlier frames would pile up in the array. SFML's clear keeps
    // the memory, so refilling it seldom allocates.
    markerVertices.clear();
    appendMarkers(markerVertices);
    drawMarkers(target, markerVertices);
}

// Must match appendMarkers in object order, skipped groups, places and scales: a change to one
// belongs in the other too, or the picture would shift when the atlas becomes ready.
void markersDrawPerSprite(sf::RenderTarget& target) {
    for (const entree& e : tabEntree) {
        if (e.groupe < 0 || e.groupe >= groupCount) continue;
        const sf::Texture& texture = tabTexture[static_cast<size_t>(e.groupe)];
        const auto place = [&](sf::Vector2f at, float scale) {
            marker.setTexture(texture, true);
            // Set for each marker because the sprite is shared: the last perspective scale would
            // otherwise carry over to the next object's flat views.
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

// Draws nothing without an active object, and no ring in the perspective, where markers change
// size but the ring's radius is fixed.
void activeRingDraw(sf::RenderTarget& target) {
    if (const entree* active = activeObject()) {
        const entree& e = *active;
        for (const sf::Vector2f at : {objetCoordToPDessus(e.z, e.x), objetCoordToPDroite(e.z, e.y),
                                      objetCoordToPArriere(e.x, e.y)}) {
            // A circle's position is the top-left corner of its box, as a sprite's is, so the
            // marker's own place serves unchanged.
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
            // The shift starts from the scaled right edge, so the number stays close to a small
            // marker: one at x 100 that is 12 wide on screen gets its number at x 113.
            trackNumberText.setPosition(p.position.x + markerSize * p.scale + trackNumberShift.x,
                                        p.position.y + trackNumberShift.y);
            target.draw(trackNumberText);
        }
    }
}

void mainStatusDraw(sf::RenderTarget& target) {
    const float opacity = statusOpacity(std::chrono::steady_clock::now());
    if (opacity <= 0) return;
    const sf::Vector2f room = target.getView().getSize();
    const float width = room.x - 2 * statusMargin;
    // Wrapped here only to count the lines, because the text is anchored at the foot and grows
    // upwards. In a view 600 high, one line starts at 600 - 8 - 15 = 577 and two at 562.
    const std::size_t lines = wrapText(statusText, currentStatus().text, width, statusLines).size();
    const float top = room.y - statusMargin - statusLineHeight * static_cast<float>(lines);
    drawStatus(target, statusText, {statusMargin, top}, width, statusLines, opacity, true);
}
