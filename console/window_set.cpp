#include "console/window_set.h"

#include <algorithm>

namespace {
WindowDoer replacement = nullptr;

// Every window is in the table.
const ConsoleWindowEntry& entryOf(ConsoleWindow window) {
    return *std::find_if(consoleWindows.begin(), consoleWindows.end(),
                         [window](const ConsoleWindowEntry& e) { return e.id == window; });
}
} // namespace

void openWindow(ConsoleWindow window) {
    if (replacement) return replacement(window, true);
    if (const auto open = entryOf(window).open) open();
}

void closeWindow(ConsoleWindow window) {
    if (replacement) return replacement(window, false);
    entryOf(window).pass.window->close();
}

WindowDoer setWindowDoer(WindowDoer doer) {
    const WindowDoer previous = replacement;
    replacement = doer;
    return previous;
}
