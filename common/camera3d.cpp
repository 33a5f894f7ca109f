#include "common/camera3d.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

float Theta = defTheta;
float Phi = defPhi;
float rxquad = 0, ryquad = 0, rzquad = 0;
float oldX = 0, oldY = 0;
float tx = 0, ty = 0;
float w3WxScale = 1, w3HyScale = 1;

namespace {

constexpr double degToRad = 3.14159265358979323846 / 180;

constexpr double angleStep = 0.5;   // degrees per drag event or held frame
constexpr double offsetStep = 0.01; // translation per held frame
constexpr double noLimit = std::numeric_limits<double>::infinity();

// Drag limits.
constexpr double thetaMax = 180, thetaMin = 0;
constexpr double phiMax = 40, phiMin = -120;

// One step towards a limit. A value already past the limit (an arrow's limit
// lies inside a drag's) stays where it is rather than jumping back to it.
float stepToward(float value, double step, double limit) {
    const double v = value;
    if (step > 0) return v >= limit ? value : static_cast<float>(std::min(v + step, limit));
    return v <= limit ? value : static_cast<float>(std::max(v + step, limit));
}

// An arrow of the overlay images; bounds exclusive, in unscaled pixels.
struct ArrowZone {
    float x0, x1, y0, y1;
    float* value;
    double step, limit;
    const char* tip;
    bool contains(float x, float y) const {
        return x > x0 * w3WxScale && x < x1 * w3WxScale && y > y0 * w3HyScale && y < y1 * w3HyScale;
    }
};

const ArrowZone arrowZones[] = {
    {48, 58, 630, 650, &Phi, angleStep, 40, "Regarder de plus haut (bouton maintenu)"},
    {48, 58, 686, 702, &Phi, -angleStep, -90, "Regarder de plus bas (bouton maintenu)"},
    {20, 40, 652, 672, &Theta, angleStep, 160, "Tourner la vue à gauche (bouton maintenu)"},
    {70, 90, 652, 672, &Theta, -angleStep, 0, "Tourner la vue à droite (bouton maintenu)"},
    {20, 40, 740, 750, &tx, offsetStep, noLimit, "Décaler la pièce (bouton maintenu)"},
    {70, 90, 740, 750, &tx, -offsetStep, -noLimit, "Décaler la pièce (bouton maintenu)"},
    {48, 58, 712, 724, &ty, offsetStep, noLimit, "Monter la pièce (bouton maintenu)"},
    {48, 58, 762, 784, &ty, -offsetStep, -noLimit, "Descendre la pièce (bouton maintenu)"},
};

void tracePosition(const char* label, int x, int y) {
    std::cout << label << x << std::endl;
    std::cout << "mouse y: " << y << std::endl;
}

} // namespace

void updateCameraTerms() {
    rxquad = static_cast<float>(std::cos(Theta * degToRad));
    ryquad = static_cast<float>(std::sin(Phi * degToRad));
    rzquad = static_cast<float>(std::sin(Theta * degToRad));
}

void resetCamera() {
    w3WxScale = w3HyScale = 1;
    Theta = defTheta;
    Phi = defPhi;
    updateCameraTerms();
}

void mouseMove3(int x, int y, bool leftDown) {
    tracePosition("Window 3D mouse x: ", x, y);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (leftDown) {
        // An unchanged x counts as a move to the right.
        Theta = fx < oldX ? stepToward(Theta, angleStep, thetaMax)
                          : stepToward(Theta, -angleStep, thetaMin);
        Phi = fy < oldY ? stepToward(Phi, angleStep, phiMax) : stepToward(Phi, -angleStep, phiMin);
    }
    updateCameraTerms();
    oldX = fx;
    oldY = fy;
}

const char* arrowTipAt(int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    for (const ArrowZone& zone : arrowZones)
        if (zone.contains(fx, fy)) return zone.tip;
    return "";
}

void buttonPressed3(int x, int y, bool focused) {
    if (!focused) return;
    tracePosition("buttonPressed 3D mouse x: ", x, y);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    for (const ArrowZone& zone : arrowZones)
        if (zone.contains(fx, fy)) *zone.value = stepToward(*zone.value, zone.step, zone.limit);
    updateCameraTerms();
}
