/*
 * Sets the text style and 3D context settings that windows share, prints left presses, and wraps
 * text by measuring each growing line with a copy of the caller's style.
 */
#include "common/ui.h"

#include "common/traces.h"

void printClickTrace(const sf::Event::MouseButtonEvent& press) {
    if (press.button != sf::Mouse::Left) return;
    traceLeftPress(press.x, press.y);
}

void styleText(sf::Text& text, const sf::Font& font, sf::Color colour) {
    // The text keeps only a pointer to the font, so the font must outlive it.
    text.setFont(font);
    text.setCharacterSize(textSize);
    text.setFillColor(colour);
}

sf::ContextSettings contextSettings3D() {
    return sf::ContextSettings(32, 8, 4, 1, 1);
}

namespace {

float widthOf(sf::Text probe, const sf::String& line) {
    probe.setString(line);
    return probe.getLocalBounds().width;
}

} // namespace

std::vector<sf::String> wrapText(const sf::Text& style, const std::string& utf8, float width,
                                 std::size_t maxLines) {
    const sf::String all = sf::String::fromUtf8(utf8.begin(), utf8.end());
    std::vector<sf::String> lines;
    sf::String line;
    std::size_t lastBlank = sf::String::InvalidPos; // in line
    for (std::size_t i = 0; i < all.getSize() && lines.size() < maxLines; ++i) {
        const sf::Uint32 c = all[i];
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            lastBlank = sf::String::InvalidPos;
            continue;
        }
        line += c;
        if (c == ' ') lastBlank = line.getSize() - 1;
        // A single character stays even when it is too wide; breaking before it would add an empty
        // line.
        if (widthOf(style, line) <= width || line.getSize() == 1) continue;
        // Too wide: break at the last blank, or before this character.
        sf::String rest;
        if (lastBlank != sf::String::InvalidPos) {
            // "red blue" found too wide at "red bl" gives the line "red" and carries "bl" over;
            // the blank itself is dropped.
            rest = line.substring(lastBlank + 1);
            line = line.substring(0, lastBlank);
        } else {
            rest = line.substring(line.getSize() - 1);
            line = line.substring(0, line.getSize() - 1);
        }
        lines.push_back(line);
        line = rest;
        lastBlank = sf::String::InvalidPos;
    }
    // Once maxLines is reached, the carried rest is dropped.
    if (lines.size() < maxLines && !line.isEmpty()) lines.push_back(line);
    return lines;
}
