#pragma once
// Ctrl as a window sees it from its own key events, and the undo keys.
// Typed characters carry no modifiers, so the state is followed from the key
// events that come before them.

#include <SFML/Window/Event.hpp>
#include <optional>

class ControlKeys {
  public:
    // Follows Ctrl from a window's events; other events leave it as it is.
    void note(const sf::Event& event);
    bool held() const { return left_ || right_; }
    // True for a typed character that came with Ctrl held: it is not text.
    bool swallows(const sf::Event& event);

  private:
    bool left_ = false, right_ = false;
};

enum class HistoryKey { Undo, Redo };

// Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo.
std::optional<HistoryKey> historyKey(const sf::Event::KeyEvent& key);
