#include "console/adm/axes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double degree = 3.14159265358979323846 / 180;

float unit(float v) {
    return std::clamp(v, -1.0f, 1.0f);
}

} // namespace

AdmPoint admFromRoom(const RoomPoint& p) {
    return {unit(p.x), unit(p.z), unit(-p.y)};
}

RoomPoint roomFromAdm(const AdmPoint& p) {
    return {unit(p.x), unit(-p.z), unit(p.y)};
}

AdmPoint admFromPolar(const AdmPolar& p) {
    const double a = std::clamp(p.azimuth, -admAzimuthMax, admAzimuthMax) * degree;
    const double e = std::clamp(p.elevation, -admElevationMax, admElevationMax) * degree;
    const double d = std::clamp(p.distance, 0.0f, 1.0f);
    return {static_cast<float>(-d * std::cos(e) * std::sin(a)),
            static_cast<float>(d * std::cos(e) * std::cos(a)), static_cast<float>(d * std::sin(e))};
}

AdmPolar polarFromAdm(const AdmPoint& p) {
    const double x = p.x, y = p.y, z = p.z;
    // The standard prints atan2(x, y), which under its own formula gives
    // minus the azimuth: a source on the left would come back on the right.
    // 0 - x rather than -x: straight behind reads 180, not -180.
    const double a = std::atan2(0.0 - x, y) / degree;
    const double e = std::atan2(z, std::hypot(x, y)) / degree;
    const double d = std::clamp(std::sqrt(x * x + y * y + z * z), 0.0, 1.0);
    return {static_cast<float>(a), static_cast<float>(e), static_cast<float>(d)};
}
