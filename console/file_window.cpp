#include "console/file_window.h"

#include "common/control_keys.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/scene_file.h"
#include "console/text_entry.h"
#include "console/window_set.h"

namespace {
constexpr float nameAnchor = 200; // right edge of the name + 2
constexpr float nameY = 6;
const sf::Vector2f cursorAt(200, 8);
constexpr sf::Uint32 carriageReturn = 13;
constexpr sf::Uint32 lineFeed = 10;

ControlKeys controlKeys; // Ctrl as this window's key events show it

void validateFile() {
    if (flagFileMode)
        saveSpace();
    else
        oneStep(openSpace);
    closeWindow(ConsoleWindow::InputFile);
}
} // namespace

void openInputFile() {
    winInputFile.create(sf::VideoMode(fileWidth, fileHeight, 32),
                        flagFileMode ? "Save File" : " Load File", sf::Style::Default, settings);
}

void setupFile() {
    styleText(inpTextFile, font);
}

void dispatchInputFile(const sf::Event& event) {
    if (controlKeys.swallows(event)) return;
    switch (event.type) {
    case sf::Event::Closed: closeWindow(ConsoleWindow::InputFile); break;
    case sf::Event::MouseButtonPressed: onClickInputFile(event); break;
    case sf::Event::TextEntered: newInputTextFile(event); break;
    case sf::Event::KeyPressed: onKeyPressedInputFile(event); break;
    default: break;
    }
}

void onClickInputFile(sf::Event event) {
    printClickTrace(event.mouseButton);
    const FileZone* hit = hitZone(fileZones, event.mouseButton.x, event.mouseButton.y);
    if (!hit) return;
    switch (hit->action) {
    case FileAction::EditName:
        startEntry(1, cursorAt.x, cursorAt.y);
        inpTextFileString.clear();
        break;
    case FileAction::Cancel: closeWindow(ConsoleWindow::InputFile); break;
    case FileAction::Ok: validateFile(); break;
    }
}

void newInputTextFile(sf::Event event) {
    const sf::Uint32 c = event.text.unicode;
    if (c == carriageReturn || c == lineFeed) return validateFile();
    // A scene name is a file name in HOME/orvilo: a separator would lead elsewhere.
    if (c == '/' || c == '\\') return;
    if (!editName(apptxt, c, true)) return;
    if (inpIndex == 1) inpTextFileString = apptxt;
}

void onKeyPressedInputFile(sf::Event event) {
    if (event.key.code == sf::Keyboard::Escape) closeWindow(ConsoleWindow::InputFile);
}

void fileDraw() {
    drawFrame(winInputFile, panelColour, [] {
        for (const FileZone& z : fileZones)
            z.picture->setPosition(z.at);
        inpTextFile.setString(inpTextFileString);
        rightAlign(inpTextFile, nameAnchor, nameY);
        winInputFile.draw(file);
        winInputFile.draw(fileAnnul);
        winInputFile.draw(fileok);
        winInputFile.draw(inpTextFile);
        drawInpCurseur(winInputFile);
    });
}
