#include "console/file_window.h"

#include "common/ui.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/text_entry.h"
#include "console/window_set.h"

void openInputFile() {
    winInputFile.create(sf::VideoMode(fileWidth, fileHeight, 32),
                        flagFileMode ? "Save File" : " Load File", sf::Style::Default, settings);
}

void setupFile() {
    styleText(inpTextFile, font);
}

void dispatchInputFile(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: closeWindow(ConsoleWindow::InputFile); break;
    case sf::Event::MouseButtonPressed: onClickInputFile(event); break;
    case sf::Event::TextEntered: newInputTextFile(event); break;
    default: break;
    }
}

void onClickInputFile(sf::Event event) {
    printClickTrace(event.mouseButton);
}

void newInputTextFile(sf::Event) {}

void fileDraw() {
    drawFrame(winInputFile, panelColour, [] {
        inpTextFile.setString(inpTextFileString);
        winInputFile.draw(file);
        winInputFile.draw(fileAnnul);
        winInputFile.draw(fileok);
        winInputFile.draw(inpTextFile);
        drawInpCurseur(winInputFile);
    });
}
