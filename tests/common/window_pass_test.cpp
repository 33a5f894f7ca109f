/*
 * Checks what a window's pass does with events and time: when a resting pointer makes a tip due,
 * which typed characters are passed on, and when a frame is drawn. Events go in through deliver,
 * or come from the window system during windowPass, and the outcome is read from tipPending, the
 * return of windowPass or the window's pixels. The entries' callbacks are plain functions that
 * report through the globals seen, painted and frames, so a test has to settle, set or zero these
 * before it relies on them.
 */
#include "common/window_pass.h"

#include "common/tooltip.h"
#include "common/ui.h"
#include "common/window_open.h"
#include "tests/support/events.h"
#include "tests/support/window_image.h"
#include "testsupport/wait_for.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

std::vector<sf::Event> seen; // what reached the window's dispatch

void record(const sf::Event& event) {
    seen.push_back(event);
}
void nothing() {}
// The same tip at every position, so a test depends on when the pointer rests and not on where.
std::string everywhere(int, int) {
    return "tip";
}

sf::Event only(sf::Event::EventType type) {
    sf::Event e{};
    e.type = type;
    return e;
}

// Events a window starts from: no pointer, no Ctrl.
void settle(const WindowEntry& entry) {
    deliver(entry, only(sf::Event::MouseLeft));
    deliver(entry, only(sf::Event::LostFocus));
    // Cleared last: the two events above go through record as well and would upset the counts.
    seen.clear();
}

TEST(WindowPass, ATipWaitsFromAMoveUntilThePointerActs) {
    sf::RenderWindow window;
    const WindowEntry tips{&window, record, nothing, nullptr, everywhere};
    const WindowEntry none{&window, record, nothing};
    const struct {
        const char* name;
        std::vector<sf::Event> events;
        bool pending;
    } cases[] = {
        {"nothing yet", {}, false},
        {"moved", {moved(5, 5)}, true},
        {"pressed", {moved(5, 5), press(5, 5)}, false},
        {"released", {moved(5, 5), release(5, 5)}, false},
        {"a key", {moved(5, 5), key(sf::Keyboard::A)}, false},
        {"the wheel", {moved(5, 5), wheel(1, 5, 5)}, false},
        {"left the window", {moved(5, 5), only(sf::Event::MouseLeft)}, false},
        {"moved again after a press", {press(5, 5), moved(6, 5)}, true},
        {"typed", {moved(5, 5), typed('a')}, true},
    };
    for (const auto& c : cases) {
        settle(tips);
        for (const sf::Event& e : c.events)
            deliver(tips, e);
        // Taken after the last event, so at rested the pointer has been still for at least
        // tooltipDelay. Taking the delay off again gives the present moment, too soon after the
        // move for a tip.
        const auto rested = std::chrono::steady_clock::now() + tooltipDelay;
        EXPECT_FALSE(tipPending(tips, rested - tooltipDelay)) << c.name << ": nothing shows yet";
        EXPECT_EQ(tipPending(tips, rested), c.pending) << c.name;
        EXPECT_EQ(seen.size(), c.events.size()) << c.name << ": every event reaches the window";
        // Same window and same time as above: the missing tip function is the one difference.
        EXPECT_FALSE(tipPending(none, rested)) << c.name << ": a window without tips never waits";
    }
}

TEST(WindowPass, CharactersTypedWithCtrlHeldNeverReachAWindowThatSwallowsThem) {
    sf::RenderWindow window;
    for (const bool swallows : {true, false}) {
        const WindowEntry entry{&window, record, nothing, nullptr, nullptr, swallows};
        settle(entry);
        sf::Event ctrlZ = key(sf::Keyboard::Z);
        ctrlZ.key.control = true;
        // Ctrl+Z comes as a key press and again as character 26, Z's place in the alphabet.
        // Swallowed, two key presses are left; otherwise the character follows them.
        for (const sf::Event& e :
             {sf::Event(key(sf::Keyboard::LControl)), ctrlZ, sf::Event(typed(26))})
            deliver(entry, e);
        std::vector<sf::Event::EventType> types;
        for (const sf::Event& e : seen)
            types.push_back(e.type);
        std::vector<sf::Event::EventType> expected{sf::Event::KeyPressed, sf::Event::KeyPressed};
        if (!swallows) expected.push_back(sf::Event::TextEntered);
        EXPECT_EQ(types, expected) << swallows;
        // Ctrl let go: typing is text again.
        sf::Event up = key(sf::Keyboard::LControl);
        up.type = sf::Event::KeyReleased;
        deliver(entry, up);
        deliver(entry, typed('a'));
        // seen still holds the events of the first half, so the last one is what counts.
        EXPECT_EQ(seen.back().type, sf::Event::TextEntered);
        deliver(entry, only(sf::Event::LostFocus));
    }
}

