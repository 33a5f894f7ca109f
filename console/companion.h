#pragma once
// Starting the system's other programs: the editor and one more console.
// They run on their own; the console never waits for them.

// Starts INSTALL/quenlay INSTALL HOME in the background; false when it could not start.
bool startEditor();
// Runs INSTALL/multiOrvilo.sh in the background; false when it could not start.
bool newInstanceSpace();

// Collects the programs started here that have ended, without waiting, so
// none is left a zombie. Launches call it; the loop may call it too.
void reapCompanions();
