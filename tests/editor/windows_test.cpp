/*
 * Opens and closes the editor's 3D and question windows by name, checking that each name acts on
 * its own window.
 */
#include "common/room_window.h"
#include "common/ui.h"
#include "editor/drawables.h"
#include "editor/globals.h"
#include "editor/history.h"
#include "editor/window_set.h"
#include "tests/support/window_names.h"

#include <gtest/gtest.h>

// Through the loop's table; the editor window is never made again.
TEST(EditorWindowSet, EachNameOpensAndClosesItsOwnWindow) {
    // There is no fixture here, so the shared model and context settings are prepared before any
    // window opens.
    resetEditorModel();
    settings = contextSettings3D();
    const NamedWindow<EditorWindow> cases[] = {{EditorWindow::View3D, win3D},
                                               {EditorWindow::Question, winQuestion}};
    expectEachNameOpensAndClosesItsOwn(cases);
    openWindow(EditorWindow::Create);
    EXPECT_FALSE(winCreate.isOpen());
}
