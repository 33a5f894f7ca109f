#include "common/window_pass.h"

#include "common/ui.h"
#include "common/window_open.h"

#include <vector>

bool windowPass(const WindowEntry* windows, const int* drawOrder, std::size_t count,
                FramePacer& pacer) {
    int events = 0;
    std::vector<bool> gone(count);
    for (std::size_t i = 0; i < count; ++i) {
        const WindowEntry& w = windows[i];
        // Destroyed by another client: closed as if its user had closed it,
        // and never drawn into again.
        if (noticeDestroyed(*w.window)) {
            sf::Event closed{};
            closed.type = sf::Event::Closed;
            w.dispatch(closed);
            ++events;
        }
        gone[i] = destroyedFromOutside(*w.window);
        if (!gone[i]) events += drain(*w.window, w.dispatch);
    }

    // Asked of every window before any draws: drawing one may settle what
    // another would ask (the shared text cursor).
    const bool refresh = pacer.refreshDue();
    std::vector<bool> need(count);
    for (std::size_t i = 0; i < count; ++i) {
        const WindowEntry& w = windows[i];
        need[i] = w.window->isOpen() && !gone[i] &&
                  (events > 0 || refresh || (w.animating && w.animating()));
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
