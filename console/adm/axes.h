#pragma once
// Positions in ADM-OSC's terms: normalised cartesian (x = 1 the listener's
// right, y = 1 the front, z = 1 up) and polar (degrees; azimuth 0 at the front
// and positive to the left, elevation positive up, distance 0 to 1), and the
// way to and from the console's room.

// A position as the console stores it: x right, y the height with +1 at the
// floor, z front.
struct RoomPoint {
    float x = 0, y = 0, z = 0;
};

struct AdmPoint {
    float x = 0, y = 0, z = 0;
};

struct AdmPolar {
    float azimuth = 0, elevation = 0, distance = 0;
};

// Each value clamped to -1..1: the standard has nothing outside the room.
AdmPoint admFromRoom(const RoomPoint& p);
RoomPoint roomFromAdm(const AdmPoint& p);

// The standard's formula; azimuth, elevation and distance clamped to their
// ranges first.
AdmPoint admFromPolar(const AdmPolar& p);
// Its inverse. Beyond the unit sphere (the cube's corners) the distance is
// clamped to 1, keeping the direction.
AdmPolar polarFromAdm(const AdmPoint& p);

// The standard's ranges.
constexpr float admAzimuthMax = 180;
constexpr float admElevationMax = 90;
