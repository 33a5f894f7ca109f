/*
 * Tracks Ctrl from key events so that characters typed with it can be kept out of text, and maps
 * key presses to undo or redo.
 */
#include "common/control_keys.h"

void ControlKeys::note(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased: {
        const bool down = event.type == sf::Event::KeyPressed;
        if (event.key.code == sf::Keyboard::LControl) {
            left_ = down;
        } else if (event.key.code == sf::Keyboard::RControl) {
            // Each side has its own flag, so releasing one Ctrl while the other is down leaves
            // held() true.
            right_ = down;
        } else if (!event.key.control) {
            // Any other key says whether Ctrl is down: a release seen by
            // another window cannot leave it stuck.
            left_ = right_ = false;
        } else if (!held()) {
            // Ctrl went down unseen, perhaps before the window had the focus; which side is
            // unknown, so the left flag stands for it.
            left_ = true;
        }
        break;
    }
    case sf::Event::LostFocus: left_ = right_ = false; break;
    default: break;
    }
}

bool ControlKeys::swallows(const sf::Event& event) {
    note(event);
    return event.type == sf::Event::TextEntered && held();
}

std::optional<HistoryKey> historyKey(const sf::Event::KeyEvent& key) {
    if (!key.control || key.alt) return std::nullopt;
    if (key.code == sf::Keyboard::Z) return key.shift ? HistoryKey::Redo : HistoryKey::Undo;
    if (key.code == sf::Keyboard::Y && !key.shift) return HistoryKey::Redo;
    return std::nullopt;
}
