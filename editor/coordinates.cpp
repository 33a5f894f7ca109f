/*
 * Reads, steps and formats coordinates, and keeps the list of planes in line with the speakers'
 * heights. A height set through setCoordinate goes on to activatePlane, which finds or adds its
 * plane and updates planActif and posRightRed together. adjacentPlane picks its answer from the
 * same newPlan list, so stepping by planes lands on listed heights.
 */
#include "editor/coordinates.h"

#include "editor/globals.h"
#include "editor/plan_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t longestNumber = 16;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<float> typedCoordinate(std::string_view text) {
    text = trimmed(text);
    if (text.empty() || text.size() > longestNumber) return std::nullopt;
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    // Sign, digits, one point, digits: nothing else, no exponent, at least one digit.
    std::size_t i = number[0] == '-' || number[0] == '+' ? 1 : 0;
    bool digit = false, point = false;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    const double value = std::strtod(number.c_str(), nullptr);
    // The range is tested in double, before narrowing: 1.00000001 is refused here, though as a
    // float it would be exactly 1.
    if (!(value >= -1 && value <= 1)) return std::nullopt;
    return value == 0 ? 0.0f : static_cast<float>(value);
}

void activatePlane(float height) {
    for (std::size_t j = 0; j < newPlan.size() && j < newBoxPlan.size(); ++j)
        if (newPlan[j] == height) {
            posRightRed = rightRedBesideBox(newBoxPlan[j]);
            planActif = height;
            return;
        }
    const sf::Vector2f cursor = cursorPosition(cursorOffsetFor(height));
    // Both lists grow together, because the search above uses one index for a height and for its
    // box.
    newPlan.push_back(height);
    newBoxPlan.push_back(cursorPlaneBox(cursor));
    posRightRed = rightRedBesideCursor(cursor);
    planActif = height;
}

void setCoordinate(int row, Axis axis, float value) {
    nSpeaker& s = tabSpeaker[static_cast<std::size_t>(row)];
    switch (axis) {
    case Axis::X: s.y = value; break;
    case Axis::Z: s.x = value; break;
    case Axis::Y:
        // The rounded height is stored first and then looked up, so the exact comparison in
        // activatePlane matches speaker and plane.
        s.z = planeHeight(value);
        activatePlane(s.z);
        break;
    }
}

float coordinateOf(int row, Axis axis) {
    const nSpeaker& s = tabSpeaker[static_cast<std::size_t>(row)];
    switch (axis) {
    case Axis::X: return s.y;
    case Axis::Z: return s.x;
    case Axis::Y: break;
    }
    return s.z;
}

float steppedCoordinate(float value, int direction) {
    // Rounding to the grid comes before the step: 0.234 is 23 steps, so one up gives 0.24 and one
    // down 0.22.
    const double steps = std::round(static_cast<double>(value) / coordinateStep) + direction;
    const double stepped = std::clamp(steps * coordinateStep, -1.0, 1.0);
    return stepped == 0 ? 0.0f : static_cast<float>(stepped);
}

std::optional<float> adjacentPlane(float height, int direction) {
    // Stays empty when no plane lies beyond; the strict comparison leaves out planes at the given
    // height itself.
    std::optional<float> best;
    for (const float h : newPlan) {
        const bool beyond = direction > 0 ? h > height : h < height;
        if (beyond && (!best || (direction > 0 ? h < *best : h > *best))) best = h;
    }
    return best;
}

std::string fixed3(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    // A value that rounds to zero is shown as zero, whichever side it lies.
    if (std::string_view(text) == "-0.000") return "0.000";
    return text;
}
