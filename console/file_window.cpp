/*
 * Runs the window where a scene name is typed, then loads or saves that scene. Events enter
 * through dispatchInputFile, and clicks are matched against fileZones, the table that also places
 * the pictures. Typed characters pass through apptxt into inpTextFileString, which validateFile
 * hands on according to flagFileMode. Both ways out, validateFile and cancelFile, end the text
 * entry and close the window first.
 */
#include "console/file_window.h"

#include "common/status_line.h"
#include "common/tooltip.h"
#include "common/ui.h"
#include "common/window_open.h"
#include "console/ask_window.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/object_count.h"
#include "console/text_entry.h"
#include "console/window_set.h"

namespace {
constexpr float nameAnchor = 200; // right edge of the name + 2
constexpr float nameY = 6;
// Below the open and floppy icons of the main window.
const sf::Vector2i besideIcons(40, 60);

void validateFile() {
    endEntryOf(TextField::FileName);
    closeWindow(ConsoleWindow::InputFile);
    if (flagFileMode) {
        // Another scene's file is only replaced once the user said so.
        if (savingOverAnotherScene(inpTextFileString))
            return askBeforeOverwriting(inpTextFileString);
        return saveAndContinue(inpTextFileString);
    }
    // A load counts as one undo step. openSpace runs first, as an argument, so sayScene receives
    // its result.
    oneStep([] { sayScene(false, inpTextFileString, openSpace(inpTextFileString)); });
}

// The window's close button, the cancel picture and Escape all end here, and nothing is loaded or
// saved.
void cancelFile() {
    endEntryOf(TextField::FileName);
    closeWindow(ConsoleWindow::InputFile);
    forgetAfterSave();
}
} // namespace

void openInputFile() {
    openPlaced(winInputFile, {fileWidth, fileHeight}, flagFileMode ? "Save File" : " Load File",
               sf::Style::Default, winPrincipale.getPosition() + besideIcons, settings);
}

void setupFile() {
    styleText(inpTextFile, font);
}

void dispatchInputFile(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: cancelFile(); break;
    case sf::Event::MouseButtonPressed: onClickInputFile(event.mouseButton); break;
    case sf::Event::TextEntered: newInputTextFile(event.text); break;
    case sf::Event::KeyPressed: onKeyPressedInputFile(event.key); break;
    default: break;
    }
}

void onClickInputFile(const sf::Event::MouseButtonEvent& press) {
    printClickTrace(press);
    const FileZone* hit = hitZone(fileZones, press.x, press.y);
    if (!hit) return;
    switch (hit->action) {
    case FileAction::EditName:
        startEntry(TextField::FileName, fileNameCaret.x, fileNameCaret.y);
        // Clicking the field empties the name at once, whereas showFileWindow leaves it in place.
        inpTextFileString.clear();
        break;
    case FileAction::Cancel: cancelFile(); break;
    case FileAction::Ok: validateFile(); break;
    }
}

void newInputTextFile(const sf::Event::TextEvent& text) {
    const sf::Uint32 c = text.unicode;
    // Tested before the field check, so Enter validates even when the name is not being edited.
    if (isEnter(c)) return validateFile();
    if (inpIndex != TextField::FileName) return;
    // A scene name is a file name in HOME/orvilo: a separator would lead elsewhere.
    if (c == '/' || c == '\\') return;
    // When editName returns false the name stays as it was; otherwise the whole buffer replaces
    // it.
    if (!editName(apptxt, c, true)) return;
    inpTextFileString = apptxt;
}

void onKeyPressedInputFile(const sf::Event::KeyEvent& key) {
    if (key.code == sf::Keyboard::Escape) cancelFile();
}

bool fileAnimating() {
    return inpCurseurChanging();
}

std::string fileTipAt(int x, int y) {
    return zoneTip(fileZones, x, y);
}

void fileDraw() {
    winInputFile.clear(panelColour);
    for (const FileZone& z : fileZones)
        z.picture->setPosition(z.at);
    // The string is set before rightAlign, which would otherwise place the text by its previous
    // width.
    inpTextFile.setString(inpTextFileString);
    rightAlign(inpTextFile, nameAnchor, nameY);
    winInputFile.draw(file);
    winInputFile.draw(fileAnnul);
    winInputFile.draw(fileok);
    winInputFile.draw(inpTextFile);
    drawInpCurseur(winInputFile, TextField::FileName);
}
