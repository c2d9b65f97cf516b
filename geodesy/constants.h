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

// An ellipsoid by its semi-major and semi-minor axes, in metres.
struct Ellipsoid {
    double a;
    double b;
};

inline constexpr Ellipsoid WGS84{6378137.0, 6356752.314};
// Airy 1830, the ellipsoid of the national datum.
inline constexpr Ellipsoid OSGB36{6377563.396, 6356256.91};

// A seven-parameter Helmert set: translations in metres, rotations in
// arc-seconds, scale change in parts per million.
struct HelmertSet {
    double DX;
    double DY;
    double DZ;
    double X_Rot;
    double Y_Rot;
    double Z_Rot;
    double s;
};

inline constexpr HelmertSet WGS84_to_OSGB36{-446.448, 125.157, -542.06, -0.1502,
                                            -0.247,   -0.8421, 20.4894};

// Every parameter of the forward set negated. This is not the exact inverse
// of the forward shift; a round trip leaves about a centimetre.
inline constexpr HelmertSet Negated(const HelmertSet& h) {
    return {-h.DX, -h.DY, -h.DZ, -h.X_Rot, -h.Y_Rot, -h.Z_Rot, -h.s};
}
inline constexpr HelmertSet OSGB36_to_WGS84 = Negated(WGS84_to_OSGB36);

// Transverse Mercator constants of the National Grid, used with OSGB36.
struct GridConstants {
    double f0;        // scale factor on the central meridian
    std::int32_t e0;  // false easting, metres
    std::int32_t n0;  // false northing, metres
    double PHI0;      // latitude of the true origin, degrees
    double LAM0;      // longitude of the true origin (central meridian), degrees
};

inline constexpr GridConstants NationalGrid{0.999601272, 400000, -100000, 49.0, -2.0};

}  // namespace geodesy
