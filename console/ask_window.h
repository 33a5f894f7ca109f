#pragma once
// The console's question window: asked before unsaved changes would be lost
// (closing the console, opening another scene) and before another scene's
// file is replaced.

#include "common/question_window.h"
#include "console/scene_file.h"

#include <SFML/Window/Event.hpp>
#include <string>

// The main window's close button: closes at once when the scene is saved.
void askBeforeClosing();
// The open icon: the load window at once when the scene is saved.
void askBeforeOpening();
// The save window's OK on the file of another scene.
void askBeforeOverwriting(const std::string& name);

// Saves under `name`, says how it went on the status line, then carries on
// with what waited for the save (closing, opening another scene).
void saveAndContinue(const std::string& name);
// The status line for a save or a load of `name`.
void sayScene(bool saving, const std::string& name, const SceneResult& result);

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
void onClickQuestion(const sf::Event::MouseButtonEvent& press);
void onKeyPressedQuestion(const sf::Event::KeyEvent& key);
// An answer's label and its key where it has one.
std::string questionTipAt(int x, int y);
void questionWindowDraw();
