#include "console/view_mapping.h"

#include "console/globals.h"

#include <algorithm>

namespace {

// The frame in double, as every formula here runs.
constexpr double barTop = toolBarHeight;
constexpr double halfMarker = 12; // flat views' markers are 24 x 24 at every window size
constexpr double barWidth = dividerWidth;
constexpr double backShift = 22;  // the back view lies H - 22 below the right view
constexpr float topViewMinY = 16; // top marker held in [16, H - 12]
constexpr float topViewMaxBelowH = 12;
constexpr double minDepthScale = 0.33; // perspective markers shrink no further

// The formulas run in double precision from the single-precision bars and
// scale factors. The floors only matter for a layout nobody placed through
// layoutDividers: the divisions below stay finite whatever the globals hold.
struct Layout {
    double v, h, sH; // sH: the perspective view's marker offset
};

Layout layout() {
    return {std::max(static_cast<double>(verticalBarX), 1.0),
            std::max(static_cast<double>(horizontalBarY), barTop + 1),
            static_cast<double>(scaleHeight)};
}

float unit(double v) {
    return std::clamp(static_cast<float>(v), -1.0f, 1.0f);
}

sf::Vector2f corner(double px, double py) {
    return {static_cast<float>(px), static_cast<float>(py)};
}

} // namespace

sf::Vector2f objetCoordToPDessus(float z, float x) {
    const Layout l = layout();
    sf::Vector2f p = corner(l.v * 0.5 + l.v * 0.5 * z - halfMarker,
                            barTop + (l.h - barTop) / 2 + l.v * 0.5 * x - halfMarker);
    // Its vertical axis is scaled like the horizontal one, so a wide window
    // would push markers out of the view.
    if (p.y < topViewMinY) p.y = topViewMinY;
    const float maxY = static_cast<float>(l.h) - topViewMaxBelowH;
    if (p.y > maxY) p.y = maxY;
    return p;
}

sf::Vector2f objetCoordToPDroite(float z, float y) {
    const Layout l = layout();
    const double half = (l.h - barTop) / 2;
    return corner(l.v + barWidth + l.v * 0.5 + l.v * 0.5 * z - halfMarker,
                  barTop + half + half * y - halfMarker);
}

sf::Vector2f objetCoordToPArriere(float x, float y) {
    const Layout l = layout();
    const double half = (l.h - barTop) / 2;
    return corner(l.v * 0.5 + l.v * 0.5 * x - halfMarker,
                  l.h - backShift + barTop + half + half * y - halfMarker);
}

MarkerPlace objetCoordToP3D(float x, float y, float z) {
    const Layout l = layout();
    float s = static_cast<float>((l.v * 0.5 * z - l.v * 0.5) / l.v);
    if (s < 0) s = -s;
    if (static_cast<double>(s) < minDepthScale) s = static_cast<float>(minDepthScale);
    const double half = (l.h - barTop) / 2;
    // The horizontal centring uses sH, as the vertical one does.
    return {corner(l.v + (l.v + barWidth) / 2 + l.v * 0.5 * (static_cast<double>(x) * s) +
                       barWidth - halfMarker * l.sH,
                   l.h + barWidth + half + half * (static_cast<double>(y) * s) - halfMarker * l.sH),
            s};
}

sf::Vector2f objetCoordFromPDessus(float px, float py) {
    const Layout l = layout();
    return {unit((px - l.v * 0.5) * (2 / l.v)),
            unit(((py - barTop) - (l.h - barTop) / 2) * (2 / l.v))};
}

sf::Vector2f objetCoordFromPDroite(float px, float py) {
    const Layout l = layout();
    const double span = l.h - barTop;
    return {unit((px - (l.v + l.v * 0.5 + barWidth)) * (2 / l.v)),
            unit(((py - barTop) - span / 2) * (2 / span))};
}

sf::Vector2f objetCoordFromPArriere(float px, float py) {
    const Layout l = layout();
    const double span = l.h - barTop;
    return {unit((px - l.v * 0.5) * (2 / l.v)),
            unit(((py - barTop) - (l.h + span / 2 - barTop)) * (2 / span))};
}

sf::Vector2f objetCoordFromP3D(float px, float py) {
    const Layout l = layout();
    const double span = l.h - barTop;
    return {unit((px - (l.v + l.v * 0.5 + barWidth)) * (2 / l.v)),
            unit(((py - barTop) - (l.h + span / 2 - barTop)) * (2 / span))};
}

void objetCoordCtrl(std::int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= tabEntree.size()) return;
    entree& e = tabEntree[static_cast<size_t>(i)];
    for (float* c : {&e.x, &e.y, &e.z})
        *c = std::clamp(*c, -1.0f, 1.0f);
}

std::optional<MainLayout> mainLayout(unsigned width, unsigned height) {
    constexpr long bar = toolBarHeight, divider = dividerWidth;
    const long w = static_cast<long>(width), hw = static_cast<long>(height);
    const long v = dividerLeft(w), h = dividerTop(hw);
    if (v < 1 || h < bar + 1) return std::nullopt;
    const auto f = [](long n) { return static_cast<float>(n); };
    const auto rect = [&f](long x, long y, long rw, long rh) {
        return sf::FloatRect(f(x), f(y), f(rw), f(rh));
    };
    // The thin lines cross the views on their axes, a quarter of the way
    // between the window's edges; the two in a single view stop at its edge.
    const long quarterW = (w - divider) / 4, quarterH = (hw - bar - divider) / 4;
    return MainLayout{f(v),
                      f(h),
                      {f(w) / f(mainWidth), f(hw) / f(heightRef)},
                      rect(0, 0, w, bar),
                      rect(v, bar, divider, hw),
                      rect(0, h, w, divider),
                      rect(quarterW, bar, 1, hw),
                      rect(0, bar + quarterH, w, 1),
                      rect(3 * quarterW + divider, bar, 1, (hw - bar) / 2),
                      rect(0, 3 * quarterH + bar + divider, w / 2, 1)};
}

void placeDividers(const MainLayout& l) {
    verticalBarX = l.v;
    horizontalBarY = l.h;
    scaleWidth = l.scale.x;
    scaleHeight = l.scale.y;
}

bool layoutDividers(unsigned width, unsigned height) {
    const std::optional<MainLayout> l = mainLayout(width, height);
    if (l) placeDividers(*l);
    return l.has_value();
}
