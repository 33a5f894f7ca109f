#include "editor/window_set.h"

#include <algorithm>

namespace {
WindowDoer replacement = nullptr;

// Every window is in the table.
const EditorWindowEntry& entryOf(EditorWindow window) {
    return *std::find_if(editorWindows.begin(), editorWindows.end(),
                         [window](const EditorWindowEntry& e) { return e.id == window; });
}
} // namespace

void openWindow(EditorWindow window) {
    if (replacement) return replacement(window, true);
    if (const auto open = entryOf(window).open) open();
}

void closeWindow(EditorWindow window) {
    if (replacement) return replacement(window, false);
    entryOf(window).pass.window->close();
}

WindowDoer setWindowDoer(WindowDoer doer) {
    const WindowDoer previous = replacement;
    replacement = doer;
    return previous;
}
