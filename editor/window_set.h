#pragma once
// Opening and closing the editor's windows. Handlers go through these two
// functions, so tests can watch them without a display.

#include "common/window_pass.h"

#include <array>
#include <cstddef>

enum class EditorWindow { Create, Question, View3D };
constexpr std::size_t editorWindowCount = 3; // one per EditorWindow

// A window of the loop's table: its part in each pass, and what opening it
// does (nullptr: it exists from start-up).
struct EditorWindowEntry {
    EditorWindow id;
    WindowEntry pass;
    void (*open)();
};
// The loop's table, in the order events are taken; it lives with the loop,
// which knows every window.
extern const std::array<EditorWindowEntry, editorWindowCount> editorWindows;

// (Re)creates the window at its initial size and title, fully on screen.
void openWindow(EditorWindow window);
// Closing the editor window ends the program.
void closeWindow(EditorWindow window);

// Replaces what opening and closing do (tests); nullptr restores the real
// windows. Returns the previous replacement.
using WindowDoer = void (*)(EditorWindow window, bool open);
WindowDoer setWindowDoer(WindowDoer doer);
