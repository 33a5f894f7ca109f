#pragma once
// The input window: the active object's track, group swatch and flag.

#include "common/ui.h"
#include "console/drawables.h"

#include <SFML/Window/Event.hpp>

enum class InputAction { Groupe, EditTrack, Up, Down, Select };

// A press zone and the picture it lies on, placed at `at`; the arrows lie on
// the track field's picture (picture nullptr).
struct InputZone {
    ClickZone zone;
    InputAction action;
    sf::Sprite* picture;
    sf::Vector2f at;
};

// Tested in order; bounds included.
inline const InputZone inputZones[] = {
    {{91, 113, 49, 71}, InputAction::Groupe, &inpGroupe, {88, 46}},
    {{77, 123, 9, 27}, InputAction::EditTrack, &inpInput, {74, 6}},
    {{127, 137, 11, 19}, InputAction::Up, nullptr, {}},
    {{127, 137, 21, 29}, InputAction::Down, nullptr, {}},
    {{76, 89, 73, 85}, InputAction::Select, &inpSelect, {74, 69}},
};

constexpr unsigned inputWidth = 150;
constexpr unsigned inputHeight = 94;
constexpr int trackMax = 64; // the arrows keep the track within 0 to 64

void openInput();  // (re)creates the window at its initial size
void setupInput(); // start-up: texts
void dispatchInput(const sf::Event& event);
void onClickInput(sf::Event event);
void newInputText(sf::Event event);
void inputDraw();
