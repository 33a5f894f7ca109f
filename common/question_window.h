#pragma once
// The question both programs ask before unsaved changes would be lost, or a
// file of another scene or layout overwritten, in a small window of its own.
// Each program hosts the window; this holds its picture and its zones.

#include "common/ui.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <array>
#include <optional>
#include <string>

enum class Answer { Save, Discard, Cancel };

struct Question {
    std::string text;                  // UTF-8
    std::array<std::string, 3> labels; // of Save, Discard, Cancel; empty: not offered
};

// Before changes are lost: "Enregistrer", "Ne pas enregistrer", "Annuler".
Question unsavedQuestion(const std::string& text);
// Before a file is overwritten: "Écraser" (Save), "Annuler".
Question overwriteQuestion(const std::string& text);

constexpr unsigned questionWidth = 440;
constexpr unsigned questionHeight = 110;
constexpr const char* questionTitle = "Question";

// Where each answer's button is, in Answer order.
extern const ClickZone answerZones[3];

// A press on an offered button; Return answers the first offered one, Escape cancels.
std::optional<Answer> answerAt(const Question& q, int x, int y);
std::optional<Answer> answerForKey(const Question& q, sf::Keyboard::Key key);

// The text wrapped over the window and the offered buttons under it.
void questionDraw(sf::RenderTarget& target, sf::Text& style, const Question& q);
