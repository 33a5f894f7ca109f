#pragma once
// The main window: its events, handlers and commands. Its controls are in
// console/main_controls.h, its pictures in console/main_draw.h, its markers in
// console/markers.h.

#include "common/window_pass.h"
#include "console/drawables.h"
#include "console/main_controls.h"
#include "console/main_draw.h"
#include "console/markers.h"
#include "console/objects.h"

#include <SFML/Window/Event.hpp>
#include <string>

// The pointer at the last pick or drag step: where the next step starts.
extern sf::Vector2f dragFrom;

void mainPicture(); // the frame's picture: console/main_draw.cpp draws its parts
// The right-button repeat runs per frame; the caret blinks; the status line
// fades; the DAW moved something.
bool mainAnimating();
std::string mainTip(int x, int y); // the pass's tip lookup: none over a drag
void dispatchPrincipale(const sf::Event& event);

// The window as the loop's pass takes it; Ctrl with a letter is a command.
inline constexpr WindowEntry mainEntry{
    &winPrincipale, dispatchPrincipale, mainPicture, mainAnimating, mainTip, true};

void mainDraw(); // one whole frame, as the pass draws it

// The object of the track typed in the track field, chosen or created; the
// field then shows the track as a number.
Selected selectTypedTrack();
// A new object on the track its place in the list numbers, active, its track
// in the field: the one the console starts with.
void createNextObject();

void onClick(const sf::Event::MouseButtonEvent& press);
void onButtonReleased(); // any button: a drag ends
void onMouseMove(const sf::Event::MouseMoveEvent& move);
void onButtonPressedOutils();               // reads the pointer, then:
void onButtonPressedOutilsAt(int x, int y); // the repeat for a pointer position
void onKeyPressed(const sf::Event::KeyEvent& pressed);
void mouseWheel(const sf::Event::MouseWheelScrollEvent& w);
// Typing reaches the track field only while it is the field being edited;
// Enter validates it.
void refInput(const sf::Event::TextEvent& text);
void onEventResized(const sf::Event::SizeEvent& size);
