#pragma once
// The file-name window: the name of a scene to load or save.

#include "common/ui.h"
#include "console/drawables.h"

#include <SFML/Window/Event.hpp>

enum class FileAction { EditName, Cancel, Ok };

// A press zone and the picture it lies on, placed at `at`.
struct FileZone {
    ClickZone zone;
    FileAction action;
    sf::Sprite* picture;
    sf::Vector2f at;
};

// Tested in order; bounds included.
inline const FileZone fileZones[] = {
    {{5, 203, 5, 29}, FileAction::EditName, &file, {4, 4}},
    {{91, 143, 31, 45}, FileAction::Cancel, &fileAnnul, {90, 31}},
    {{151, 197, 31, 45}, FileAction::Ok, &fileok, {150, 31}},
};

constexpr unsigned fileWidth = 208;
constexpr unsigned fileHeight = 58;

// (Re)creates the window at its initial size; its title follows flagFileMode.
void openInputFile();
void setupFile(); // start-up: text
void dispatchInputFile(const sf::Event& event);
void onClickInputFile(sf::Event event);
// Enter does what OK does; other control characters are not part of a name.
void newInputTextFile(sf::Event event);
// Escape does what cancel does.
void onKeyPressedInputFile(sf::Event event);
void fileDraw();