constexpr unsigned side = 120;
const sf::Color pictureColour(10, 120, 30);
// Set by the test before its first drawWindow, as paint takes no argument to find the window by.
sf::RenderWindow* painted = nullptr;

// A picture over the whole window: a tip drawn before it would be covered.
void paint() {
    painted->clear(sf::Color::Black);
    sf::RectangleShape all({side, side});
    all.setFillColor(pictureColour);
    painted->draw(all);
}

TEST(WindowPass, ADueTipIsDrawnOverTheFrameBeforeItShows) {
    sf::RenderWindow window(sf::VideoMode(side, side), "pass");
    window.setActive(false);
    painted = &window;
    sf::Text style; // no font: the tip is its box alone
    const WindowEntry entry{&window, record, paint, nullptr, everywhere};
    settle(entry);
    const sf::Vector2i at(20, 20);
    // With the pointer at (20, 20) this is pixel (34, 42), two pixels inside the box's corner and
    // well within the 120 pixel window.
    const sf::Vector2u inBox(at.x + 12 + 2, at.y + 20 + 2); // below and right of the pointer
    const sf::Color tipBox(255, 250, 215);

    deliver(entry, moved(at.x, at.y));
    drawWindow(entry, style);
    EXPECT_EQ(windowImage(window, side, side).getPixel(inBox.x, inBox.y), pictureColour)
        << "not yet due";
    std::this_thread::sleep_for(tooltipDelay);
    drawWindow(entry, style);
    EXPECT_EQ(windowImage(window, side, side).getPixel(inBox.x, inBox.y), tipBox);
    window.close();
}

int frames = 0;
void countFrame() {
    ++frames;
}

TEST(WindowPass, APointerRestingOverATipCostsTheWindowOneFrame) {
    sf::RenderWindow window(sf::VideoMode(side, side), "pass");
    window.setActive(false);
    const WindowEntry entry{&window, record, countFrame, nullptr, everywhere};
    const int order[] = {0};
    sf::Text style;
    FramePacer pacer;
    // Passes run until one finds nothing to draw; the bound of 50 keeps a window that stays busy
    // from hanging the test.
    for (int i = 0; i < 50 && windowPass(&entry, order, 1, pacer, style); ++i) {
    } // the window's own events at its opening
    settle(entry);
    deliver(entry, moved(20, 20));
    std::this_thread::sleep_for(tooltipDelay);
    FramePacer rested; // no slow refresh due for a while
    // The opening passes counted frames too.
    frames = 0;
    EXPECT_TRUE(windowPass(&entry, order, 1, rested, style)) << "the tip is due";
    EXPECT_FALSE(windowPass(&entry, order, 1, rested, style)) << "shown: nothing more to draw";
    EXPECT_EQ(frames, 1);
    window.close();
}

TEST(WindowPass, AWindowLeftOutOfTheSlowRefreshIsDrawnWhenUncovered) {
    sf::RenderWindow placed;
    struct Closer {
        sf::RenderWindow& window;
        // Runs before placed is destroyed, because closer is declared after it.
        ~Closer() { closePlaced(window); }
    } closer{placed};
    const sf::Vector2i at(10, 10); // away from the pointer: no enter or leave to draw it
    openPlaced(placed, {side, side}, "pass", sf::Style::Close, at);
    placed.setActive(false);
    // The last false is what leaves this window out of the slow refresh.
    const WindowEntry entry{&placed, record, countFrame, nullptr, nullptr, false, false};
    const int order[] = {0};
    sf::Text style;
    FramePacer pacer;
    const auto rest = [&] {
        for (int i = 0; i < 50 && windowPass(&entry, order, 1, pacer, style); ++i) {
        }
    };
    rest(); // its opening
    // Long enough for the refresh to fall due, so a false below comes from the entry's setting and
    // not from the pacer's timing.
    std::this_thread::sleep_for(std::chrono::milliseconds(FramePacer::refreshMilliseconds));
    EXPECT_FALSE(windowPass(&entry, order, 1, pacer, style)) << "the refresh leaves it out";

    sf::RenderWindow cover(sf::VideoMode(side, side), "cover", sf::Style::None);
    cover.setPosition(at);
    cover.clear();
    cover.display();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Uses up whatever the covering caused, so that a frame after the close can be put down to the
    // uncovering.
    rest();
    cover.close();
    // Polled, since the news of the uncovering arrives some time after close returns.
    EXPECT_TRUE(waitFor([&] { return windowPass(&entry, order, 1, pacer, style); },
                        std::chrono::seconds(5)))
        << "uncovered: drawn again";
}

} // namespace
