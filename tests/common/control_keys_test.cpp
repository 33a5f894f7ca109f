/*
 * Runs hand-built SFML events through ControlKeys to see which typed characters survive, and
 * single key events through historyKey to see which mean undo or redo. The typing cases depend on
 * order: whether a character is dropped follows from the key and focus events before it.
 */
#include "common/control_keys.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code, bool control,
                   bool shift = false) {
    sf::Event e;
    e.type = type;
    // The flags go in the order alt, control, shift, system.
    e.key = {code, false, control, shift, false};
    return e;
}
sf::Event down(sf::Keyboard::Key code, bool control = false, bool shift = false) {
    return keyEvent(sf::Event::KeyPressed, code, control, shift);
}
sf::Event up(sf::Keyboard::Key code, bool control = false) {
    return keyEvent(sf::Event::KeyReleased, code, control);
}
sf::Event text(sf::Uint32 c) {
    sf::Event e;
    e.type = sf::Event::TextEntered;
    e.text.unicode = c;
    return e;
}
sf::Event focusLost() {
    sf::Event e;
    e.type = sf::Event::LostFocus;
    return e;
}

// Events in the order the window system delivers them, and which typed
// characters get through. The modifier flags are the state before the key.
struct Case {
    const char* name;
    std::vector<sf::Event> events;
    std::vector<sf::Uint32> passed;
};

TEST(ControlKeys, TypedCharactersWithCtrlHeldAreDropped) {
    using K = sf::Keyboard;
    // Ctrl with a letter types that letter's place in the alphabet, so Z gives 26 and Y gives 25.
    // Backspace (8) and return (13) are control codes too, so the character's value alone cannot
    // decide.
    const Case cases[] = {
        {"plain typing", {down(K::A), text('a'), up(K::A), down(K::B), text('b')}, {'a', 'b'}},
        {"Ctrl+Z", {down(K::LControl), down(K::Z, true), text(26), up(K::Z, true)}, {}},
        {"Ctrl+Y then typing",
         {down(K::RControl), down(K::Y, true), text(25), up(K::RControl, true), down(K::A),
          text('a')},
         {'a'}},
        {"Ctrl press unseen (focus came later)", {down(K::Z, true), text(26)}, {}},
        {"Ctrl release unseen (another window had it)",
         {down(K::LControl), down(K::Z, true), text(26), down(K::A), text('a')},
         {'a'}},
        {"one Ctrl released, the other still held",
         {down(K::LControl), down(K::RControl, true), up(K::LControl, true), text(26)},
         {}},
        {"focus lost", {down(K::LControl), focusLost(), text('a')}, {'a'}},
        {"backspace and return get through", {text(8), text(13)}, {8, 13}},
    };
    for (const Case& c : cases) {
        // A fresh filter for each case, as some end with Ctrl still down.
        ControlKeys keys;
        std::vector<sf::Uint32> passed;
        // swallows() comes first in the condition so that it sees the key and focus events as
        // well; with the type tested first it would get only the characters.
        for (const sf::Event& e : c.events)
            if (!keys.swallows(e) && e.type == sf::Event::TextEntered)
                passed.push_back(e.text.unicode);
        EXPECT_EQ(passed, c.passed) << c.name;
    }
}

TEST(ControlKeys, UndoAndRedoKeys) {
    using K = sf::Keyboard;
    struct KeyCase {
        sf::Event::KeyEvent key;
        std::optional<HistoryKey> want;
    };
    // Modifiers must match as a set: Shift turns Ctrl+Z into redo but leaves Ctrl+Y without
    // meaning, and Alt cancels Ctrl+Z.
    const KeyCase cases[] = {
        {{K::Z, false, true, false, false}, HistoryKey::Undo},
        {{K::Z, false, true, true, false}, HistoryKey::Redo},
        {{K::Y, false, true, false, false}, HistoryKey::Redo},
        {{K::Z, false, false, false, false}, std::nullopt},
        {{K::Y, false, false, false, false}, std::nullopt},
        {{K::Z, true, true, false, false}, std::nullopt},
        {{K::Y, false, true, true, false}, std::nullopt},
        {{K::X, false, true, false, false}, std::nullopt},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(historyKey(c.key), c.want) << c.key.code << " shift " << c.key.shift;
}

} // namespace
