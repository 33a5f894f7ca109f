#pragma once
// The line of a main window that says what the program did (saved where,
// opened, not found, refused...), what otherwise only reaches the terminal.
// One per program.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <chrono>
#include <cstddef>
#include <string>

enum class StatusKind { Done, Refused };

struct Status {
    std::string text; // UTF-8; empty: nothing to show
    StatusKind kind = StatusKind::Done;
    std::chrono::steady_clock::time_point since;
};

// Replaces the line; the time it was said is now.
void showStatus(std::string text, StatusKind kind = StatusKind::Done);
void clearStatus();
const Status& currentStatus();

// A window that lets the line fade: fully there for statusHold, then gone
// over statusFade.
constexpr std::chrono::milliseconds statusHold{4000};
constexpr std::chrono::milliseconds statusFade{1000};
float statusOpacity(std::chrono::steady_clock::time_point now);
// A frame is due: the line was said or cleared, or its fade went a step
// further, since this last answered true. Nothing moves while it holds, and
// a fade takes statusFadeSteps frames: each frame costs a software renderer
// several milliseconds.
constexpr int statusFadeSteps = 10;
bool statusFading(std::chrono::steady_clock::time_point now);

// The line wrapped within a width from topLeft, at most maxLines, its colour
// by kind (readable on the windows' dark background) scaled by opacity; a
// translucent dark box behind it when it lies over pictures.
void drawStatus(sf::RenderTarget& target, sf::Text& style, sf::Vector2f topLeft, float width,
                std::size_t maxLines, float opacity = 1, bool backing = false);
