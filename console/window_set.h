#pragma once
// Opening and closing the console's windows. Handlers go through these two
// functions, so tests can watch them without a display.

#include "common/window_table.h"

#include <array>
#include <cstddef>

enum class ConsoleWindow { Input, InputFile, SelectGrp, Param, View3D, Question, Main };
constexpr std::size_t consoleWindowCount = 7; // one per ConsoleWindow

using ConsoleWindowEntry = WindowTableEntry<ConsoleWindow>;
// The loop's table, in the order events are taken; it lives with the loop,
// which knows every window.
extern const std::array<ConsoleWindowEntry, consoleWindowCount> consoleWindows;

// (Re)creates the window at its initial size and title, fully on the screen
// (the main window exists from start-up: opening it does nothing). Closing
// the main window ends the program.
void openWindow(ConsoleWindow window);
void closeWindow(ConsoleWindow window);

using WindowDoer = WindowSet<ConsoleWindow, consoleWindowCount>::Doer;
WindowDoer setWindowDoer(WindowDoer doer);
