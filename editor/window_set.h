#pragma once
// Opening and closing the editor's windows. Handlers go through these two
// functions, so tests can watch them without a display.

enum class EditorWindow { Create, Question, View3D };

// (Re)creates the window at its initial size and title, fully on screen.
void openWindow(EditorWindow window);
// Closing the editor window ends the program.
void closeWindow(EditorWindow window);

// Replaces what opening and closing do (tests); nullptr restores the real
// windows. Returns the previous replacement.
using WindowDoer = void (*)(EditorWindow window, bool open);
WindowDoer setWindowDoer(WindowDoer doer);
