/*
 * Opens the editor window, runs the start-up and repeats one pass until that window closes. The
 * editorWindows table ties each window to its handlers; the pass uses entries derived from it and
 * deliverTo looks up the same table, so a single delivered event meets the same handlers.
 */
#include "editor/loop.h"

#include "common/heap.h"
#include "common/room_window.h"
#include "common/ui.h"
#include "common/window_open.h"
#include "common/window_pass.h"
#include "editor/create_window.h"
#include "editor/drawables.h"
#include "editor/plugin_build.h"
#include "editor/question_window.h"
#include "editor/startup.h"
#include "editor/window_3d.h"
#include "editor/window_set.h"

#include <array>

namespace {

// Set by quenlayPass and read through createNeedsFrame, which the window table calls without
// arguments.
bool statusChanged = false; // the plug-in build said something since the last pass

bool createNeedsFrame() {
    return statusChanged;
}

} // namespace

// Events and frames in this order.
const std::array<EditorWindowEntry, editorWindowCount> editorWindows{{
    {EditorWindow::Create,
     {&winCreate, dispatchCreate, createDraw, createNeedsFrame, createTip, true},
     nullptr},
    {EditorWindow::View3D, view3DEntry, openView3D},
    {EditorWindow::Question, {&winQuestion, dispatchQuestion, questionWindowDraw}, openQuestion},
}};

namespace {

// The pass takes the same table as the window set.
const std::array<WindowEntry, editorWindowCount> windows = passEntries(editorWindows);
// Indexes into windows. A new window needs its index here: a place left out would be filled with
// 0.
constexpr int drawOrder[editorWindowCount] = {0, 1, 2};

FramePacer pacer;
} // namespace

void quenlayPass() {
    // Polled before the windows, so a build message can get its frame in this same pass; plain
    // assignment also clears the previous pass's flag.
    statusChanged = pollPluginBuild();
    windowPass(windows.data(), drawOrder, windows.size(), pacer, txtTip);
}

void deliverTo(EditorWindow window, const sf::Event& event) {
    deliver(entryOf(editorWindows, window).pass, event);
}

int quenlayMain(int argc, const char* const* argv) {
    keepFrameMemory();
    const auto line = readCommandLine(argc, argv, quenlayAbout);
    // An int here is an exit status, returned before any window opens.
    if (const int* status = std::get_if<int>(&line)) return *status;
    openPlaced(winCreate, {createWidth, createHeight}, "Espace",
               sf::Style::Titlebar | sf::Style::Close, screenCentre({createWidth, createHeight}));
    if (const int status = quenlayStart(std::get<CommandLine>(line))) return status;
    while (winCreate.isOpen())
        quenlayPass();
    return 0;
}
