/*
 * Keeps one program-wide status message and works out, from its age alone, how opaque it is and
 * whether a window needs another frame. Showing or clearing replaces the message together with its
 * start time, so there is no timer to stop. Drawing takes the opacity from its caller and does not
 * look at the clock.
 */
#include "common/status_line.h"

#include "common/ui.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>

namespace {

Status status;

const sf::Color doneColour(255, 255, 255);
const sf::Color refusedColour(255, 130, 120);
const sf::Color backingColour(0, 0, 0, 170);
constexpr float lineHeight = 15;
constexpr float padding = 4;

// Scales the colour's own alpha, so the backing's 170 at opacity 0.5 becomes 85; the clamp keeps
// the cast within a byte.
sf::Color faded(sf::Color c, float opacity) {
    c.a = static_cast<sf::Uint8>(static_cast<float>(c.a) * std::clamp(opacity, 0.0f, 1.0f));
    return c;
}

} // namespace

void showStatus(std::string text, StatusKind kind) {
    // A fresh time makes even a repeated text a new look, so its hold starts over and a frame
    // falls due.
    status = {std::move(text), kind, std::chrono::steady_clock::now()};
}

void clearStatus() {
    status = {};
}

const Status& currentStatus() {
    return status;
}

float statusOpacity(std::chrono::steady_clock::time_point now) {
    if (status.text.empty()) return 0;
    const auto shown = now - status.since;
    if (shown <= statusHold) return 1;
    const auto fading = shown - statusHold;
    if (fading >= statusFade) return 0;
    return 1 - std::chrono::duration<float>(fading) / statusFade;
}

namespace {

// What the line shows at a time: which line, and how far its fade has gone.
struct Look {
    std::chrono::steady_clock::time_point since;
    int step; // 0: held; statusFadeSteps: gone
    bool operator==(const Look& other) const { return since == other.since && step == other.step; }
};

Look lookAt(std::chrono::steady_clock::time_point now) {
    if (status.text.empty()) return {status.since, statusFadeSteps};
    const auto shown = now - status.since;
    if (shown < statusHold) return {status.since, 0};
    const auto fading = shown - statusHold;
    if (fading >= statusFade) return {status.since, statusFadeSteps};
    // The division truncates: 250 ms into the fade is 250 * 10 / 1000, step 2. Step 0 also covers
    // the first 100 ms of the fade.
    return {status.since, static_cast<int>(fading * statusFadeSteps / statusFade)};
}

Look due{{}, statusFadeSteps}; // the look a frame was last asked for

} // namespace

bool statusFading(std::chrono::steady_clock::time_point now) {
    const Look look = lookAt(now);
    if (look == due) return false;
    // Remembered at once, so a look is reported once and the caller that gets true must draw.
    due = look;
    return true;
}

void drawStatus(sf::RenderTarget& target, sf::Text& style, sf::Vector2f topLeft, float width,
                std::size_t maxLines, float opacity, bool backing) {
    if (status.text.empty() || opacity <= 0) return;
    const std::vector<sf::String> lines = wrapText(style, status.text, width, maxLines);
    if (backing) {
        // Measured and drawn first, since the text must lie over the box; two lines give a height
        // of 2 * 15 + 2 * 4 = 38.
        float widest = 0;
        for (const sf::String& line : lines) {
            style.setString(line);
            widest = std::max(widest, style.getLocalBounds().width);
        }
        sf::RectangleShape box(
            {widest + 2 * padding, lineHeight * static_cast<float>(lines.size()) + 2 * padding});
        box.setPosition(topLeft.x - padding, topLeft.y - padding);
        box.setFillColor(faded(backingColour, opacity));
        target.draw(box);
    }
    style.setFillColor(
        faded(status.kind == StatusKind::Refused ? refusedColour : doneColour, opacity));
    float y = topLeft.y;
    for (const sf::String& line : lines) {
        style.setString(line);
        style.setPosition(topLeft.x, y);
        target.draw(style);
        y += lineHeight;
    }
}
