#pragma once

#include <cstdint>

namespace geodesy {

// The 15-digit value of pi with which every angle is converted. It lies a few
// units in the last place below the double nearest pi, so 90 degrees stays
// just short of a quarter turn and cos(90°) is a tiny positive number.
inline constexpr double PiApprox = 3.14159265358979;

// Latitude iteration on Cartesian coordinates stops once successive
// latitudes differ by no more than this many radians.
inline constexpr double LatTolerance = 1e-9;
// Initial-latitude iteration of the inverse projection stops once the
// northing less the meridional arc is within this many metres.
inline constexpr double NorthingTolerance = 0.00001;
// Both iterations give up with an ArithmeticError once they have made this
// many passes without settling: a latitude iteration on a far-out or
// strangely shaped ellipsoid can cycle, and northings beyond about 2^36 m
// leave residuals that no double can bring within the tolerance.
inline constexpr int MaxIterationPasses = 100;

// An ellipsoid by its semi-major and semi-minor axes, in metres. The
// geodesy functions take the two axes as arguments and derive the squared
// eccentricity (a² − b²) / a² from them on every call; an axis a of 0 makes
// that a division by zero, an ArithmeticError.
struct Ellipsoid {
    double a;
    double b;
};

// The WGS84 ellipsoid of the satellite datum, its semi-minor axis taken to the
// millimetre (6356752.314, not 6356752.314245).
inline constexpr Ellipsoid WGS84{6378137.0, 6356752.314};
// A seven-parameter Helmert set: translations DX, DY, DZ in metres,
// rotations X_Rot, Y_Rot, Z_Rot about the X, Y and Z axes in arc-seconds with
// the signs of the position-vector convention (the coordinate-frame
// convention gives the same shift with the rotations negated), and the scale
// change s in parts per million.
struct HelmertSet {
    double DX;
    double DY;
    double DZ;
    double X_Rot;
    double Y_Rot;
    double Z_Rot;
    double s;
};

// Every parameter of a set negated: the way back of a small shift, though
// not its exact inverse (a position shifted by a set and back by its
// negation does not return exactly).
inline constexpr HelmertSet Negated(const HelmertSet& h) {
    return {-h.DX, -h.DY, -h.DZ, -h.X_Rot, -h.Y_Rot, -h.Z_Rot, -h.s};
}

// Transverse Mercator constants of a grid.
struct GridConstants {
    double f0;        // scale factor on the central meridian
    std::int32_t e0;  // false easting, metres
    std::int32_t n0;  // false northing, metres
    double PHI0;      // latitude of the true origin, degrees
    double LAM0;      // longitude of the true origin (central meridian), degrees
};

}  // namespace geodesy
