#pragma once
// Opening and closing the console's windows. Handlers go through these two
// functions, so tests can watch them without a display.

enum class ConsoleWindow { Input, InputFile, SelectGrp, Param, View3D, Question, Main };

// (Re)creates the window at its initial size and title, fully on the screen
// (the main window exists from start-up: opening it does nothing). Closing
// the main window ends the program.
void openWindow(ConsoleWindow window);
void closeWindow(ConsoleWindow window);

// Replaces what opening and closing do (tests); nullptr restores the real
// windows. Returns the previous replacement.
using WindowDoer = void (*)(ConsoleWindow window, bool open);
WindowDoer setWindowDoer(WindowDoer doer);
