/*
 * Hands window openings, closings and doer changes to one shared set built over the console's
 * window table.
 */
#include "console/window_set.h"

namespace {
WindowSet<ConsoleWindow, consoleWindowCount> windowSet(consoleWindows);
} // namespace

void openWindow(ConsoleWindow window) {
    windowSet.open(window);
}
void closeWindow(ConsoleWindow window) {
    windowSet.close(window);
}
WindowDoer setWindowDoer(WindowDoer doer) {
    return windowSet.replace(doer);
}
