#include "console/loop.h"

#include "common/frame_pacer.h"
#include "common/ui.h"
#include "common/view3d.h"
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

#include <iterator>

namespace {

struct WindowEntry {
    sf::RenderWindow* window;
    void (*dispatch)(const sf::Event&);
    void (*draw)();
    bool (*animating)(); // something on it moves by itself; nullptr: never
};

// Events are taken in this order.
const WindowEntry windows[] = {
    {&winPrincipale, dispatchPrincipale, mainDraw, mainAnimating},
    {&winInput, dispatchInput, inputDraw, inpCurseurChanging},
    {&winInputFile, dispatchInputFile, fileDraw, inpCurseurChanging},
    {&winSelectGrp, dispatchSelectGrp, selectGrpDraw, nullptr},
    {&win3D, dispatch3D, draw3D, [] { return true; }},
    {&winParam, dispatchParam, paramDraw, inpCurseurChanging},
};
// Frames are drawn in this order: the 3D window last, its vertical
// synchronisation pacing the pass.
constexpr int drawOrder[] = {0, 1, 2, 3, 5, 4};

FramePacer pacer;

} // namespace

void orviloPass() {
    int events = 0;
    for (const WindowEntry& w : windows)
        events += drain(*w.window, w.dispatch);

    // Asked of every window before any draws: drawing one may settle what
    // another would ask (the shared text cursor).
    const bool refresh = pacer.refreshDue();
    bool need[std::size(windows)];
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        const WindowEntry& w = windows[i];
        need[i] = w.window->isOpen() && (events > 0 || refresh || (w.animating && w.animating()));
    }
    bool drew = false;
    for (int i : drawOrder) {
        if (!need[i]) continue;
        windows[i].draw();
        drew = true;
    }
    pacer.endPass(drew);
    reapCompanions();
}

int orviloMain(int argc, const char* const* argv) {
    const auto args = parseCommandLine(argc, argv);
    if (!args) return exitUsage;
    winPrincipale.create(sf::VideoMode(mainWidth, mainHeight, 32), "Vue de dessus");
    if (const int status = orviloStart(*args)) return status;
    while (winPrincipale.isOpen())
        orviloPass();
    return 0;
}
