#pragma once
// Events as the window system would deliver them, for calling handlers directly.
// A handler takes the part of the event it reads; an event built here passes
// as that part too, so a test reads as the window system's delivery.

#include <SFML/Window/Event.hpp>

struct TestEvent : sf::Event {
    operator const MouseButtonEvent&() const { return mouseButton; }
    operator const MouseMoveEvent&() const { return mouseMove; }
    operator const MouseWheelScrollEvent&() const { return mouseWheelScroll; }
    operator const TextEvent&() const { return text; }
    operator const KeyEvent&() const { return key; }
    operator const SizeEvent&() const { return size; }
};

inline TestEvent press(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    TestEvent e;
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton = {button, x, y};
    return e;
}

inline TestEvent release(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    TestEvent e;
    e.type = sf::Event::MouseButtonReleased;
    e.mouseButton = {button, x, y};
    return e;
}

inline TestEvent moved(int x, int y) {
    TestEvent e;
    e.type = sf::Event::MouseMoved;
    e.mouseMove = {x, y};
    return e;
}

inline TestEvent typed(sf::Uint32 c) {
    TestEvent e;
    e.type = sf::Event::TextEntered;
    e.text.unicode = c;
    return e;
}

inline TestEvent key(sf::Keyboard::Key code) {
    TestEvent e;
    e.type = sf::Event::KeyPressed;
    e.key = {code, false, false, false, false};
    return e;
}

inline TestEvent wheel(float delta, int x, int y,
                       sf::Mouse::Wheel which = sf::Mouse::VerticalWheel) {
    TestEvent e;
    e.type = sf::Event::MouseWheelScrolled;
    e.mouseWheelScroll = {which, delta, x, y};
    return e;
}

inline TestEvent resized(unsigned width, unsigned height) {
    TestEvent e;
    e.type = sf::Event::Resized;
    e.size = {width, height};
    return e;
}
