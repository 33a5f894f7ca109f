#include "common/window_pass.h"

#include "common/ui.h"

#include <vector>

bool windowPass(const WindowEntry* windows, const int* drawOrder, std::size_t count,
                FramePacer& pacer) {
    int events = 0;
    for (std::size_t i = 0; i < count; ++i)
        events += drain(*windows[i].window, windows[i].dispatch);

    // Asked of every window before any draws: drawing one may settle what
    // another would ask (the shared text cursor).
    const bool refresh = pacer.refreshDue();
    std::vector<bool> need(count);
    for (std::size_t i = 0; i < count; ++i) {
        const WindowEntry& w = windows[i];
        need[i] = w.window->isOpen() && (events > 0 || refresh || (w.animating && w.animating()));
    }
    bool drew = false;
    for (std::size_t k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(drawOrder[k]);
        if (!need[i]) continue;
        windows[i].draw();
        drew = true;
    }
    pacer.endPass(drew);
    return drew;
}
