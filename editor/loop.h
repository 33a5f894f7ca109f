#pragma once
// The editor's one loop: the editor window's events, the 3D window's, then the frames.

#include "common/startup.h"

inline const ProgramAbout quenlayAbout{
    "quenlay", "The layout editor: the loudspeakers of a room, saved as a layout, an HTML "
               "table and a FAUST plug-in built for the DAW."};

// One pass: events of both windows, then the frames that are needed.
void quenlayPass();
int quenlayMain(int argc, const char* const* argv);
