/*
 * Forwards each open and close to one WindowSet over editorWindows, whose doer can be swapped.
 */
#include "editor/window_set.h"

namespace {
WindowSet<EditorWindow, editorWindowCount> windowSet(editorWindows);
} // namespace

void openWindow(EditorWindow window) {
    windowSet.open(window);
}
void closeWindow(EditorWindow window) {
    windowSet.close(window);
}
WindowDoer setWindowDoer(WindowDoer doer) {
    return windowSet.replace(doer);
}
