#pragma once
// The file-name window: the name of a scene to load or save.

#include "common/ui.h"
#include "console/drawables.h"
#include "console/file_request.h"
#include "console/scene_file.h"

#include <SFML/Window/Event.hpp>
#include <string>

enum class FileAction { EditName, Cancel, Ok };

using FileZone = PictureZone<FileAction>;

// Tested in order; bounds included.
inline const FileZone fileZones[] = {
    {{5, 203, 5, 29},
     FileAction::EditName,
     &file,
     {4, 4},
     "Nom de la scène : taper pour le remplacer, Entrée pour valider"},
    {{91, 143, 31, 45}, FileAction::Cancel, &fileAnnul, {90, 31}, "Annuler (Échap)"},
    {{151, 197, 31, 45}, FileAction::Ok, &fileok, {150, 31}, "OK (Entrée)"},
};

constexpr unsigned fileWidth = 208;
constexpr unsigned fileHeight = 58;

// (Re)creates the window at its initial size, beside the main window's tool
// bar; its title follows flagFileMode.
void openInputFile();
void setupFile(); // start-up: text
void dispatchInputFile(const sf::Event& event);
void onClickInputFile(const sf::Event::MouseButtonEvent& press);
// Enter does what OK does; other control characters are not part of a name.
// Typing reaches the name only while it is the field being edited.
void newInputTextFile(const sf::Event::TextEvent& text);
// Escape does what cancel does.
void onKeyPressedInputFile(const sf::Event::KeyEvent& key);
bool fileAnimating();
std::string fileTipAt(int x, int y);
void fileDraw();
