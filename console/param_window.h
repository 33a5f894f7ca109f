#pragma once
// The preferences window: DAW choice, host and port.

#include "common/ui.h"

#include <SFML/Window/Event.hpp>
#include <string>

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
void onClickParam(const sf::Event::MouseButtonEvent& press);
// Host and port take no control characters but backspace, and only while
// they are the field being edited; Enter ends the editing. A key that would
// put a blank in the host or make the port other than 1 to 65535 is refused
// (the previous value stays) and the window says why.
void newParamText(const sf::Event::TextEvent& text);
// What the window says of the last refused key; empty when it was taken.
const std::string& paramRefusal();
void onMouseMoveParam(const sf::Event::MouseMoveEvent& move);
bool paramAnimating();
std::string paramTipAt(int x, int y);
void paramDraw();
void setupParam(); // start-up: marker and texts
