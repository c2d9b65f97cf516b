// A frozen copy of the geodesy formulas as they stood before they were
// restructured for speed, kept only so that the bit-identity test can hold
// the restructured functions to exactly the same bits. Never edit it.
#include "frozen_geodesy.h"

#include <cmath>

#include "geodesy/arithmetic_error.h"
#include "numtext/number_parse.h"

namespace geodesy_frozen {

using geodesy::ArithmeticError;

// Cut at 15 digits, this lies about 3e-15 below pi, so 90 degrees converts to just under a quarter
// turn and its cosine stays slightly above zero.
inline constexpr double PiApprox = 3.14159265358979;
// In radians; on an Earth-sized ellipsoid 1e-9 is roughly 6 mm along the ground.
inline constexpr double LatTolerance = 1e-9;
// In the unit of the northing and the axes, so 0.01 mm when those are metres.
inline constexpr double NorthingTolerance = 0.00001;
inline constexpr int InitialLatMaxPasses = 100;

namespace detail {

// The quotient is rounded once here and then multiplied in; writing x * PiApprox / 180 at a call
// could change the last bit.
inline constexpr double DegToRad = PiApprox / 180;
inline constexpr double RadToDeg = 180 / PiApprox;

// Negative zero also compares equal to 0.0 and throws. A NaN divisor does not, and the NaN travels
// on to a later Finite check.
inline double Div(double numerator, double divisor) {
    if (divisor == 0.0) {
        throw ArithmeticError("division by zero");
    }
    return numerator / divisor;
}

inline double Finite(double value) {
    if (!std::isfinite(value)) {
        throw ArithmeticError("result is not finite");
    }
    return value;
}

// Squared eccentricity from the axes: (a^2 - b^2) / a^2.
inline double EccentricitySquared(double a, double b) {
    // Equal axes give 0, b greater than a gives a negative value, and a = 0 throws in Div. For a =
    // 6378137 and b = 6356752.314 the result is about 0.00669438.
    return Div(std::pow(a, 2) - std::pow(b, 2), std::pow(a, 2));
}

}  // namespace detail

// ---- cartesian.cpp ----

namespace {

using geodesy_frozen::detail::DegToRad;
using geodesy_frozen::detail::Div;
using geodesy_frozen::detail::EccentricitySquared;
using geodesy_frozen::detail::Finite;
using geodesy_frozen::detail::RadToDeg;

// Radius of curvature in the prime vertical at latitude phi (radians).
double PrimeVerticalRadius(double a, double e2, double phi) {
    // The radius grows from a at the equator, where the sine is 0, to a / sqrt(1 - e2), which
    // equals a^2 / b, at the pole.
    return Div(a, std::sqrt(1 - e2 * std::pow(std::sin(phi), 2)));
}

}  // namespace

// Takes degrees. (V + H) * cos(phi) is the distance from the polar axis, and cos(lam) projects it
// onto the X axis. At latitude 0, longitude 0 and H = 100, V equals a, so a = 6378137 gives
// 6378237.
double Lat_Long_H_to_X(double PHI, double LAM, double H, double a, double b) {
    const double phi = PHI * DegToRad;
    const double lam = LAM * DegToRad;
    const double e2 = EccentricitySquared(a, b);
    const double V = PrimeVerticalRadius(a, e2, phi);
    return Finite(((V + H) * std::cos(phi)) * std::cos(lam));
}

double Lat_Long_H_to_Y(double PHI, double LAM, double H, double a, double b) {
    const double phi = PHI * DegToRad;
    const double lam = LAM * DegToRad;
    const double e2 = EccentricitySquared(a, b);
    const double V = PrimeVerticalRadius(a, e2, phi);
    return Finite(((V + H) * std::cos(phi)) * std::sin(lam));
}

// Longitude plays no part because turning about the polar axis leaves Z alone. The factor 1 - e2
// shortens V to the part of the normal above the equatorial plane; at the pole V * (1 - e2) comes
// to b.
double Lat_H_to_Z(double PHI, double H, double a, double b) {
    const double phi = PHI * DegToRad;
    const double e2 = EccentricitySquared(a, b);
    const double V = PrimeVerticalRadius(a, e2, phi);
    return Finite(((V * (1 - e2)) + H) * std::sin(phi));
}

double XYZ_to_Lat(double X, double Y, double Z, double a, double b) {
    const double RootXYSqr = std::sqrt(std::pow(X, 2) + std::pow(Y, 2));
    const double e2 = EccentricitySquared(a, b);
    // For a point at height 0, Z / RootXYSqr equals (1 - e2) * tan(phi), so this start value is
    // already the answer up to rounding. On the polar axis RootXYSqr is 0 and Div throws.
    const double PHI1 = std::atan(Div(Z, RootXYSqr * (1 - e2)));
    const double PHI = Iterate_XYZ_to_Lat(a, e2, PHI1, Z, RootXYSqr);
    return Finite(PHI * RadToDeg);
}

// Fixed-point iteration in radians: each pass takes the radius at the old latitude and derives a
// new latitude from it. At least one pass runs, so the caller's start value is never returned
// unrefined.
double Iterate_XYZ_to_Lat(double a, double e2, double PHI1, double Z, double RootXYSqr) {
    double PHI2 = 0;
    for (;;) {
        const double V = PrimeVerticalRadius(a, e2, PHI1);
        // The normal meets the polar axis e2 * V * sin(PHI1) below the equatorial plane. Adding
        // that to Z gives the upright leg of a right triangle whose level leg is RootXYSqr.
        PHI2 = std::atan(Div(Z + (e2 * V) * std::sin(PHI1), RootXYSqr));
        // The negated test also leaves the loop when the difference is NaN, which Finite then
        // turns into an error. A step exactly equal to the tolerance stops too.
        if (!(std::fabs(PHI1 - PHI2) > LatTolerance)) {
            break;
        }
        PHI1 = PHI2;
    }
    return Finite(PHI2);
}

// Splits on the sign of X because atan only covers -90 to 90 degrees. A NaN in Y reaches Finite
// through the first two branches, and a NaN in X fails every comparison and falls to the throw.
double XYZ_to_Long(double X, double Y) {
    if (X > 0) {
        return Finite(std::atan(Y / X) * RadToDeg);
    }
    if (X < 0) {
        // atan gives the direction moved by half a turn; bring it back into
        // the half-plane of negative X.
        const double moved = std::atan(Y / X) * RadToDeg;
        // For (-1, 1), atan gives -45 and the result is 135; for (-1, -1) it gives 45 and the
        // result is -135. Y = 0 takes the first choice, so the negative X axis is 180, not -180.
        return Finite(Y >= 0 ? moved + 180 : moved - 180);
    }
    if (X == 0 && Y > 0) {
        return 90;
    }
    if (X == 0 && Y < 0) {
        return -90;
    }
    // On the polar axis, or X or Y is not a number.
    throw ArithmeticError("longitude of a point on the polar axis or of no number");
}

// The latitude comes back in degrees and is converted again, so its rounding is part of the
// result. RootXYSqr / cos(phi) is the length of the normal from the polar axis to the point;
// taking off V leaves the height.
double XYZ_to_H(double X, double Y, double Z, double a, double b) {
    const double phi = XYZ_to_Lat(X, Y, Z, a, b) * DegToRad;
    const double RootXYSqr = std::sqrt(std::pow(X, 2) + std::pow(Y, 2));
    const double e2 = EccentricitySquared(a, b);
    const double V = PrimeVerticalRadius(a, e2, phi);
    return Finite(Div(RootXYSqr, std::cos(phi)) - V);
}

// ---- helmert.cpp ----

namespace {

using geodesy_frozen::detail::DegToRad;
using geodesy_frozen::detail::Finite;

// Parts per million to a plain fraction: 20 becomes 0.00002.
double ScaleFactor(double s) {
    return s * 0.000001;
}
// Arc-seconds to degrees, then to radians.
double Radians(double arc_seconds) {
    return (arc_seconds / 3600) * DegToRad;
}

}  // namespace

// Uses the small-angle form of a rotation, with the angle for its sine and 1 for its cosine, so it
// suits rotations of arc-seconds. The turn about the X axis is no parameter because it leaves X
// unchanged.
double Helmert_X(double X, double Y, double Z, double DX, double Y_Rot, double Z_Rot, double s) {
    const double S = ScaleFactor(s);
    const double RY = Radians(Y_Rot);
    const double RZ = Radians(Z_Rot);
    return Finite((((X + X * S) - Y * RZ) + Z * RY) + DX);
}

// RZ enters here with the opposite sign to Helmert_X, as a rotation requires. All three functions
// need the unshifted X, Y and Z, so a caller must not overwrite one before computing the next.
double Helmert_Y(double X, double Y, double Z, double DY, double X_Rot, double Z_Rot, double s) {
    const double S = ScaleFactor(s);
    const double RX = Radians(X_Rot);
    const double RZ = Radians(Z_Rot);
    return Finite(((((X * RZ) + Y) + Y * S) - Z * RX) + DY);
}

double Helmert_Z(double X, double Y, double Z, double DZ, double X_Rot, double Y_Rot, double s) {
    const double S = ScaleFactor(s);
    const double RX = Radians(X_Rot);
    const double RY = Radians(Y_Rot);
    return Finite((((((-1 * X) * RY) + Y * RX) + Z) + Z * S) + DZ);
}

// ---- tm_forward.cpp ----

namespace {

using geodesy_frozen::detail::DegToRad;
using geodesy_frozen::detail::Div;
using geodesy_frozen::detail::Finite;

// The fractional coefficients of the arc series are single-precision values,
// widened exactly to double where they multiply the powers of n.
constexpr double c1 = static_cast<float>(5.0f / 4.0f);
constexpr double c2 = static_cast<float>(21.0f / 8.0f);
constexpr double c3 = static_cast<float>(15.0f / 8.0f);
// Unlike the other three, 35/24 has no exact binary value, so the single-precision rounding
// survives the widening and the constant differs from 35.0 / 24.0.
constexpr double c4 = static_cast<float>(35.0f / 24.0f);

// Ellipsoid quantities at a latitude, scaled by the central scale factor.
struct Curvature {
    // nu and rho carry the scale factor; e2 and eta2 are ratios in which it cancels, apart from
    // rounding.
    double af0, bf0, e2, nu, rho, eta2;
};

Curvature CurvatureAt(double a, double b, double f0, double phi) {
    Curvature c{};
    c.af0 = a * f0;
    c.bf0 = b * f0;
    c.e2 = Div(std::pow(c.af0, 2) - std::pow(c.bf0, 2), std::pow(c.af0, 2));
    const double w = 1 - c.e2 * std::pow(std::sin(phi), 2);
    c.nu = Div(c.af0, std::sqrt(w));
    c.rho = Div(c.nu * (1 - c.e2), w);
    c.eta2 = Div(c.nu, c.rho) - 1;
    return c;
}

}  // namespace

// Length of the meridian from PHI0 to PHI, both in radians, as a series to the third power of N.
// It is 0 when they are equal and negative when PHI lies south of PHI0. With N = 0 only Ma = 1
// remains, leaving the circular arc bf0 * (PHI - PHI0).
double Marc(double bf0, double N, double PHI0, double PHI) {
    const double Ma = ((1 + N) + c1 * std::pow(N, 2)) + c1 * std::pow(N, 3);
    const double Mb = ((3 * N) + (3 * std::pow(N, 2))) + c2 * std::pow(N, 3);
    const double Mc = (c3 * std::pow(N, 2)) + (c3 * std::pow(N, 3));
    const double Md = c4 * std::pow(N, 3);
    const double d = PHI - PHI0;
    const double s = PHI + PHI0;
    return Finite(bf0 * ((((Ma * d) - (Mb * std::sin(d)) * std::cos(s)) +
                          (Mc * std::sin(2 * d)) * std::cos(2 * s)) -
                         (Md * std::sin(3 * d)) * std::cos(3 * s)));
}

// Only odd powers of p occur, so points equally far east and west of LAM0 lie equally far either
// side of e0, and LAM = LAM0 gives e0 itself. The latitude of origin has no effect on the easting.
double Lat_Long_to_East(double PHI, double LAM, double a, double b, double e0, double f0,
                        double /*PHI0*/, double LAM0) {
    const double phi = PHI * DegToRad;
    const double lam = LAM * DegToRad;
    const double lam0 = LAM0 * DegToRad;
    const Curvature c = CurvatureAt(a, b, f0, phi);
    const double p = lam - lam0;

    const double tan2 = std::pow(std::tan(phi), 2);
    const double IV = c.nu * std::cos(phi);
    const double V = ((c.nu / 6) * std::pow(std::cos(phi), 3)) * (Div(c.nu, c.rho) - tan2);
    const double VI =
        ((c.nu / 120) * std::pow(std::cos(phi), 5)) *
        ((((5 - 18 * tan2) + std::pow(std::tan(phi), 4)) + 14 * c.eta2) - (58 * tan2) * c.eta2);
    return Finite(((e0 + p * IV) + std::pow(p, 3) * V) + std::pow(p, 5) * VI);
}

// Only even powers of p occur, so the northing is the same either side of LAM0. On that meridian
// it is just the arc from Marc plus n0.
double Lat_Long_to_North(double PHI, double LAM, double a, double b, double /*e0*/, double n0,
                         double f0, double PHI0, double LAM0) {
    const double phi = PHI * DegToRad;
    const double lam = LAM * DegToRad;
    const double phi0 = PHI0 * DegToRad;
    const double lam0 = LAM0 * DegToRad;
    const Curvature c = CurvatureAt(a, b, f0, phi);
    const double n = Div(c.af0 - c.bf0, c.af0 + c.bf0);
    const double p = lam - lam0;

    const double M = Marc(c.bf0, n, phi0, phi);
    const double tan2 = std::pow(std::tan(phi), 2);
    const double I = M + n0;
    const double II = ((c.nu / 2) * std::sin(phi)) * std::cos(phi);
    const double III =
        (((c.nu / 24) * std::sin(phi)) * std::pow(std::cos(phi), 3)) * ((5 - tan2) + 9 * c.eta2);
    // The fourth power is taken from the tangent itself; squaring tan2 instead could round
    // differently.
    const double IIIA = (((c.nu / 720) * std::sin(phi)) * std::pow(std::cos(phi), 5)) *
                        ((61 - 58 * tan2) + std::pow(std::tan(phi), 4));
    return Finite(((I + std::pow(p, 2) * II) + std::pow(p, 4) * III) + std::pow(p, 6) * IIIA);
}

// Only the position is text; the parsed numbers go to the numeric overload, so both forms share
// one formula.
double Lat_Long_to_East(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                        double f0, double PHI0, double LAM0) {
    return Lat_Long_to_East(numtext::TextAsNumber(PHI), numtext::TextAsNumber(LAM), a, b, e0, f0,
                            PHI0, LAM0);
}

double Lat_Long_to_North(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                         double n0, double f0, double PHI0, double LAM0) {
    return Lat_Long_to_North(numtext::TextAsNumber(PHI), numtext::TextAsNumber(LAM), a, b, e0, n0,
                             f0, PHI0, LAM0);
}

// ---- tm_inverse.cpp ----

namespace {

using geodesy_frozen::detail::DegToRad;
using geodesy_frozen::detail::Div;
using geodesy_frozen::detail::Finite;
using geodesy_frozen::detail::RadToDeg;

// The quantities both inverse series start from, at the initial latitude.
struct Footpoint {
    // Values at the latitude where the meridional arc from PHI0 matches the northing; the easting
    // plays no part in them.
    double e2, phi, nu, rho, tan_phi;
};

Footpoint FootpointOf(double North, double a, double b, double n0, double f0, double PHI0) {
    const double phi0 = PHI0 * DegToRad;
    const double af0 = a * f0;
    const double bf0 = b * f0;
    Footpoint fp{};
    fp.e2 = Div(std::pow(af0, 2) - std::pow(bf0, 2), std::pow(af0, 2));
    const double n = Div(af0 - bf0, af0 + bf0);
    // Must come before the lines below, which all evaluate at fp.phi. The axes go in already
    // scaled, so the arc is comparable with North - n0.
    fp.phi = InitialLat(North, n0, af0, phi0, n, bf0);
    const double w = 1 - fp.e2 * std::pow(std::sin(fp.phi), 2);
    fp.nu = Div(af0, std::sqrt(w));
    fp.rho = Div(fp.nu * (1 - fp.e2), w);
    fp.tan_phi = std::tan(fp.phi);
    return fp;
}

}  // namespace

// Inverts Marc by adding the remaining northing divided by afo to the latitude until the remainder
// is within tolerance. With North = n0 the guess is PHI0, the arc is 0 and PHI0 is returned
// without a pass.
double InitialLat(double North, double n0, double afo, double PHI0, double N, double bfo) {
    double PHI1 = Div(North - n0, afo) + PHI0;
    double M = Marc(bfo, N, PHI0, PHI1);
    // This value is the result when the loop is not entered; otherwise the first pass computes it
    // again from the same M and PHI1.
    double PHI2 = Div((North - n0) - M, afo) + PHI1;
    int passes = 0;
    while (std::fabs((North - n0) - M) > NorthingTolerance) {
        // One hundred corrections are allowed; a remainder still too large after them throws.
        if (passes == InitialLatMaxPasses) {
            throw ArithmeticError("initial latitude does not settle");
        }
        ++passes;
        PHI2 = Div((North - n0) - M, afo) + PHI1;
        M = Marc(bfo, N, PHI0, PHI2);
        PHI1 = PHI2;
    }
    return Finite(PHI2);
}

// Only even powers of Et occur, so East = e0 gives the footpoint latitude itself, and moving off
// the central meridian either way corrects it equally.
double E_N_to_Lat(double East, double North, double a, double b, double e0, double n0, double f0,
                  double PHI0, double /*LAM0*/) {
    const Footpoint fp = FootpointOf(North, a, b, n0, f0, PHI0);
    const double Et = East - e0;
    const double eta2 = Div(fp.nu, fp.rho) - 1;
    const double tan2 = std::pow(fp.tan_phi, 2);

    const double VII = Div(fp.tan_phi, (2 * fp.rho) * fp.nu);
    const double VIII = Div(fp.tan_phi, (24 * fp.rho) * std::pow(fp.nu, 3)) *
                        ((((3 * tan2) + 5) + eta2) - (9 * eta2) * tan2);
    const double IX = Div(fp.tan_phi, (720 * fp.rho) * std::pow(fp.nu, 5)) *
                      (((90 * tan2) + 61) + 45 * std::pow(fp.tan_phi, 4));
    return Finite(RadToDeg * (((fp.phi - std::pow(Et, 2) * VII) + std::pow(Et, 4) * VIII) -
                              std::pow(Et, 6) * IX));
}

double E_N_to_Long(double East, double North, double a, double b, double e0, double n0, double f0,
                   double PHI0, double LAM0) {
    const Footpoint fp = FootpointOf(North, a, b, n0, f0, PHI0);
    const double lam0 = LAM0 * DegToRad;
    const double Et = East - e0;
    const double tan2 = std::pow(fp.tan_phi, 2);
    // Finite is needed because pow gives infinity, not an error, for a zero cosine.
    const double sec = Finite(std::pow(std::cos(fp.phi), -1));

    const double X = Div(sec, fp.nu);
    const double XI = Div(sec, 6 * std::pow(fp.nu, 3)) * (Div(fp.nu, fp.rho) + (tan2 + tan2));
    const double XII =
        Div(sec, 120 * std::pow(fp.nu, 5)) * (((28 * tan2) + 5) + 24 * std::pow(fp.tan_phi, 4));
    const double XIIA =
        Div(sec, 5040 * std::pow(fp.nu, 7)) *
        ((((662 * tan2) + 61) + 1320 * std::pow(fp.tan_phi, 4)) + 720 * std::pow(fp.tan_phi, 6));
    // lam0 is added in radians before the single conversion to degrees. The odd powers of Et give
    // points west of e0 a longitude below LAM0.
    return Finite(RadToDeg * ((((lam0 + Et * X) - std::pow(Et, 3) * XI) + std::pow(Et, 5) * XII) -
                              std::pow(Et, 7) * XIIA));
}

}  // namespace geodesy_frozen
