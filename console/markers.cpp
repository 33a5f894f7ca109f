/*
 * Maps objects to their markers, and points back to objects. markerPlace gives the corner and
 * scale that markerAt tests against, so placing and hitting agree.
 */
#include "console/markers.h"

#include "console/globals.h"
#include "console/objects.h"

namespace {

// Edges are excluded: a marker at x = 100 with scale 1 is hit from 101 to 123.
bool contains(sf::Vector2f marker, float scale, float fx, float fy) {
    const float side = markerSize * scale;
    return marker.x < fx && fx < marker.x + side && marker.y < fy && fy < marker.y + side;
}

sf::Vector2f flatMarker(View view, const entree& e) {
    switch (view) {
    case View::Dessus: return objetCoordToPDessus(e.z, e.x);
    case View::Droite: return objetCoordToPDroite(e.z, e.y);
    case View::Arriere:
    case View::Perspective: break;
    }
    return objetCoordToPArriere(e.x, e.y);
}

bool markerHolds(View view, std::int32_t i, float fx, float fy) {
    const MarkerPlace p = markerPlace(view, tabEntree[static_cast<size_t>(i)]);
    return contains(p.position, p.scale, fx, fy);
}

} // namespace

MarkerPlace markerPlace(View view, const entree& e) {
    if (view == View::Perspective) return objetCoordToP3D(e.x, e.y, e.z);
    return {flatMarker(view, e), 1};
}

std::optional<std::int32_t> markerAt(View view, float fx, float fy) {
    if (activeObject() && markerHolds(view, objActif, fx, fy)) return objActif;
    // The test comes before the decrement, so the scan runs from the last object down to index 0
    // and skips an empty list.
    for (std::size_t k = tabEntree.size(); k-- > 0;)
        if (markerHolds(view, static_cast<std::int32_t>(k), fx, fy))
            return static_cast<std::int32_t>(k);
    return std::nullopt;
}
