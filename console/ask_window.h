#pragma once
// The console's question window: asked before unsaved changes would be lost
// (closing the console, opening another scene) and before another scene's
// file is replaced.

#include "common/question_window.h"

#include <SFML/Window/Event.hpp>
#include <string>

// The main window's close button: closes at once when the scene is saved.
void askBeforeClosing();
// The open icon: the load window at once when the scene is saved.
void askBeforeOpening();
// The save window's OK on the file of another scene.
void askBeforeOverwriting(const std::string& name);

// What an answer leads to in the file window: saving under inpTextFileString
// and going on, or asking for a name. The loop, which knows every window,
// defines it, so that the question needs no window above it.
struct SceneFileSteps {
    void (*saveAndContinue)();
    void (*showFileWindow)(bool saving);
};
extern const SceneFileSteps sceneFileSteps;

// A save went through: what waited for it (closing, opening) goes on.
void continueAfterSave();
// A save failed or was cancelled: nothing waits for it any more.
void forgetAfterSave();

// The question asked, while the window is up (tests); nullptr otherwise.
const Question* askedQuestion();
// Nothing asked, nothing waiting for a save.
void forgetQuestion();

void openQuestion(); // (re)creates the window, centred over the main window
void dispatchQuestion(const sf::Event& event);
void onClickQuestion(sf::Event event);
void onKeyPressedQuestion(sf::Event event);
bool questionAnimating();
void questionWindowDraw();
