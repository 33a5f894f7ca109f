#pragma once
// Events as the window system would deliver them, for calling handlers directly.

#include <SFML/Window/Event.hpp>

inline sf::Event press(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    sf::Event e;
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton = {button, x, y};
    return e;
}

inline sf::Event release(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    sf::Event e;
    e.type = sf::Event::MouseButtonReleased;
    e.mouseButton = {button, x, y};
    return e;
}

inline sf::Event moved(int x, int y) {
    sf::Event e;
    e.type = sf::Event::MouseMoved;
    e.mouseMove = {x, y};
    return e;
}

inline sf::Event typed(sf::Uint32 c) {
    sf::Event e;
    e.type = sf::Event::TextEntered;
    e.text.unicode = c;
    return e;
}

inline sf::Event key(sf::Keyboard::Key code) {
    sf::Event e;
    e.type = sf::Event::KeyPressed;
    e.key = {code, false, false, false, false};
    return e;
}

inline sf::Event wheel(float delta, int x, int y,
                       sf::Mouse::Wheel which = sf::Mouse::VerticalWheel) {
    sf::Event e;
    e.type = sf::Event::MouseWheelScrolled;
    e.mouseWheelScroll = {which, delta, x, y};
    return e;
}

inline sf::Event resized(unsigned width, unsigned height) {
    sf::Event e;
    e.type = sf::Event::Resized;
    e.size = {width, height};
    return e;
}
