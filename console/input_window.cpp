#include "console/input_window.h"

#include "common/ui.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/text_entry.h"
#include "console/window_set.h"

void openInput() {
    winInput.create(sf::VideoMode(inputWidth, inputHeight, 32), "Input");
}

void setupInput() {
    labelInput.setString("Track");
    labelInput.setPosition(8, 8);
    labelGroupe.setString("Groupe");
    labelGroupe.setPosition(8, 50);
    for (sf::Text* t : {&labelInput, &inpText, &labelGroupe})
        styleText(*t, font);
}

void dispatchInput(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: closeWindow(ConsoleWindow::Input); break;
    case sf::Event::MouseButtonPressed: onClickInput(event); break;
    case sf::Event::TextEntered: newInputText(event); break;
    default: break;
    }
}

void onClickInput(sf::Event event) {
    printClickTrace(event.mouseButton);
}

void newInputText(sf::Event) {}

void inputDraw() {
    drawFrame(winInput, panelColour, [] {
        inpText.setString(inpTextString);
        for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
                 &labelInput, &labelGroupe, &inpInput, &inpGroupe, &inpText})
            winInput.draw(*d);
        drawInpCurseur(winInput);
    });
}
