#pragma once
// The pass both loops run over their table of windows: every window's events
// in table order, then the frames of the open windows that need one. What
// every window repeats is the pass's: the pointer's tooltip and Ctrl.

#include "common/frame_pacer.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>
#include <chrono>
#include <cstddef>
#include <string>

struct WindowEntry {
    sf::RenderWindow* window;
    void (*dispatch)(const sf::Event&);
    // The frame's picture, clearing included; the pass makes the context
    // current around it, draws the due tooltip over it and shows it.
    void (*draw)();
    bool (*animating)() = nullptr; // something on it moves by itself; nullptr: never
    // The tooltip at a point of the window, empty where there is none
    // (nor while a drag is under way); nullptr: the window has no tips.
    std::string (*tipAt)(int x, int y) = nullptr;
    // Typed characters with Ctrl held are commands, not text: they never
    // reach the window.
    bool swallowsControlKeys = false;
    // Drawn on the slow refresh, which shows what changed with no event;
    // false for a window whose picture changes only with events and while it
    // animates: redrawn when uncovered only, its frames being dear.
    bool slowRefresh = true;
};

// One event of a window, as the pass hands it over: Ctrl followed (a typed
// character with it held goes no further), the tooltip's wait started or
// ended, then the window's dispatch.
void deliver(const WindowEntry& entry, const sf::Event& event);

// The pointer has rested long enough and no frame has shown its tooltip yet:
// the window needs one at `now`.
bool tipPending(const WindowEntry& entry, std::chrono::steady_clock::time_point now);

// One frame of the window at `now`: its picture, the due tooltip in the style
// of `tipStyle`, shown.
void drawWindow(const WindowEntry& entry, sf::Text& tipStyle,
                std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

// A window is drawn when any window had an event, when it was uncovered,
// when the slow refresh is due, while it animates, or when its tip is due;
// drawOrder lists the table's indices. Sleeps through the pacer afterwards.
// True when a window was drawn.
bool windowPass(const WindowEntry* windows, const int* drawOrder, std::size_t count,
                FramePacer& pacer, sf::Text& tipStyle);
