#include "console/main_window.h"

#include "common/ui.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/view_mapping.h"
#include "console/window_3d.h"

namespace {
constexpr float dividerTop = 28; // the vertical divider starts under the tool bar

// One marker per view, given each object's group texture in turn: the object
// record holds no sprites.
sf::Sprite markerDessus, markerDroite, markerArriere, marker3D;

struct Bar {
    sf::RectangleShape* shape;
    sf::Vector2f size, position;
};
const Bar bars[] = {
    {&menuBar, {800, 28}, {0, 0}},         {&verticalBar, {10, 838}, {400, 28}},
    {&horizontalBar, {810, 10}, {0, 428}}, {&vBar1, {1, 838}, {200, 28}},
    {&hBar1, {810, 1}, {0, 228}},          {&vBar2, {1, 400}, {610, 28}},
    {&hBar2, {400, 1}, {0, 638}},
};
} // namespace

void setupMainWindow() {
    for (const Bar& b : bars) {
        b.shape->setSize(b.size);
        b.shape->setPosition(b.position);
        b.shape->setFillColor(panelColour);
    }
    labelInpBarText.setString("Track : ");
    labelInpBarText.setPosition(464, 5);
    inpBarText.setPosition(546, 5);
    for (sf::Text* t : {&labelInpBarText, &inpBarText})
        styleText(*t, font);
    selectMixer.setRadius(12);
    selectMixer.setFillColor(sf::Color(255, 255, 255, 0));
    selectMixer.setOutlineColor(sf::Color::White);
    selectMixer.setOutlineThickness(1);
}

void mainContentDraw(sf::RenderTarget& target) {
    target.draw(menuBar);
    for (const sf::Sprite* s :
         {&preferences, &openFile, &floppy, &selectGroupe, &trash, &trash2, &trash3, &mv1, &mv2,
          &mv3, &expansion, &contraction, &roty, &rotx, &rotz, &winI3D})
        target.draw(*s);
    inpBarText.setString(inpBarString);
    target.draw(inpBarInput);
    target.draw(labelInpBarText);
    target.draw(inpBarText);
    target.draw(validSp);
    verticalBar.setPosition(verticalBarX, dividerTop);
    horizontalBar.setPosition(0, horizontalBarY);
    for (const sf::RectangleShape* b :
         {&verticalBar, &horizontalBar, &vBar1, &hBar1, &vBar2, &hBar2})
        target.draw(*b);
    for (const sf::Sprite* s : {&teteDessus, &teteDroite, &teteDos, &pelmora3D, &spaceNew})
        target.draw(*s);

    for (const entree& e : tabEntree) {
        if (e.groupe < 0 || e.groupe >= groupCount) continue; // no texture to show
        const sf::Texture& texture = tabTexture[static_cast<size_t>(e.groupe)];
        const auto place = [&](sf::Sprite& marker, sf::Vector2f position) {
            marker.setTexture(texture, true);
            marker.setPosition(position);
            target.draw(marker);
        };
        place(markerDessus, objetCoordToPDessus(e.z, e.x));
        place(markerDroite, objetCoordToPDroite(e.z, e.y));
        place(markerArriere, objetCoordToPArriere(e.x, e.y));
        const MarkerPlace p3 = objetCoordToP3D(e.x, e.y, e.z);
        marker3D.setScale(p3.scale, p3.scale);
        place(marker3D, p3.position);
    }

    if (objActif >= 0 && static_cast<size_t>(objActif) < tabEntree.size()) {
        const entree& e = tabEntree[static_cast<size_t>(objActif)];
        for (const sf::Vector2f at : {objetCoordToPDessus(e.z, e.x), objetCoordToPDroite(e.z, e.y),
                                      objetCoordToPArriere(e.x, e.y)}) {
            selectMixer.setPosition(at);
            target.draw(selectMixer);
        }
    }
}

void mainDraw() {
    drawFrame(winPrincipale, backgroundColour, [] { mainContentDraw(winPrincipale); });
}

bool mainAnimating() {
    return sf::Mouse::isButtonPressed(sf::Mouse::Right);
}

void dispatchPrincipale(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: winPrincipale.close(); break;
    case sf::Event::MouseButtonPressed: onClick(event); break;
    case sf::Event::MouseButtonReleased: flagObjActif = false; break;
    default: break;
    }
}

void onClick(sf::Event event) {
    printClickTrace(event.mouseButton);
    // 3D icon of the tool bar.
    constexpr ClickZone icon3D{701, 723, 7, 25};
    if (event.mouseButton.button == sf::Mouse::Left &&
        icon3D.contains(event.mouseButton.x, event.mouseButton.y))
        open3D();
}
