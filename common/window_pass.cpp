#include "common/window_pass.h"

#include "common/control_keys.h"
#include "common/tooltip.h"
#include "common/ui.h"
#include "common/window_open.h"

#include <map>
#include <vector>

namespace {

// What the pass follows for one window from its events.
struct Pointer {
    TooltipTracker tips;
    ControlKeys keys;
};

// One per window, kept for the window's life (the windows live as long as
// the program).
Pointer& pointerOf(const WindowEntry& entry) {
    static std::map<const sf::RenderWindow*, Pointer> pointers;
    return pointers[entry.window];
}

void followTip(TooltipTracker& tips, const sf::Event& event) {
    switch (event.type) {
    case sf::Event::MouseMoved:
        tips.moved({event.mouseMove.x, event.mouseMove.y}, TooltipTracker::Clock::now());
        break;
    // The user acts: no tip until the pointer moves again.
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased:
    case sf::Event::MouseWheelScrolled:
    case sf::Event::KeyPressed:
    case sf::Event::MouseLeft: tips.hide(); break;
    default: break;
    }
}

} // namespace

void deliver(const WindowEntry& entry, const sf::Event& event) {
    Pointer& p = pointerOf(entry);
    if (entry.swallowsControlKeys && p.keys.swallows(event)) return;
    if (entry.tipAt) followTip(p.tips, event);
    entry.dispatch(event);
}

bool tipPending(const WindowEntry& entry, std::chrono::steady_clock::time_point now) {
    return entry.tipAt && pointerOf(entry).tips.due(now);
}

void drawWindow(const WindowEntry& entry, sf::Text& tipStyle,
                std::chrono::steady_clock::time_point now) {
    sf::RenderWindow& window = *entry.window;
    window.setActive(true);
    window.pushGLStates();
    entry.draw();
    if (entry.tipAt)
        if (const auto at = pointerOf(entry).tips.restingAt(now))
            drawTooltip(window, tipStyle, entry.tipAt(at->x, at->y), *at);
    window.display();
    window.popGLStates();
    window.setActive(false);
}

bool windowPass(const WindowEntry* windows, const int* drawOrder, std::size_t count,
                FramePacer& pacer, sf::Text& tipStyle) {
    int events = 0;
    std::vector<bool> gone(count);
    for (std::size_t i = 0; i < count; ++i) {
        const WindowEntry& w = windows[i];
        // Destroyed by another client: closed as if its user had closed it,
        // and never drawn into again.
        if (noticeDestroyed(*w.window)) {
            sf::Event closed{};
            closed.type = sf::Event::Closed;
            deliver(w, closed);
            ++events;
        }
        gone[i] = destroyedFromOutside(*w.window);
        if (!gone[i]) events += drain(*w.window, [&w](const sf::Event& e) { deliver(w, e); });
    }

    // Asked of every window before any draws: drawing one may settle what
    // another would ask (the shared text cursor).
    const bool refresh = pacer.refreshDue();
    // One time for the whole pass: a tip is drawn by the frame that was due
    // for it, and only then counted as shown.
    const auto now = std::chrono::steady_clock::now();
    std::vector<bool> need(count);
    for (std::size_t i = 0; i < count; ++i) {
        const WindowEntry& w = windows[i];
        const bool exposed = takeExposed(*w.window);
        need[i] = w.window->isOpen() && !gone[i] &&
                  (events > 0 || exposed || (refresh && w.slowRefresh) ||
                   (w.animating && w.animating()) || tipPending(w, now));
    }
    bool drew = false;
    for (std::size_t k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(drawOrder[k]);
        if (!need[i]) continue;
        drawWindow(windows[i], tipStyle, now);
        pointerOf(windows[i]).tips.drawn(now);
        drew = true;
    }
    pacer.endPass(drew);
    return drew;
}
