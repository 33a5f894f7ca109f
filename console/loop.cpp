#include "console/loop.h"

#include "common/heap.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "common/window_pass.h"
#include "common/window_place.h"
#include "console/ask_window.h"
#include "console/companion.h"
#include "console/drawables.h"
#include "console/file_window.h"
#include "console/input_window.h"
#include "console/main_window.h"
#include "console/param_window.h"
#include "console/select_grp_window.h"
#include "console/startup.h"
#include "console/text_entry.h"
#include "console/window_3d.h"

namespace {

// Events are taken in this order.
const WindowEntry windows[] = {
    {&winPrincipale, dispatchPrincipale, mainDraw, mainAnimating},
    {&winInput, dispatchInput, inputDraw, inputAnimating},
    {&winInputFile, dispatchInputFile, fileDraw, fileAnimating},
    {&winSelectGrp, dispatchSelectGrp, selectGrpDraw, selectGrpAnimating},
    {&win3D, dispatch3D, draw3D, window3DAnimating},
    {&winParam, dispatchParam, paramDraw, paramAnimating},
    {&winQuestion, dispatchQuestion, questionWindowDraw, questionAnimating},
};
// Frames are drawn in this order: the 3D window last, its vertical
// synchronisation pacing the pass.
constexpr int drawOrder[] = {0, 1, 2, 3, 5, 6, 4};

FramePacer pacer;

} // namespace

void orviloPass() {
    windowPass(windows, drawOrder, pacer);
    reapCompanions();
}

int orviloMain(int argc, const char* const* argv) {
    keepFrameMemory();
    const auto args = parseCommandLine(argc, argv);
    if (!args) return exitUsage;
    winPrincipale.create(sf::VideoMode(mainWidth, mainHeight, 32), "Vue de dessus");
    // Where the library put it, but wholly on the screen.
    placeOnScreen(winPrincipale, winPrincipale.getPosition());
    if (const int status = orviloStart(*args)) return status;
    while (winPrincipale.isOpen())
        orviloPass();
    return 0;
}
