#include "console/file_window.h"

#include "common/control_keys.h"
#include "common/status_line.h"
#include "common/tooltip.h"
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
const sf::Vector2f cursorAt(200, 8);
// Below the open and floppy icons of the main window.
const sf::Vector2i besideIcons(40, 60);

ControlKeys controlKeys; // Ctrl as this window's key events show it
TooltipTracker tips;

void validateFile() {
    endEntryOf(TextField::FileName);
    closeWindow(ConsoleWindow::InputFile);
    if (flagFileMode) {
        // Another scene's file is only replaced once the user said so.
        if (savingOverAnotherScene(inpTextFileString))
            return askBeforeOverwriting(inpTextFileString);
        return saveAndContinue();
    }
    oneStep([] { sayScene(false, inpTextFileString, openSpace()); });
}

void cancelFile() {
    endEntryOf(TextField::FileName);
    closeWindow(ConsoleWindow::InputFile);
    forgetAfterSave();
}
} // namespace

void sayScene(bool saving, const std::string& name, const SceneResult& result) {
    const std::string scene = "Scène « " + name + " »";
    switch (result.outcome) {
    case SceneOutcome::Done:
        if (saving)
            return showStatus(scene + " enregistrée dans " + sceneFolder() +
                              madeFoldersText(result.save));
        return showStatus(scene + " ouverte : " + objectsText(result.objects) +
                          (result.skipped ? ", " + std::to_string(result.skipped) +
                                                " ligne(s) illisible(s) ignorée(s)"
                                          : ""));
    case SceneOutcome::NoName:
        return showStatus(saving ? "Aucun nom : la scène n'est pas enregistrée"
                                 : "Aucun nom : aucune scène ouverte",
                          StatusKind::Refused);
    case SceneOutcome::ControlInName:
        return showStatus("Nom refusé (caractère de contrôle) : la scène n'est pas enregistrée",
                          StatusKind::Refused);
    case SceneOutcome::NotWritten:
        return showStatus(scene + " non enregistrée : " + whyNotSaved(result.save, scenePath(name)),
                          StatusKind::Refused);
    case SceneOutcome::NotFound:
        return showStatus(scene + " introuvable dans " + sceneFolder(), StatusKind::Refused);
    case SceneOutcome::NoValidLine:
        return showStatus(scene + " refusée : aucune ligne valide, rien n'est chargé",
                          StatusKind::Refused);
    }
}

void saveAndContinue() {
    const SceneResult result = saveSpace();
    sayScene(true, inpTextFileString, result);
    if (result.outcome == SceneOutcome::Done)
        continueAfterSave();
    else
        forgetAfterSave();
}

void openInputFile() {
    openPlaced(winInputFile, {fileWidth, fileHeight}, flagFileMode ? "Save File" : " Load File",
               sf::Style::Default, winPrincipale.getPosition() + besideIcons, settings);
}

void showFileWindow(bool saving) {
    flagFileMode = saving;
    openWindow(ConsoleWindow::InputFile);
    startEntry(TextField::FileName, cursorAt.x, cursorAt.y);
}

void setupFile() {
    styleText(inpTextFile, font);
}

void dispatchInputFile(const sf::Event& event) {
    if (controlKeys.swallows(event)) return;
    switch (event.type) {
    case sf::Event::Closed: cancelFile(); break;
    case sf::Event::MouseButtonPressed:
        tips.hide();
        onClickInputFile(event);
        break;
    case sf::Event::TextEntered: newInputTextFile(event); break;
    case sf::Event::KeyPressed:
        tips.hide();
        onKeyPressedInputFile(event);
        break;
    case sf::Event::MouseMoved: onMouseMoveInputFile(event); break;
    case sf::Event::MouseLeft: tips.hide(); break;
    default: break;
    }
}

void onClickInputFile(sf::Event event) {
    printClickTrace(event.mouseButton);
    const FileZone* hit = hitZone(fileZones, event.mouseButton.x, event.mouseButton.y);
    if (!hit) return;
    switch (hit->action) {
    case FileAction::EditName:
        startEntry(TextField::FileName, cursorAt.x, cursorAt.y);
        inpTextFileString.clear();
        break;
    case FileAction::Cancel: cancelFile(); break;
    case FileAction::Ok: validateFile(); break;
    }
}

void newInputTextFile(sf::Event event) {
    const sf::Uint32 c = event.text.unicode;
    if (isEnter(c)) return validateFile();
    if (inpIndex != TextField::FileName) return;
    // A scene name is a file name in HOME/orvilo: a separator would lead elsewhere.
    if (c == '/' || c == '\\') return;
    if (!editName(apptxt, c, true)) return;
    inpTextFileString = apptxt;
}

void onKeyPressedInputFile(sf::Event event) {
    if (event.key.code == sf::Keyboard::Escape) cancelFile();
}

void onMouseMoveInputFile(sf::Event event) {
    tips.moved({event.mouseMove.x, event.mouseMove.y}, TooltipTracker::Clock::now());
}

bool fileAnimating() {
    return inpCurseurChanging() || tips.waiting(TooltipTracker::Clock::now());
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
        drawInpCurseur(winInputFile, TextField::FileName);
        if (const auto at = tips.restingAt(TooltipTracker::Clock::now()))
            if (const FileZone* z = hitZone(fileZones, at->x, at->y))
                drawTooltip(winInputFile, tipText, z->tip, *at);
    });
}
