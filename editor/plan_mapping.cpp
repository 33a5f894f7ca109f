/*
 * Converts between window pixels and room coordinates, which run from -1 to 1 over the plan, and
 * places the height cursor and the plane boxes. Drawing positions and hit tests on the plan both
 * start from planRect, which moves and grows with base3Dy, so they stay in agreement. Pointer
 * input is snapped and clamped on its way in, while the way back to pixels is plain linear. The
 * globals are read here, not changed.
 */
#include "editor/plan_mapping.h"

#include "editor/globals.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float planLeft = 646, planTopOffset = 11, planWidth = 396, planHeightOffset = 385;
constexpr float markerHalf = markerSize / 2; // a marker is centred on its place
// Pixels: grid lines fall between pixels, and a line is drawn on either side.
constexpr float lineMagnet = 1;
constexpr double clampLimit = 0.99;
constexpr double heightDecimals = 1000;

constexpr float cursorX = 530, cursorBottom = 419, cursorRange = 425;
constexpr float cursorBoxGap = 20;

constexpr float loadedBoxX = 550, loadedRightRedX = 615;
constexpr double loadedSpan = 410, loadedTop = 20;
// Far off any screen, yet small enough that the pixel row fits a float.
constexpr double mappedHeightLimit = 1e6;

// Pixels grow downwards: height 1 lands at 20, 0 at 225 and -1 at 430.
float loadedPlaneY(float z) {
    const double h = std::clamp(static_cast<double>(z), -mappedHeightLimit, mappedHeightLimit);
    return static_cast<float>((1 - h) * 0.5 * loadedSpan + loadedTop);
}

// One coordinate of a pointer along an axis of the plan from `start`, over
// `length` pixels, divided by the grid into nblignes steps.
float axisValue(float pixel, float start, float length, bool snap) {
    // Maps start to -1 and start + length to 1; across the plan, pixel 844 is the middle and gives
    // 0.
    const float value = (2 / length) * (pixel - start) - 1;
    if (nblignes < 1) return planClamp(value);
    const double n = nblignes;
    const double line = std::clamp(std::round((static_cast<double>(value) + 1) * n / 2), 0.0, n);
    const double linePixel = start + line * length / n;
    // The result comes from the line number, not the pixel, so pointers caught by one line all get
    // the same coordinate.
    if (snap || std::abs(static_cast<double>(pixel) - linePixel) <= lineMagnet)
        return static_cast<float>((2 * line - n) / n);
    return planClamp(value);
}

} // namespace

PlanRect planRect() {
    return {planLeft, planTopOffset + base3Dy, planWidth, planHeightOffset + base3Dy};
}

bool inPlanArea(int x, int y) {
    const PlanRect p = planRect();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The extra half marker lets a marker centred on the edge be reached by its outer half.
    return p.left - markerHalf < fx && fx < p.left + p.width + markerHalf &&
           p.top - markerHalf < fy && fy < p.top + p.height + markerHalf;
}

float planClamp(float value) {
    // 0.995 becomes 1 and 0.98 stays, so the walls can be reached without hitting their exact
    // pixel.
    if (static_cast<double>(value) > clampLimit) return 1;
    if (static_cast<double>(value) < -clampLimit) return -1;
    return value;
}

sf::Vector2f planFromPixel(int x, int y, bool snap) {
    const PlanRect p = planRect();
    return {axisValue(static_cast<float>(x), p.left, p.width, snap),
            axisValue(static_cast<float>(y), p.top, p.height, snap)};
}

sf::Vector2f planPixel(float x, float y) {
    const PlanRect p = planRect();
    return {(x + 1) * 0.5f * p.width + p.left, (y + 1) * 0.5f * p.height + p.top};
}

sf::Vector2f markerCorner(float x, float y) {
    const sf::Vector2f centre = planPixel(x, y);
    return {centre.x - markerHalf, centre.y - markerHalf};
}

bool markerContains(const nSpeaker& s, int x, int y) {
    const sf::Vector2f c = markerCorner(s.x, s.y);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return c.x < fx && fx < c.x + markerSize && c.y < fy && fy < c.y + markerSize;
}

int speakerAt(int x, int y) {
    // Goes backwards so that the last of several overlapping markers wins; testing before the
    // decrement keeps the unsigned index from wrapping. Heights are compared exactly with the
    // active plane.
    for (std::size_t i = tabSpeaker.size(); i-- > 0;)
        if (tabSpeaker[i].z == planActif && markerContains(tabSpeaker[i], x, y))
            return static_cast<int>(i);
    return -1;
}

float cursorHeight(float offset) {
    // The middle falls between two pixels: both read 0, so 0 can be reached.
    if (std::abs(offset - cursorRange / 2) <= 0.5f) return 0;
    return planClamp((2 / cursorRange) * offset - 1);
}

// Inverse of cursorHeight apart from its snapping: height 0 gives 212.5, height 1 gives 425.
float cursorOffsetFor(float height) {
    return (height + 1) * cursorRange / 2;
}

float planeHeight(float height) {
    // Written as a negation so that NaN, which fails every comparison, is returned here too.
    if (!(std::abs(height) <= mappedHeightLimit)) return height; // kept finite and in range
    const double rounded =
        std::round(static_cast<double>(height) * heightDecimals) / heightDecimals;
    // -0.0004 rounds to -0, which is returned as plain 0.
    return rounded == 0 ? 0.0f : static_cast<float>(rounded);
}

sf::Vector2f cursorPosition(float offset) {
    // The offset counts upwards from the cursor's bottom while pixels grow downwards, hence the
    // minus.
    return {cursorX, cursorBottom - offset + base3Dy};
}

sf::Vector2f cursorPlaneBox(sf::Vector2f cursor) {
    return {cursorBoxGap + cursor.x, cursor.y};
}

sf::Vector2f rightRedBesideCursor(sf::Vector2f cursor) {
    return {cursor.x + cursorWidth, cursor.y};
}

sf::Vector2f loadedPlaneBox(float z) {
    return {loadedBoxX, loadedPlaneY(z)};
}

sf::Vector2f rightRedOfLoadedPlane(float z) {
    return {loadedRightRedX, loadedPlaneY(z)};
}

sf::Vector2f rightRedBesideBox(sf::Vector2f box) {
    return {box.x + planeBoxWidth, box.y};
}
