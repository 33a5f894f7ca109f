#include "console/loop.h"

#include "common/daw_names.h"
#include "common/heap.h"
#include "common/room_window.h"
#include "common/status_line.h"
#include "common/traces.h"
#include "common/ui.h"
#include "common/window_open.h"
#include "common/window_pass.h"
#include "console/ask_window.h"
#include "console/companion.h"
#include "console/daw_following.h"
#include "console/daw_hand.h"
#include "console/drawables.h"
#include "console/file_window.h"
#include "console/input_window.h"
#include "console/main_window.h"
#include "console/marker_atlas.h"
#include "console/osc.h"
#include "console/param_window.h"
#include "console/preferences_watch.h"
#include "console/select_grp_window.h"
#include "console/startup.h"
#include "console/text_entry.h"
#include "console/window_3d.h"
#include "console/window_set.h"

#include <array>

namespace {

// The 3D view changes only with events and while it animates (turning, the
// DAW moving objects); a frame of it costs a software renderer about three
// of the main window's: twice a second, most of what an idle console spent.
constexpr WindowEntry uncoveredOnly(WindowEntry entry) {
    entry.slowRefresh = false;
    return entry;
}

} // namespace

// Events are taken in this order.
const std::array<ConsoleWindowEntry, consoleWindowCount> consoleWindows{{
    {ConsoleWindow::Main, mainEntry, nullptr},
    {ConsoleWindow::Input,
     {&winInput, dispatchInput, inputDraw, inputAnimating, inputTipAt, true},
     openInput},
    {ConsoleWindow::InputFile,
     {&winInputFile, dispatchInputFile, fileDraw, fileAnimating, fileTipAt, true},
     openInputFile},
    {ConsoleWindow::SelectGrp,
     {&winSelectGrp, dispatchSelectGrp, selectGrpDraw, nullptr, paletteTip},
     openSelectGrp},
    {ConsoleWindow::View3D, uncoveredOnly(view3DEntry), create3DWindow},
    {ConsoleWindow::Param,
     {&winParam, dispatchParam, paramDraw, paramAnimating, paramTipAt, true},
     openParam},
    {ConsoleWindow::Question,
     {&winQuestion, dispatchQuestion, questionWindowDraw, nullptr, questionTipAt},
     openQuestion},
}};

namespace {

// The pass takes the same table as the window set.
const std::array<WindowEntry, consoleWindowCount> windows = passEntries(consoleWindows);

// Frames are drawn in this order: the 3D window last, its vertical
// synchronisation pacing the pass.
constexpr int drawOrder[consoleWindowCount] = {0, 1, 2, 3, 5, 6, 4};

FramePacer pacer;

// Every position sent: the DAW's reports of it are echoes, and the DAW's
// window learns what the hand holds.
void positionSent(std::int32_t track, std::int32_t object, float x, float y, float z) {
    noteSentPosition(track, object, x, y, z);
    noteSentToHand(track, x, y, z);
}

} // namespace

bool orviloPass() {
    takeChangedPreferences(std::chrono::steady_clock::now());
    pollOsc();
    const FollowPass followed =
        pollDawFollowing(prefSuivi, prefServeurW.empty() ? prefServeur : prefServeurW, prefPortW);
    if (!followed.news.empty()) {
        traceDawNews(followed.news);
        showStatus(followed.news);
    }
    pacer.pollOften(prefSuivi && dawMayMoveSoon());
    const bool drew = windowPass(windows.data(), drawOrder, windows.size(), pacer, tipText);
    reapCompanions();
    writeHand(handFilePath(home));
    return drew;
}

void deliverTo(ConsoleWindow window, const sf::Event& event) {
    deliver(entryOf(consoleWindows, window).pass, event);
}

int orviloMain(int argc, const char* const* argv) {
    keepFrameMemory();
    const auto line = readCommandLine(argc, argv, orviloAbout);
    if (const int* status = std::get_if<int>(&line)) return *status;
    // Where the library would put it, but wholly on the screen.
    openPlaced(winPrincipale, {mainWidth, mainHeight}, "Vue de dessus", sf::Style::Default,
               screenCentre({mainWidth, mainHeight}));
    onPositionSent(positionSent);
    if (const int status = orviloStart(std::get<CommandLine>(line))) return status;
    // The atlas's shader takes a large part of the start-up to compile: the
    // first frame draws the markers one by one, the same pixels, and the
    // atlas comes once the window shows.
    bool atlasDue = true;
    while (winPrincipale.isOpen()) {
        if (orviloPass() && atlasDue) {
            buildMarkerAtlas();
            atlasDue = false;
        }
    }
    releaseHand(handFilePath(home));
    return 0;
}
