#pragma once
// Opening and closing the console's windows. Handlers go through these two
// functions, so tests can watch them without a display.

#include "common/window_pass.h"

#include <array>
#include <cstddef>

enum class ConsoleWindow { Input, InputFile, SelectGrp, Param, View3D, Question, Main };
constexpr std::size_t consoleWindowCount = 7; // one per ConsoleWindow

// A window of the loop's table: its part in each pass, and what opening it
// does (nullptr: it exists from start-up).
struct ConsoleWindowEntry {
    ConsoleWindow id;
    WindowEntry pass;
    void (*open)();
};
// The loop's table, in the order events are taken; it lives with the loop,
// which knows every window.
extern const std::array<ConsoleWindowEntry, consoleWindowCount> consoleWindows;

// (Re)creates the window at its initial size and title, fully on the screen
// (the main window exists from start-up: opening it does nothing). Closing
// the main window ends the program.
void openWindow(ConsoleWindow window);
void closeWindow(ConsoleWindow window);

// Replaces what opening and closing do (tests); nullptr restores the real
// windows. Returns the previous replacement.
using WindowDoer = void (*)(ConsoleWindow window, bool open);
WindowDoer setWindowDoer(WindowDoer doer);
