/*
 * Holds the one model that the references in globals.h are bound to.
 */
#include "editor/globals.h"

EditorModel editorModel;

void restoreStartValues() {
    // Assigning in place keeps those references valid; the paths are emptied too.
    editorModel = EditorModel{};
}
