/*
 * Builds the two questions, turns clicks and keys into answers, and draws the window's content. An
 * empty label withdraws an answer, and hit testing, the Return key and drawing all respect that.
 * The label array, the zones and the Answer values share one order, so an index into one serves
 * for the others.
 */
#include "common/question_window.h"

#include <SFML/Graphics/RectangleShape.hpp>

namespace {

// Three lines of 16 from 12 end at 60, above the buttons, which start at 72.
constexpr float textLeft = 14, textTop = 12, lineHeight = 16;
constexpr std::size_t textLines = 3;
const sf::Color buttonColour(203, 213, 217);
const sf::Color textColour(255, 255, 255);

bool offered(const Question& q, Answer a) {
    return !q.labels[static_cast<std::size_t>(a)].empty();
}

} // namespace

const ClickZone answerZones[3] = {
    {14, 150, 72, 98},  // Save
    {158, 294, 72, 98}, // Discard
    {302, 426, 72, 98}, // Cancel
};

Question unsavedQuestion(const std::string& text) {
    return {text, {"Enregistrer", "Ne pas enregistrer", "Annuler"}};
}

Question overwriteQuestion(const std::string& text) {
    // Discard's empty label leaves a gap between the two buttons; the others keep their places.
    return {text, {"Écraser", "", "Annuler"}};
}

std::optional<Answer> answerAt(const Question& q, int x, int y) {
    for (std::size_t i = 0; i < 3; ++i) {
        const auto a = static_cast<Answer>(i);
        if (offered(q, a) && answerZones[i].contains(x, y)) return a;
    }
    return std::nullopt;
}

std::optional<Answer> answerForKey(const Question& q, sf::Keyboard::Key key) {
    // Escape cancels without looking at the labels.
    if (key == sf::Keyboard::Escape) return Answer::Cancel;
    if (key != sf::Keyboard::Return) return std::nullopt;
    for (const Answer a : {Answer::Save, Answer::Discard, Answer::Cancel})
        if (offered(q, a)) return a;
    return std::nullopt;
}

// Changes the caller's text object: its string, position and fill colour are left as the last
// drawing set them.
void questionDraw(sf::RenderTarget& target, sf::Text& style, const Question& q) {
    style.setFillColor(textColour);
    float y = textTop;
    for (const sf::String& line :
         wrapText(style, q.text, static_cast<float>(questionWidth) - 2 * textLeft, textLines)) {
        style.setString(line);
        style.setPosition(textLeft, y);
        target.draw(style);
        y += lineHeight;
    }
    style.setFillColor(sf::Color::Black);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& label = q.labels[i];
        if (label.empty()) continue;
        const ClickZone& z = answerZones[i];
        sf::RectangleShape button(
            {static_cast<float>(z.x1 - z.x0), static_cast<float>(z.y1 - z.y0)});
        button.setPosition(static_cast<float>(z.x0), static_cast<float>(z.y0));
        button.setFillColor(buttonColour);
        target.draw(button);
        style.setString(sf::String::fromUtf8(label.begin(), label.end()));
        const sf::FloatRect b = style.getLocalBounds();
        // Centres the label by its visible bounds, whose left and top offsets must be taken off.
        // In Save's zone, centred on 82, a label 60 wide with a left offset of 1 is placed at 82 -
        // 30 - 1 = 51.
        style.setPosition(static_cast<float>(z.x0 + z.x1) / 2 - b.width / 2 - b.left,
                          static_cast<float>(z.y0 + z.y1) / 2 - b.height / 2 - b.top);
        target.draw(style);
    }
}
