#pragma once
// The preferences window: DAW choice, host and port.

#include "common/ui.h"

#include <SFML/Window/Event.hpp>

enum class ParamAction { Ardour, Reaper, EditHost, EditPort, Ok, Cancel };

struct ParamZone {
    ClickZone zone;
    ParamAction action;
};

// Tested in order; bounds included.
inline constexpr ParamZone paramZones[] = {
    {{55, 67, 59, 71}, ParamAction::Ardour},      {{55, 67, 85, 99}, ParamAction::Reaper},
    {{295, 379, 93, 111}, ParamAction::EditHost}, {{417, 461, 93, 111}, ParamAction::EditPort},
    {{419, 467, 137, 163}, ParamAction::Ok},      {{359, 413, 137, 163}, ParamAction::Cancel},
};

constexpr unsigned paramWidth = 500;
constexpr unsigned paramHeight = 180;

void openParam(); // (re)creates the window at its initial size
void dispatchParam(const sf::Event& event);
void onClickParam(sf::Event event);
// Host and port take no blanks and no control characters but backspace.
void newParamText(sf::Event event);
void onMouseMoveParam(sf::Event event);
void paramDraw();
void setupParam(); // start-up: marker and texts
