#pragma once
// Small pieces every window of both programs uses.

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <cstddef>

// A fixed pixel rectangle of a window, bounds included.
struct ClickZone {
    int x0, x1, y0, y1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The first entry of a zone table (entries with a `zone` member) holding the
// point, or nullptr.
template <class Entry, std::size_t N> const Entry* hitZone(const Entry (&table)[N], int x, int y) {
    for (const Entry& e : table)
        if (e.zone.contains(x, y)) return &e;
    return nullptr;
}

// The three lines every click handler prints for a left press.
void printClickTrace(const sf::Event::MouseButtonEvent& press);

// One window frame: context current, library states saved, cleared, drawn,
// shown, states restored, context released.
template <class Content>
void drawFrame(sf::RenderWindow& window, sf::Color background, Content&& content) {
    window.setActive(true);
    window.pushGLStates();
    window.clear(background);
    content();
    window.display();
    window.popGLStates();
    window.setActive(false);
}
