#pragma once
// The main window's controls, in tables: the tool bar's icons, what a press
// in each view does, the keys that move the active object, the move modes and
// the transport's tools. Start-up places the icons from them, the handlers
// try them, the drawing draws them.

#include "common/ui.h"
#include "console/globals.h"
#include "console/object_moves.h"
#include "console/transport.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <string>

enum class Tool {
    Preferences,
    OpenFile,
    Floppy,
    NewInstance,
    Trash,
    Trash2,
    Trash3,
    Mv1,
    Mv2,
    Mv3,
    Expansion,
    Contraction,
    RotY,
    RotX,
    RotZ,
    TrackField,
    Validate,
    SpaceNew,
    View3D,
    TrackNumbers,
    Follow,
    GoToStart,
    Play,
    Stop
};

// A tool bar icon: one rectangle where it is drawn and where a press runs it,
// its picture's place and size (or the box its shapes are drawn in). It does
// not move when the window is resized.
struct ToolEntry {
    ClickZone zone;
    Tool tool;
    sf::Sprite* sprite; // nullptr: drawn with shapes
    bool repeats;       // held with the right button, it runs once per frame
    const char* tip;    // its name, and its key where it has one
    sf::Vector2f corner() const {
        return {static_cast<float>(zone.x0), static_cast<float>(zone.y0)};
    }
};
extern const ToolEntry toolBar[24];

// What a press in each view does, shown when the pointer rests there.
struct ViewTip {
    View view;
    const char* tip;
};
extern const ViewTip viewTips[4];

// The tooltip for a pointer resting at (x, y): a tool's, or a view's with
// the object whose marker lies on top there; empty elsewhere.
std::string mainTipAt(int x, int y);

// The track field's caret while it is typed into.
inline const sf::Vector2f inpBarCaret(550, 8);

// The move mode a tool chooses, or nullptr; and what the status line says of it.
const MoveMode* moveModeOf(Tool tool);
const char* moveModeName(MoveMode mode);

// The DAW's transport, from its icons and its keys.
struct TransportTool {
    Tool tool;
    TransportCommand command;
    sf::Keyboard::Key key;
    const char* said;
};
extern const TransportTool transportTools[3];

// A key that moves the active object by a step on each axis.
struct KeyMove {
    sf::Keyboard::Key key;
    double dx, dy, dz;
};
extern const KeyMove keyMoves[10];
