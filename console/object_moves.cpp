/*
 * Turns pointer, key and wheel input into new object coordinates and sends them. pressView or
 * dragView names the view, pairOf the two coordinates it edits, and fromPointer their values; the
 * third coordinate stays put. dragStep chooses the objects to move by objMove, and inDrag answers
 * by the same rule. objectPositions and sendMoved go as a pair around a change made elsewhere.
 */
#include "console/object_moves.h"

#include "console/globals.h"
#include "console/objects.h"
#include "console/view_mapping.h"

#include <algorithm>

namespace {

constexpr double groupStepRows = 26; // a group drag scales its vertical step by 2 / (H - 26)

// The coordinates a view edits, horizontal then vertical.
struct Pair {
    float entree::*h;
    float entree::*v;
};

Pair pairOf(View view) {
    switch (view) {
    case View::Dessus: return {&entree::z, &entree::x};
    case View::Droite: return {&entree::z, &entree::y};
    case View::Arriere:
    case View::Perspective: break;
    }
    // Arriere and Perspective both edit x and y.
    return {&entree::x, &entree::y};
}

sf::Vector2f fromPointer(View view, float fx, float fy) {
    switch (view) {
    case View::Dessus: return objetCoordFromPDessus(fx, fy);
    case View::Droite: return objetCoordFromPDroite(fx, fy);
    case View::Arriere: return objetCoordFromPArriere(fx, fy);
    case View::Perspective: break;
    }
    return objetCoordFromP3D(fx, fy);
}

float clampUnit(float v) {
    return std::clamp(v, -1.0f, 1.0f);
}

} // namespace

std::optional<View> pressView(int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float v = verticalBarX, h = horizontalBarY;
    if (fx < v && fy < h) return View::Dessus;
    if (fx > v + dividerWidth && fy < h) return View::Droite;
    // Wider than in dragView, where the limit is v: with v = 400 and h = 432, a press at (405,
    // 500) is in Arriere, while a drag there is in no view.
    if (fx < v + dividerWidth && fy > h + dividerWidth) return View::Arriere;
    if (fx > v + dividerWidth && fy > h + dividerWidth) return View::Perspective;
    return std::nullopt;
}

std::optional<View> dragView(int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float v = verticalBarX, h = horizontalBarY;
    if (fx < v && fy < h) return View::Dessus;
    if (fx > v + dividerWidth && fy < h) return View::Droite;
    if (fx < v && fy > h + dividerWidth) return View::Arriere;
    if (fx > v + dividerWidth && fy > h + dividerWidth) return View::Perspective;
    return std::nullopt;
}

void placeActive(View view, float fx, float fy) {
    entree* e = activeObject();
    if (!e) return;
    const Pair p = pairOf(view);
    const sf::Vector2f to = fromPointer(view, fx, fy);
    e->*p.h = to.x;
    e->*p.v = to.y;
    sendObjectPosition(objActif);
}

void dragStep(View view, sf::Vector2f from, sf::Vector2f to) {
    entree* act = activeObject();
    if (!act) return;
    if (objMove == MoveMode::Object) {
        placeActive(view, to.x, to.y);
        return;
    }
    if (objMove != MoveMode::Group && objMove != MoveMode::All) return;
    const double v = verticalBarX;
    // With v = 400 and horizontalBarY = 432, ten rows move a group by 20 / 406, about 0.049, and
    // all objects by 20 / 400 = 0.05.
    const double vScale = objMove == MoveMode::Group ? 2 / (horizontalBarY - groupStepRows) : 2 / v;
    const float dh = static_cast<float>((static_cast<double>(to.x) - from.x) * (2 / v));
    const float dv = static_cast<float>((static_cast<double>(to.y) - from.y) * vScale);
    const Pair p = pairOf(view);
    const std::int32_t g = act->groupe;
    for (size_t i = 0; i < tabEntree.size(); ++i) {
        entree& e = tabEntree[i];
        if (objMove == MoveMode::Group && e.groupe != g) continue;
        // Clamped object by object, so a wall flattens the group: a step of 0.05 takes 0.98 to 1
        // and 0.5 to 0.55, and the lost spacing does not come back on the way out.
        e.*p.h = clampUnit(e.*p.h + dh);
        e.*p.v = clampUnit(e.*p.v + dv);
        sendObjectPosition(static_cast<std::int32_t>(i));
    }
}

void nudgeActive(double dx, double dy, double dz) {
    entree* e = activeObject();
    if (!e) return;
    e->x = static_cast<float>(e->x + dx);
    e->y = static_cast<float>(e->y + dy);
    e->z = static_cast<float>(e->z + dz);
    // Must come before the send, so that the DAW gets the corrected position.
    objetCoordCtrl(objActif);
    sendObjectPosition(objActif);
}

void wheelActive(float delta) {
    constexpr double notch = 0.01;
    entree* e = activeObject();
    if (!e) return;
    // The limits are applied here, without objetCoordCtrl: from 0.995 a notch up gives 1, not
    // 1.005.
    e->z = delta == 1 ? static_cast<float>(std::min(1.0, e->z + notch))
                      : static_cast<float>(std::max(-1.0, e->z - notch));
    sendObjectPosition(objActif);
}

std::vector<sf::Vector3f> objectPositions() {
    std::vector<sf::Vector3f> out;
    out.reserve(tabEntree.size());
    for (const entree& e : tabEntree)
        out.emplace_back(e.x, e.y, e.z);
    return out;
}

void sendMoved(const std::vector<sf::Vector3f>& before) {
    // Positions are matched by index, so a list of another size cannot be compared and nothing is
    // sent.
    if (before.size() != tabEntree.size()) return;
    for (size_t i = 0; i < before.size(); ++i) {
        const entree& e = tabEntree[i];
        if (before[i] != sf::Vector3f(e.x, e.y, e.z))
            sendObjectPosition(static_cast<std::int32_t>(i));
    }
}

bool inDrag(std::int32_t object) {
    const auto isObject = [](std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < tabEntree.size();
    };
    // Either index may be out of range, so both are checked before tabEntree is read below.
    if (!flagObjActif || !isObject(objActif) || !isObject(object)) return false;
    switch (objMove) {
    case MoveMode::Object: return object == objActif;
    case MoveMode::Group:
        return tabEntree[static_cast<std::size_t>(object)].groupe ==
               tabEntree[static_cast<std::size_t>(objActif)].groupe;
    case MoveMode::All: return true;
    }
    return false;
}
