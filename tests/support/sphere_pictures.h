#pragma once
// Compares two pictures of the 3D window that differ only in how the spheres
// were drawn (the quadric's, and the shaded polygons), knowing where the
// spheres are: inside them, on their outlines, and elsewhere.

#include "common/camera3d.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/System/Vector3.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace sphere_pictures {

constexpr unsigned windowSize = 800;
constexpr double halfView = 1.7; // the room's orthographic half-width
constexpr double pixelsPerUnit = windowSize / (2 * halfView);

// Where the current camera puts a point of the room, after the program's own
// mapping, in window pixels from the top left, redone by hand: eye (-rx, ry,
// rz) looking at the origin, up (0, 1, 0), x mirrored.
inline sf::Vector2<double> toWindow(sf::Vector3f p) {
    const double e[3] = {-eyeAcross, eyeHeight, eyeDepth};
    const double n = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    const double f[3] = {-e[0] / n, -e[1] / n, -e[2] / n};
    double s[3] = {-f[2], 0, f[0]}; // f x up
    const double sn = std::hypot(s[0], s[2]);
    s[0] /= sn;
    s[2] /= sn;
    const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2],
                         s[0] * f[1] - s[1] * f[0]};
    const double xv = s[0] * p.x + s[1] * p.y + s[2] * p.z;
    const double yv = u[0] * p.x + u[1] * p.y + u[2] * p.z;
    return {(1 - xv / halfView) / 2 * windowSize, (1 - yv / halfView) / 2 * windowSize};
}

// The largest difference of the three channels.
inline int distance(sf::Color a, sf::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct Ball {
    sf::Vector3f centre; // after the program's mapping, before the camera
    float radius;
};

// Pixels inside the spheres but clear of every sphere's outline, pixels on
// an outline, and the rest, where no sphere is drawn: how many, how many
// differ by more than `levels`, and by how much in all.
struct Tally {
    long inside = 0, insideOff = 0, insideSum = 0;
    long edge = 0, edgeOff = 0;
    long outsideOff = 0;
    double insideMean() const { return inside ? static_cast<double>(insideSum) / inside : 0; }
};

// How far from its outline a pixel counts as inside or outside: the
// antialiasing's samples and the quadric's faces reach less than this.
constexpr double edgeBand = 1.5;

inline Tally compare(const sf::Image& quadric, const sf::Image& shaded,
                     const std::vector<Ball>& balls, int levels) {
    struct Disc {
        sf::Vector2<double> centre;
        double radius;
    };
    std::vector<Disc> discs;
    for (const Ball& b : balls)
        discs.push_back({toWindow(b.centre), b.radius * pixelsPerUnit});
    Tally t;
    for (unsigned y = 0; y < windowSize; ++y)
        for (unsigned x = 0; x < windowSize; ++x) {
            bool inside = false, edge = false;
            for (const Disc& d : discs) {
                const double r = std::hypot(x + 0.5 - d.centre.x, y + 0.5 - d.centre.y);
                edge |= std::abs(r - d.radius) < edgeBand;
                inside |= r < d.radius;
            }
            const int off = distance(quadric.getPixel(x, y), shaded.getPixel(x, y));
            if (edge) {
                ++t.edge;
                t.edgeOff += off > levels;
            } else if (inside) {
                ++t.inside;
                t.insideOff += off > levels;
                t.insideSum += off;
            } else {
                t.outsideOff += off > 0;
            }
        }
    return t;
}

// The budget. Outside the spheres nothing differs. Inside them, clear of
// the outlines, at most 4 % of the pixels differ by more than 3 levels of
// 255 in a channel, and the mean difference is at most 1.5 levels: where a
// pixel of the quadric's sphere straddles two of its faces, the antialiasing
// mixes the texels both faces give at the pixel's centre, where the shaded
// sphere gives one face's, so a texel boundary meeting a face's edge shows
// a fraction of the two texels' contrast. On the outlines, where the
// antialiasing's coverage and the quadric's extended edge faces decide, at
// most a third of the pixels differs by more than 3 levels.
constexpr int budgetLevels = 3;
constexpr double insideShare = 0.04, insideMean = 1.5, edgeShare = 1.0 / 3;

// Compares the two pictures and checks the budget; prints the tally.
inline void expectWithinBudget(const sf::Image& quadric, const sf::Image& shaded,
                               const std::vector<Ball>& balls, long minInside) {
    const Tally t = compare(quadric, shaded, balls, budgetLevels);
    std::printf("inside %ld pixels, %ld off by more than %d, mean %.2f; outlines %ld, %ld off\n",
                t.inside, t.insideOff, budgetLevels, t.insideMean(), t.edge, t.edgeOff);
    ASSERT_GT(t.inside, minInside); // the scene is on screen
    EXPECT_LE(t.insideOff, t.inside * insideShare) << t.insideOff << " of " << t.inside;
    EXPECT_LE(t.insideMean(), insideMean);
    EXPECT_LE(t.edgeOff, t.edge * edgeShare) << t.edgeOff << " of " << t.edge;
    EXPECT_EQ(t.outsideOff, 0);
}

} // namespace sphere_pictures
