#pragma once
// Tooltips: once the pointer has rested on a zone for a moment, its name (and
// its key, where it has one) shows beside the pointer.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Vector2.hpp>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

constexpr std::chrono::milliseconds tooltipDelay{600};

// Where the pointer rests in one window.
class TooltipTracker {
  public:
    using Clock = std::chrono::steady_clock;
    // Every move starts the wait again (a shown tip goes away).
    void moved(sf::Vector2i at, Clock::time_point now);
    // A press, a key, the pointer leaving the window: no tip until it moves again.
    void hide();
    // The resting point once the delay has passed.
    std::optional<sf::Vector2i> restingAt(Clock::time_point now) const;
    // The delay has passed and no frame has shown the tip yet: the window
    // needs one (none while it waits: nothing shows before the tip).
    bool due(Clock::time_point now) const;
    // A frame of the window was drawn at `now`, with the tip if it rested then.
    void drawn(Clock::time_point now);

  private:
    std::optional<sf::Vector2i> at_;
    Clock::time_point since_;
    bool shown_ = false;
};

// A small box with the UTF-8 text, below and right of the pointer, kept
// inside the target.
void drawTooltip(sf::RenderTarget& target, sf::Text& style, const std::string& text,
                 sf::Vector2i pointer);

// The tip of the first zone of a table (entries with `zone` and `tip`) holding
// the point; empty: none.
template <class Entry, std::size_t N> std::string zoneTip(const Entry (&table)[N], int x, int y) {
    for (const Entry& e : table)
        if (e.zone.contains(x, y)) return e.tip;
    return {};
}
