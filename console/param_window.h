#pragma once
// The preferences window: DAW choice, host and port.

#include "common/ui.h"

#include <SFML/Window/Event.hpp>

enum class ParamAction { Ardour, Reaper, EditHost, EditPort, Ok, Cancel };

struct ParamZone {
    ClickZone zone;
    ParamAction action;
    const char* tip;
};

// Tested in order; bounds included.
inline constexpr ParamZone paramZones[] = {
    {{55, 67, 59, 71}, ParamAction::Ardour, "Envoyer les positions à Ardour"},
    {{55, 67, 85, 99}, ParamAction::Reaper, "Envoyer les positions à Reaper"},
    {{295, 379, 93, 111}, ParamAction::EditHost, "Hôte du DAW : cliquer puis taper"},
    {{417, 461, 93, 111}, ParamAction::EditPort, "Port OSC du DAW : cliquer puis taper"},
    {{419, 467, 137, 163}, ParamAction::Ok, "Enregistrer les préférences et fermer"},
    {{359, 413, 137, 163}, ParamAction::Cancel, "Fermer sans enregistrer le fichier"},
};

constexpr unsigned paramWidth = 500;
constexpr unsigned paramHeight = 180;

void openParam(); // (re)creates the window at its initial size, below its icon
void dispatchParam(const sf::Event& event);
void onClickParam(sf::Event event);
// Host and port take no blanks and no control characters but backspace, and
// only while they are the field being edited; Enter ends the editing.
void newParamText(sf::Event event);
void onMouseMoveParam(sf::Event event);
bool paramAnimating();
void paramDraw();
void setupParam(); // start-up: marker and texts
