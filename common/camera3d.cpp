/*
 * Turns pointer drags and held overlay arrows into small, limited steps of the global camera
 * angles, and the arrows also into unlimited shifts of the room. Both inputs go through stepToward
 * and then updateCameraTerms, which derives the eye from the angles; code that sets an angle
 * directly must call it as well. One table of arrow zones serves both the stepping and the
 * tooltips.
 */
#include "common/camera3d.h"

#include "common/traces.h"

#include <algorithm>
#include <cmath>
#include <limits>

float azimuth = startAzimuth;
float elevation = startElevation;
// Zero, not the start angles' terms, until updateCameraTerms first runs.
float eyeAcross = 0, eyeHeight = 0, eyeDepth = 0;
float lastPointerX = 0, lastPointerY = 0;
float panX = 0, panY = 0;
float viewScaleX = 1, viewScaleY = 1;

namespace {

constexpr double degToRad = 3.14159265358979323846 / 180;

constexpr double angleStep = 0.5;   // degrees per drag event or held frame
constexpr double offsetStep = 0.01; // translation per held frame
// Clamping to infinity changes nothing, so one stepping function serves the pan too.
constexpr double noLimit = std::numeric_limits<double>::infinity();

// Drag limits.
constexpr double azimuthMax = 180, azimuthMin = 0;
constexpr double elevationMax = 40, elevationMin = -120;

// One step towards a limit. A value already past the limit (an arrow's limit
// lies inside a drag's) stays where it is rather than jumping back to it.
float stepToward(float value, double step, double limit) {
    const double v = value;
    if (step > 0) return v >= limit ? value : static_cast<float>(std::min(v + step, limit));
    // The down arrow stops at -90: from -89.8 it gives -90, but an elevation already dragged to
    // -100 stays there.
    return v <= limit ? value : static_cast<float>(std::max(v + step, limit));
}

// An arrow of an overlay: its zone from the overlay's place, bounds
// exclusive, in unscaled pixels.
struct ArrowZone {
    OverlayPlace overlay;
    float x0, x1, y0, y1;
    float* value;
    double step, limit;
    const char* tip;
    bool contains(float x, float y) const {
        // Place and zone are scaled together: at viewScaleX 2, a zone from 30 to 40 in an overlay
        // at 18 spans 96 to 116.
        return x > (overlay.x + x0) * viewScaleX && x < (overlay.x + x1) * viewScaleX &&
               y > (overlay.y + y0) * viewScaleY && y < (overlay.y + y1) * viewScaleY;
    }
};

constexpr OverlayPlace turn = turnArrowsAt, pan = panArrowsAt;
// A step's sign must point towards its limit, as stepToward chooses the clamp by it.
const ArrowZone arrowZones[] = {
    {turn, 30, 40, 10, 30, &elevation, angleStep, 40, "Regarder de plus haut (bouton maintenu)"},
    {turn, 30, 40, 66, 82, &elevation, -angleStep, -90, "Regarder de plus bas (bouton maintenu)"},
    {turn, 2, 22, 32, 52, &azimuth, angleStep, 160, "Tourner la vue à gauche (bouton maintenu)"},
    {turn, 52, 72, 32, 52, &azimuth, -angleStep, 0, "Tourner la vue à droite (bouton maintenu)"},
    {pan, 2, 22, 30, 40, &panX, offsetStep, noLimit, "Décaler la pièce (bouton maintenu)"},
    {pan, 52, 72, 30, 40, &panX, -offsetStep, -noLimit, "Décaler la pièce (bouton maintenu)"},
    {pan, 30, 40, 2, 14, &panY, offsetStep, noLimit, "Monter la pièce (bouton maintenu)"},
    {pan, 30, 40, 52, 74, &panY, -offsetStep, -noLimit, "Descendre la pièce (bouton maintenu)"},
};

} // namespace

void updateCameraTerms() {
    eyeAcross = static_cast<float>(std::cos(azimuth * degToRad));
    eyeHeight = static_cast<float>(std::sin(elevation * degToRad));
    eyeDepth = static_cast<float>(std::sin(azimuth * degToRad));
}

void resetCamera() {
    // The pan and the last pointer position are kept.
    viewScaleX = viewScaleY = 1;
    azimuth = startAzimuth;
    elevation = startElevation;
    updateCameraTerms();
}

void mouseMove3(int x, int y, bool leftDown) {
    trace3DPointer(x, y);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (leftDown) {
        // An unchanged x counts as a move to the right.
        azimuth = fx < lastPointerX ? stepToward(azimuth, angleStep, azimuthMax)
                                    : stepToward(azimuth, -angleStep, azimuthMin);
        // An unchanged y counts as a move down, so a purely horizontal drag lowers the elevation
        // too.
        elevation = fy < lastPointerY ? stepToward(elevation, angleStep, elevationMax)
                                      : stepToward(elevation, -angleStep, elevationMin);
    }
    updateCameraTerms();
    // Recorded with the button up as well, so a drag's first event is compared with the latest
    // hover position.
    lastPointerX = fx;
    lastPointerY = fy;
}

const char* arrowTipAt(int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    for (const ArrowZone& zone : arrowZones)
        if (zone.contains(fx, fy)) return zone.tip;
    return "";
}

void buttonPressed3(int x, int y, bool focused) {
    if (!focused) return;
    trace3DPress(x, y);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    for (const ArrowZone& zone : arrowZones)
        if (zone.contains(fx, fy)) *zone.value = stepToward(*zone.value, zone.step, zone.limit);
    updateCameraTerms();
}
