#pragma once
// Starting the system's other programs: the editor and one more console.

// Starts INSTALL/quenlay INSTALL HOME in the background.
void newSurface();
// Runs INSTALL/multiOrvilo.sh in the background.
void newInstanceSpace();
