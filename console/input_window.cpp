#include "console/input_window.h"

#include "common/ui.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/text_entry.h"

namespace {
const sf::Color background(203, 213, 217, 255);
constexpr unsigned textSize = 13;
} // namespace

void openInput() {
    winInput.create(sf::VideoMode(inputWidth, inputHeight, 32), "Input");
}

void setupInput() {
    labelInput.setString("Track");
    labelInput.setPosition(8, 8);
    labelGroupe.setString("Groupe");
    labelGroupe.setPosition(8, 50);
    for (sf::Text* t : {&labelInput, &inpText, &labelGroupe}) {
        t->setFont(font);
        t->setCharacterSize(textSize);
        t->setFillColor(sf::Color::Black);
    }
}

void inputDraw() {
    drawFrame(winInput, background, [] {
        inpText.setString(inpTextString);
        for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
                 &labelInput, &labelGroupe, &inpInput, &inpGroupe, &inpText})
            winInput.draw(*d);
        drawInpCurseur(winInput);
    });
}
