#pragma once
// The input window: the active object's track, group swatch and flag.

#include "common/ui.h"
#include "console/drawables.h"

#include <SFML/Window/Event.hpp>
#include <string>

enum class InputAction { Groupe, EditTrack, Up, Down, Select };

// The arrows lie on the track field's picture.
using InputZone = PictureZone<InputAction>;

// Tested in order; bounds included.
inline const InputZone inputZones[] = {
    {{91, 113, 49, 71},
     InputAction::Groupe,
     &inpGroupe,
     {88, 46},
     "Groupe de l'objet : choisir sa couleur"},
    {{77, 123, 9, 27},
     InputAction::EditTrack,
     &inpInput,
     {74, 6},
     "Piste de l'objet : cliquer, taper un numéro, Entrée pour finir"},
    {{127, 137, 11, 19}, InputAction::Up, nullptr, {}, "Piste suivante (jusqu'à 64)"},
    {{127, 137, 21, 29}, InputAction::Down, nullptr, {}, "Piste précédente (jusqu'à 0)"},
    {{76, 89, 73, 85}, InputAction::Select, &inpSelect, {74, 69}, "Sélection de l'objet"},
};

constexpr unsigned inputWidth = 150;
constexpr unsigned inputHeight = 94;
constexpr int trackMax = 64; // the arrows keep the track within 0 to 64

// (Re)creates the window at its initial size, beside the pointer that opened it.
void openInput();
void setupInput(); // start-up: texts
void dispatchInput(const sf::Event& event);
void onClickInput(const sf::Event::MouseButtonEvent& press);
// Typing reaches the track only while the track field is being edited, for
// the object it was started on; Enter ends it.
void newInputText(const sf::Event::TextEvent& text);
bool inputAnimating();
std::string inputTipAt(int x, int y);
void inputDraw();

// What the track field shows: the active object's track, nothing while a
// just started entry waits for its first key or when no object is active.
std::string inputNumberText();
