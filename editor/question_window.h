#pragma once
// The editor's question window: asked before closing or opening another
// layout would lose unsaved changes, and before saving over another layout.
// The handlers of the editor window ask through the three requests below.

#include "common/question_window.h"
#include "editor/globals.h"

#include <SFML/Window/Event.hpp>
#include <optional>

// What the editor window's close button, open button, save button and FAUST
// button do: ask first when something would be lost, else act at once.
void requestClose();
void requestOpen();
void requestSave();
void requestPlugin();

// The question waiting for its answer, if any; the editor window takes no
// input meanwhile.
std::optional<Asked> asking();
const Question& askedQuestion();

// Acts on the answer and closes the window.
void answer(Answer a);

// (Re)creates the window, centred over the editor window: the question is about it.
void openQuestion();
void dispatchQuestion(const sf::Event& event);
void onClickQuestion(const sf::Event::MouseButtonEvent& press); // the left button answers
void onKeyPressedQuestion(const sf::Event::KeyEvent& key);
void questionWindowDraw();
