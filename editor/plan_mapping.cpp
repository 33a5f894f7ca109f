#include "editor/plan_mapping.h"

#include "editor/globals.h"

#include <algorithm>

namespace {

constexpr float planLeft = 646, planTopOffset = 11, planWidth = 396, planHeightOffset = 385;
constexpr float planMargin = 12; // the pointer is the marker's centre
constexpr double clampLimit = 0.99;

constexpr float cursorX = 530, cursorBottom = 419, cursorRange = 425;
constexpr float cursorBoxGap = 20;

constexpr float loadedBoxX = 550, loadedRightRedX = 615;
constexpr double loadedSpan = 410, loadedTop = 20;
// Far off any screen, yet small enough that the pixel row fits a float.
constexpr double mappedHeightLimit = 1e6;

float loadedPlaneY(float z) {
    const double h = std::clamp(static_cast<double>(z), -mappedHeightLimit, mappedHeightLimit);
    return static_cast<float>((1 - h) * 0.5 * loadedSpan + loadedTop);
}

} // namespace

PlanRect planRect() {
    return {planLeft, planTopOffset + base3Dy, planWidth, planHeightOffset + base3Dy};
}

bool inPlanArea(int x, int y) {
    const PlanRect p = planRect();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return p.left < fx && fx < p.left + p.width + planMargin && p.top < fy &&
           fy < p.top + frontHeight;
}

float planClamp(float value) {
    if (static_cast<double>(value) > clampLimit) return 1;
    if (static_cast<double>(value) < -clampLimit) return -1;
    return value;
}

sf::Vector2f planFromPixel(int x, int y) {
    const PlanRect p = planRect();
    const float u = (2 / p.width) * (static_cast<float>(x) - planMargin - p.left) - 1;
    const float v = (2 / p.height) * (static_cast<float>(y) - planMargin - p.top) - 1;
    return {planClamp(u), planClamp(v)};
}

sf::Vector2f markerCorner(float x, float y) {
    const PlanRect p = planRect();
    return {(x + 1) * 0.5f * p.width + p.left, (y + 1) * 0.5f * p.height + p.top};
}

bool markerContains(const nSpeaker& s, int x, int y) {
    const sf::Vector2f c = markerCorner(s.x, s.y);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return c.x < fx && fx < c.x + markerSize && c.y < fy && fy < c.y + markerSize;
}

int speakerAt(int x, int y) {
    for (std::size_t i = 0; i < tabSpeaker.size(); ++i)
        if (tabSpeaker[i].z == planActif && markerContains(tabSpeaker[i], x, y))
            return static_cast<int>(i);
    return -1;
}

float cursorHeight(float offset) {
    return planClamp((2 / cursorRange) * offset - 1);
}

sf::Vector2f cursorPosition(float offset) {
    return {cursorX, cursorBottom - offset + base3Dy};
}

sf::Vector2f cursorPlaneBox(sf::Vector2f cursor, sf::Vector2f scale) {
    return {(cursorBoxGap + cursor.x) * scale.x, cursor.y * scale.y};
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
    return {box.x + planeBoxSize, box.y};
}
