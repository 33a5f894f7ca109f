#include "console/file_window.h"

#include "common/ui.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/text_entry.h"

namespace {
const sf::Color background(203, 213, 217, 255);
constexpr unsigned textSize = 13;
} // namespace

void openInputFile() {
    winInputFile.create(sf::VideoMode(fileWidth, fileHeight, 32),
                        flagFileMode ? "Save File" : " Load File", sf::Style::Default, settings);
}

void openSelectGrp() {
    winSelectGrp.create(sf::VideoMode(selectGrpWidth, selectGrpHeight, 32), "Groupe");
}

void setupFile() {
    inpTextFile.setFont(font);
    inpTextFile.setCharacterSize(textSize);
    inpTextFile.setFillColor(sf::Color::Black);
}

void fileDraw() {
    drawFrame(winInputFile, background, [] {
        inpTextFile.setString(inpTextFileString);
        winInputFile.draw(file);
        winInputFile.draw(fileAnnul);
        winInputFile.draw(fileok);
        winInputFile.draw(inpTextFile);
        drawInpCurseur(winInputFile);
    });
}

void selectGrpDraw() {
    drawFrame(winSelectGrp, background, [] { winSelectGrp.draw(selectGrp); });
}
