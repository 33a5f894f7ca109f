#include "console/transforms.h"

#include "console/globals.h"
#include "console/objects.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double pi = 3.14159265358979323846;

std::optional<size_t> active() {
    if (objActif < 0 || static_cast<size_t>(objActif) >= tabEntree.size()) return std::nullopt;
    return static_cast<size_t>(objActif);
}

// Summed in double so that members sharing a coordinate have exactly that
// coordinate as their mean, whatever their number.
template <class Member> sf::Vector3f mean(Member member) {
    double sx = 0, sy = 0, sz = 0;
    size_t n = 0;
    for (const entree& e : tabEntree) {
        if (!member(e)) continue;
        sx += e.x;
        sy += e.y;
        sz += e.z;
        ++n;
    }
    if (n == 0) return {};
    const double count = static_cast<double>(n);
    return {static_cast<float>(sx / count), static_cast<float>(sy / count),
            static_cast<float>(sz / count)};
}

bool inRoom(float v) {
    return v >= -1 && v <= 1;
}

// One coordinate of an object; component() reads the same one of a centre.
using Axis = float entree::*;

float component(const sf::Vector3f& v, Axis axis) {
    if (axis == &entree::x) return v.x;
    if (axis == &entree::y) return v.y;
    return v.z;
}

void rotate(Axis pAxis, Axis qAxis) {
    if (tabEntree.empty()) return;
    const auto act = active();
    if (!act && objMove != MoveMode::All) return;

    sf::Vector3f centre;
    const std::int32_t g = act ? tabEntree[*act].groupe : 0;
    switch (objMove) {
    case MoveMode::Object: break;
    case MoveMode::Group: centre = defGrpBarycentre(); break;
    case MoveMode::All: centre = mean([](const entree&) { return true; }); break;
    default: return;
    }
    const float cp = component(centre, pAxis), cq = component(centre, qAxis);

    const double theta = static_cast<double>(pTheta) * pi / 180;
    const float c = static_cast<float>(std::cos(theta));
    const float s = static_cast<float>(std::sin(theta));

    for (size_t i = 0; i < tabEntree.size(); ++i) {
        entree& e = tabEntree[i];
        const bool turned = objMove == MoveMode::All ||
                            (objMove == MoveMode::Group && e.groupe == g) ||
                            (objMove == MoveMode::Object && i == *act);
        if (!turned) continue;
        float& p = e.*pAxis;
        float& q = e.*qAxis;
        const float dp = p - cp, dq = q - cq;
        const float np = c * dp - s * dq + cp;
        const float nq = s * dp + c * dq + cq;
        // Clamping a turned position that left the room would pull the object
        // towards the centre for good; it waits at its place instead.
        if (inRoom(p) && inRoom(q) && !(inRoom(np) && inRoom(nq))) continue;
        p = std::clamp(np, -1.0f, 1.0f);
        q = std::clamp(nq, -1.0f, 1.0f);
    }
}

// One axis of an expansion step. A coordinate on the centre has no direction
// to go; a contraction never carries a coordinate past the centre.
float spread(float v, float centre, float d) {
    const float offset = v - centre;
    if (offset == 0) return v;
    if (d < 0 && std::fabs(offset) <= -d) return v;
    return offset > 0 ? v + d : v - d;
}

} // namespace

sf::Vector3f defGrpBarycentre() {
    const auto act = active();
    if (!act) return {};
    const std::int32_t g = tabEntree[*act].groupe;
    return mean([g](const entree& e) { return e.groupe == g; });
}

void rotateY3D() {
    rotate(&entree::z, &entree::x);
}
void rotateX3D() {
    rotate(&entree::z, &entree::y);
}
void rotateZ3D() {
    rotate(&entree::x, &entree::y);
}

void defGrpExpansion(float d) {
    const auto act = active();
    if (!act) return;
    const std::int32_t g = tabEntree[*act].groupe;
    const sf::Vector3f centre = defGrpBarycentre();
    for (size_t i = 0; i < tabEntree.size(); ++i) {
        entree& e = tabEntree[i];
        if (e.groupe != g) continue;
        e.x = spread(e.x, centre.x, d);
        e.y = spread(e.y, centre.y, d);
        e.z = spread(e.z, centre.z, d);
        sendObjectPosition(static_cast<std::int32_t>(i));
    }
}
