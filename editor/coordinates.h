#pragma once
// Coordinates typed or stepped by the user, and the plane a height joins.

#include <optional>
#include <string>
#include <string_view>

// The axes as the user names them: X is a speaker's y, Y its height z, Z its x.
enum class Axis { X, Y, Z };

// A typed coordinate: a number from -1 to 1, with a point or a comma, blanks
// around it; nothing for anything else.
std::optional<float> typedCoordinate(std::string_view text);

// The plane of that height becomes the active one: the first plane of that
// height, or a new one whose box is where the height cursor would make it.
void activatePlane(float height);

// Sets one coordinate of an existing row; a height (three decimals kept)
// takes the speaker to that plane, which becomes active.
void setCoordinate(int row, Axis axis, float value);
float coordinateOf(int row, Axis axis);

// A coordinate one step up or down from its value, on the grid of steps, within -1..1.
constexpr double coordinateStep = 0.01;
float steppedCoordinate(float value, int direction);

// The nearest plane height above (direction 1) or below (-1) a height.
std::optional<float> adjacentPlane(float height, int direction);

// A coordinate or a height as the editor shows it: three decimals, and no
// sign on a value that rounds to zero.
std::string fixed3(float value);
