#pragma once
// The editor's one loop: the editor window's events, the 3D window's, then the frames.

// One pass: events of both windows, then the frames that are needed.
void quenlayPass();
int quenlayMain(int argc, const char* const* argv);
