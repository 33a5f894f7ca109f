#pragma once
// The pass both loops run over their table of windows: every window's events
// in table order, then the frames of the open windows that need one.

#include "common/frame_pacer.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <cstddef>

struct WindowEntry {
    sf::RenderWindow* window;
    void (*dispatch)(const sf::Event&);
    void (*draw)();
    bool (*animating)(); // something on it moves by itself; nullptr: never
};

// A window is drawn when any window had an event, when the slow refresh is
// due, or while it animates; drawOrder lists the table's indices. Sleeps
// through the pacer afterwards. True when a window was drawn.
bool windowPass(const WindowEntry* windows, const int* drawOrder, std::size_t count,
                FramePacer& pacer);

template <std::size_t N>
bool windowPass(const WindowEntry (&windows)[N], const int (&drawOrder)[N], FramePacer& pacer) {
    return windowPass(windows, drawOrder, N, pacer);
}
