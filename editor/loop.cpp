#include "editor/loop.h"

#include "common/frame_pacer.h"
#include "common/ui.h"
#include "common/view3d.h"
#include "editor/create_window.h"
#include "editor/drawables.h"
#include "editor/startup.h"
#include "editor/window_3d.h"

#include <iterator>

namespace {

struct WindowEntry {
    sf::RenderWindow* window;
    void (*dispatch)(const sf::Event&);
    void (*draw)();
    bool (*animating)(); // something on it moves by itself
};

// Events and frames in this order.
const WindowEntry windows[] = {
    {&winCreate, dispatchCreate, createDraw, createAnimating},
    {&win3D, dispatch3D, draw3D, [] { return true; }},
};

FramePacer pacer;

} // namespace

void quenlayPass() {
    int events = 0;
    for (const WindowEntry& w : windows)
        events += drain(*w.window, w.dispatch);
    const bool refresh = pacer.refreshDue();
    bool need[std::size(windows)];
    for (std::size_t i = 0; i < std::size(windows); ++i)
        need[i] = windows[i].window->isOpen() && (events > 0 || refresh || windows[i].animating());
    bool drew = false;
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        if (!need[i]) continue;
        windows[i].draw();
        drew = true;
    }
    pacer.endPass(drew);
}

int quenlayMain(int argc, const char* const* argv) {
    const auto args = parseCommandLine(argc, argv);
    if (!args) return exitUsage;
    winCreate.create(sf::VideoMode(createWidth, createHeight, 32), "Espace",
                     sf::Style::Titlebar | sf::Style::Close);
    if (const int status = quenlayStart(*args)) return status;
    while (winCreate.isOpen())
        quenlayPass();
    return 0;
}
