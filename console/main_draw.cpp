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
#include <string>

namespace {
constexpr unsigned heightRef = 838; // the views' reference height, not the window's 846
const sf::Vector2f inpBarHome(546, 5);
constexpr float inpBarAnchor = 551; // right edge + 2 of typed text
constexpr float inpBarTypedY = 4;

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

// Every marker of a frame, in list order so that later objects cover earlier
// ones; kept between frames for its capacity.
sf::VertexArray markerVertices(sf::Triangles);
sf::Sprite marker; // each marker in turn, without the atlas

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

void shapeIconDraw(sf::RenderTarget& target, const ToolEntry& t) {
    if (t.tool == Tool::Follow) return followIconDraw(target, t.position);
    for (const TransportTool& transport : transportTools)
        if (transport.tool == t.tool) transportIconDraw(target, transport.command, t.position);
}

} // namespace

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

bool layOutMainWindow(unsigned width, unsigned height) {
    const unsigned w = width, hw = height;
    const float fw = static_cast<float>(w), fh = static_cast<float>(hw);
    // A window too small for four views keeps the last usable layout.
    if (!layoutDividers(w, hw)) return false;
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

void mainStatusDraw(sf::RenderTarget& target) {
    const float opacity = statusOpacity(std::chrono::steady_clock::now());
    if (opacity <= 0) return;
    const sf::Vector2f room = target.getView().getSize();
    const float width = room.x - 2 * statusMargin;
    const std::size_t lines = wrapText(statusText, currentStatus().text, width, statusLines).size();
    const float top = room.y - statusMargin - statusLineHeight * static_cast<float>(lines);
    drawStatus(target, statusText, {statusMargin, top}, width, statusLines, opacity, true);
}
