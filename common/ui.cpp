#include "common/ui.h"

#include <iostream>

void printClickTrace(const sf::Event::MouseButtonEvent& press) {
    if (press.button != sf::Mouse::Left) return;
    std::cout << " Palette the left button was pressed" << std::endl;
    std::cout << "mouse x: " << press.x << std::endl;
    std::cout << "mouse y: " << press.y << std::endl;
}

void styleText(sf::Text& text, const sf::Font& font, sf::Color colour) {
    text.setFont(font);
    text.setCharacterSize(textSize);
    text.setFillColor(colour);
}

sf::ContextSettings contextSettings3D() {
    return sf::ContextSettings(32, 8, 4, 1, 1);
}
