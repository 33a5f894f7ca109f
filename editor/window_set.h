#pragma once
// Opening and closing the editor's windows. Handlers go through these two
// functions, so tests can watch them without a display.

#include "common/window_table.h"

#include <array>
#include <cstddef>

enum class EditorWindow { Create, Question, View3D };
constexpr std::size_t editorWindowCount = 3; // one per EditorWindow

using EditorWindowEntry = WindowTableEntry<EditorWindow>;
// The loop's table, in the order events are taken; it lives with the loop,
// which knows every window.
extern const std::array<EditorWindowEntry, editorWindowCount> editorWindows;

// (Re)creates the window at its initial size and title, fully on screen.
void openWindow(EditorWindow window);
// Closing the editor window ends the program.
void closeWindow(EditorWindow window);

using WindowDoer = WindowSet<EditorWindow, editorWindowCount>::Doer;
WindowDoer setWindowDoer(WindowDoer doer);
