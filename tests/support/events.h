#pragma once
// Constructed events, as the loop hands them to the handlers.

#include <SFML/Window/Event.hpp>

inline sf::Event press(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    sf::Event e;
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton = {button, x, y};
    return e;
}

inline sf::Event typed(sf::Uint32 c) {
    sf::Event e;
    e.type = sf::Event::TextEntered;
    e.text.unicode = c;
    return e;
}

inline sf::Event keyPressed(sf::Keyboard::Key code) {
    sf::Event e;
    e.type = sf::Event::KeyPressed;
    e.key = {code, false, false, false, false};
    return e;
}
