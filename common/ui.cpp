#include "common/ui.h"

#include <iostream>

void printClickTrace(const sf::Event::MouseButtonEvent& press) {
    if (press.button != sf::Mouse::Left) return;
    std::cout << " Palette the left button was pressed" << std::endl;
    std::cout << "mouse x: " << press.x << std::endl;
    std::cout << "mouse y: " << press.y << std::endl;
}
