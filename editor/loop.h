#pragma once
// The editor's one loop: the editor window's events, the 3D window's, then the frames.

#include "common/startup.h"
#include "editor/window_set.h"

#include <SFML/Window/Event.hpp>

inline const ProgramAbout quenlayAbout{
    "quenlay", "The layout editor: the loudspeakers of a room, saved as a layout, an HTML "
               "table and a FAUST plug-in built for the DAW."};

// One pass: events of both windows, then the frames that are needed.
void quenlayPass();
// One event of a window as the pass hands it over (Ctrl, tooltip, then the
// window's dispatch).
void deliverTo(EditorWindow window, const sf::Event& event);
int quenlayMain(int argc, const char* const* argv);
