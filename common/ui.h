#pragma once
// Small pieces every window of both programs uses.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/Event.hpp>
#include <cstddef>
#include <string>
#include <vector>

// ---- Look shared by both programs ----
inline const sf::Color backgroundColour(19, 37, 53, 255); // main windows, preferences
inline const sf::Color panelColour(203, 213, 217, 255);   // bars, small dialogs, table
constexpr unsigned textSize = 13;                         // every text of both programs

// Font, size 13 and fill colour: the style of every text.
void styleText(sf::Text& text, const sf::Font& font, sf::Color colour = sf::Color::Black);

// The context of the 3D window and of the dialogs that share it: depth 32,
// stencil 8, antialiasing 4, OpenGL 1.1.
sf::ContextSettings contextSettings3D();

// A fixed pixel rectangle of a window, bounds included.
struct ClickZone {
    int x0, x1, y0, y1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// A press zone, what it does, the picture it lies on placed at `at` (nullptr:
// another zone's picture), and its tooltip.
template <class Action> struct PictureZone {
    ClickZone zone;
    Action action;
    sf::Sprite* picture;
    sf::Vector2f at;
    const char* tip;
};

// The first entry of a zone table (entries with a `zone` member) holding the
// point, or nullptr.
template <class Entry, std::size_t N> const Entry* hitZone(const Entry (&table)[N], int x, int y) {
    for (const Entry& e : table)
        if (e.zone.contains(x, y)) return &e;
    return nullptr;
}

// Places a text so that its right edge lies `gap` pixels left of anchor.
inline void placeRight(sf::Text& text, float anchor, float y, float gap) {
    text.setPosition(anchor - text.getLocalBounds().width - gap, y);
}

// The lines of a UTF-8 text as the text's font sets them within a width,
// broken between words where it can, at most maxLines (the last one cut).
std::vector<sf::String> wrapText(const sf::Text& style, const std::string& utf8, float width,
                                 std::size_t maxLines);

// The three lines every click handler prints for a left press.
void printClickTrace(const sf::Event::MouseButtonEvent& press);

// Empties a window's event queue into its handler; how many events it took.
template <class Dispatch> int drain(sf::RenderWindow& window, Dispatch&& dispatch) {
    int count = 0;
    sf::Event event;
    while (window.pollEvent(event)) {
        dispatch(event);
        ++count;
    }
    return count;
}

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
