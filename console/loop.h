#pragma once
// The console's one loop: every window's events, then every open window's frame.

#include "common/startup.h"
#include "console/window_set.h"

#include <SFML/Window/Event.hpp>

inline const ProgramAbout orviloAbout{
    "orvilo", "The object console: sound objects placed in a room, their positions sent to "
              "the DAW's panner plug-ins over OSC."};

// One pass: events of each window in turn, then the frames of the windows
// that need one. Returns while the main window is open; true when it drew.
bool orviloPass();

// One event of a window as the pass hands it over (Ctrl, tooltip, then the
// window's dispatch).
void deliverTo(ConsoleWindow window, const sf::Event& event);

// Entry point behind main(): start-up, then passes until the main window closes.
int orviloMain(int argc, const char* const* argv);
