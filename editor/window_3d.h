#pragma once
// The editor's room window (common/room_window.h): its spheres.

#include "common/room_window.h"
#include "common/window_pass.h"
#include "editor/speaker.h"

#include <SFML/Window/Event.hpp>

// (Re)created beside the editor window as far as the screen allows, view
// started; the 3D button goes through openWindow(EditorWindow::View3D).
void open3D();
void openView3D(); // the window set's opening: open3D

void dispatch3D(const sf::Event& event);
void draw3DPicture(); // the frame's picture, inside the pass's frame

// The window as the loop's pass takes it.
inline constexpr WindowEntry view3DEntry{&win3D, dispatch3D, draw3DPicture, roomAnimating,
                                         roomTipAt};

void draw3D(); // one whole frame, as the pass draws it, while the window is open

// Whether the 3D view shows the speaker: all with "All" on, else those of the
// active plane, none without one.
bool speakerShown3D(const nSpeaker& s);
