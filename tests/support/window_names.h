#pragma once
// Both window sets: a handler that opens or closes a window by name reaches
// that window and no other.

#include <SFML/Graphics/RenderWindow.hpp>
#include <cstddef>
#include <gtest/gtest.h>

template <class Id> struct NamedWindow {
    Id name;
    sf::RenderWindow& window;
};

template <class Id, std::size_t N>
void expectEachNameOpensAndClosesItsOwn(const NamedWindow<Id> (&cases)[N]) {
    for (const NamedWindow<Id>& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.name));
        openWindow(c.name);
        for (const NamedWindow<Id>& other : cases)
            EXPECT_EQ(other.window.isOpen(), &other.window == &c.window);
        closeWindow(c.name);
        EXPECT_FALSE(c.window.isOpen());
    }
}
