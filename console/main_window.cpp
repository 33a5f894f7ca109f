#include "console/main_window.h"

#include "common/ui.h"
#include "console/drawables.h"
#include "console/globals.h"

namespace {
const sf::Color barColour(203, 213, 217, 255);
const sf::Color background(19, 37, 53, 255);
constexpr unsigned textSize = 13;

struct Bar {
    sf::RectangleShape* shape;
    sf::Vector2f size, position;
};
const Bar bars[] = {
    {&menuBar, {800, 28}, {0, 0}},        {&verticalBar, {10, 838}, {400, 28}},
    {&horizontalBar, {810, 10}, {0, 428}}, {&vBar1, {1, 838}, {200, 28}},
    {&hBar1, {810, 1}, {0, 228}},         {&vBar2, {1, 400}, {610, 28}},
    {&hBar2, {400, 1}, {0, 638}},
};
} // namespace

void setupMainWindow()
{
    for (const Bar& b : bars) {
        b.shape->setSize(b.size);
        b.shape->setPosition(b.position);
        b.shape->setFillColor(barColour);
    }
    labelInpBarText.setString("Track : ");
    labelInpBarText.setPosition(464, 5);
    inpBarText.setPosition(546, 5);
    for (sf::Text* t : {&labelInpBarText, &inpBarText}) {
        t->setFont(font);
        t->setCharacterSize(textSize);
        t->setFillColor(sf::Color::Black);
    }
    selectMixer.setRadius(12);
    selectMixer.setFillColor(sf::Color(255, 255, 255, 0));
    selectMixer.setOutlineColor(sf::Color::White);
    selectMixer.setOutlineThickness(1);
}

void mainDraw()
{
    drawFrame(winPrincipale, background, [] {
        sf::RenderWindow& w = winPrincipale;
        w.draw(menuBar);
        for (const sf::Sprite* s : {&preferences, &openFile, &floppy, &selectGroupe, &trash,
                                    &trash2, &trash3, &mv1, &mv2, &mv3, &expansion,
                                    &contraction, &roty, &rotx, &rotz, &winI3D})
            w.draw(*s);
        inpBarText.setString(inpBarString);
        w.draw(inpBarInput);
        w.draw(labelInpBarText);
        w.draw(inpBarText);
        w.draw(validSp);
        for (const sf::RectangleShape* b :
             {&verticalBar, &horizontalBar, &vBar1, &hBar1, &vBar2, &hBar2})
            w.draw(*b);
        for (const sf::Sprite* s : {&teteDessus, &teteDroite, &teteDos, &pelmora3D, &spaceNew})
            w.draw(*s);
    });
}

void onClick(sf::Event event) { printClickTrace(event.mouseButton); }
