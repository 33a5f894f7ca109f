#pragma once
// Moving objects from the main window's views, keys and wheel; every move
// that changes a position is sent, so the DAW holds what the views show.

#include <SFML/System/Vector2.hpp>
#include <SFML/System/Vector3.hpp>
#include <cstdint>
#include <optional>
#include <vector>

enum class View { Dessus, Droite, Arriere, Perspective };

// The view under a press, and under a drag step (the divider strips differ).
std::optional<View> pressView(int x, int y);
std::optional<View> dragView(int x, int y);

// The active object's pair of the view goes to the pointer, then is sent.
void placeActive(View view, float fx, float fy);

// One drag step of the pointer from one point to the next, as objMove says:
// the active object jumps to the point reached, or its group or every object
// moves by the step; each moved object is sent.
void dragStep(View view, sf::Vector2f from, sf::Vector2f to);

// The active object moves by the steps (double precision, then clamped to the
// room) and is sent; nothing without an active object.
void nudgeActive(double dx, double dy, double dz);

// A wheel notch over the perspective view: up for delta 1, down otherwise.
void wheelActive(float delta);

// Whether the drag under way (objMove) moves this object: it is in the hand.
bool inDrag(std::int32_t object);

// Positions of every object, and sending those that differ from them (same list).
std::vector<sf::Vector3f> objectPositions();
void sendMoved(const std::vector<sf::Vector3f>& before);
