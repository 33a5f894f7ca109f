#pragma once
// Where a point of the 3D view's room lands in the 800 x 800 window, for a
// camera eye (-rx, ry, rz) looking at the origin: the look-at and mirrored
// orthographic projection redone by hand, independent of the program's code.

#include <cmath>
#include <utility>

// Window pixel (x from the left, y from the top) of the room point (x, y, z).
inline std::pair<int, int> roomToPixel(double x, double y, double z, double rx, double ry,
                                       double rz) {
    const double e[3] = {-rx, ry, rz};
    const double n = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    const double f[3] = {-e[0] / n, -e[1] / n, -e[2] / n}; // towards the origin
    // side = f x up, up = (0, 1, 0)
    double s[3] = {-f[2], 0, f[0]};
    const double sn = std::sqrt(s[0] * s[0] + s[2] * s[2]);
    s[0] /= sn;
    s[2] /= sn;
    const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2],
                         s[0] * f[1] - s[1] * f[0]};
    const double xv = s[0] * x + s[1] * y + s[2] * z;
    const double yv = u[0] * x + u[1] * y + u[2] * z;
    constexpr double half = 1.7, size = 800;
    const double xn = -xv / half, yn = yv / half; // left and right swapped
    return {static_cast<int>(std::lround((xn + 1) / 2 * size)),
            static_cast<int>(std::lround((1 - yn) / 2 * size))};
}

// The camera right after the window opens.
inline std::pair<int, int> roomToPixelAtStart(double x, double y, double z) {
    constexpr double degToRad = 3.14159265358979323846 / 180;
    return roomToPixel(x, y, z, std::cos(52.5 * degToRad), std::sin(-40.5 * degToRad),
                       std::sin(52.5 * degToRad));
}
