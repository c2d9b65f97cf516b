/*
 * Converts latitude, longitude and height on an ellipsoid to Earth-centred coordinates and back.
 * The three forward functions each derive e2 and the prime vertical radius afresh, so they share
 * no state and can be called in any order. Going back, XYZ_to_Lat works out a starting latitude
 * and hands it to Iterate_XYZ_to_Lat, while the longitude needs only X and Y.
 */
#include "geodesy/cartesian.h"

#include <cmath>

#include "geodesy/checked_math.h"

namespace geodesy {
namespace {

using detail::DegToRad;
using detail::Div;
using detail::EccentricitySquared;
using detail::Finite;
using detail::RadToDeg;

// Radius of curvature in the prime vertical at latitude phi (radians).
double PrimeVerticalRadius(double a, double e2, double phi) {
    return Div(a, std::sqrt(1 - e2 * std::pow(std::sin(phi), 2)));
}

}  // namespace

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

double Lat_H_to_Z(double PHI, double H, double a, double b) {
    const double phi = PHI * DegToRad;
    const double e2 = EccentricitySquared(a, b);
    const double V = PrimeVerticalRadius(a, e2, phi);
    // The factor 1 - e2 is b²/a². At the pole V is a²/b, so the product is b and Z comes to b + H,
    // up to rounding.
    return Finite(((V * (1 - e2)) + H) * std::sin(phi));
}

double XYZ_to_Lat(double X, double Y, double Z, double a, double b) {
    const double RootXYSqr = std::sqrt(std::pow(X, 2) + std::pow(Y, 2));
    const double e2 = EccentricitySquared(a, b);
    const double PHI1 = std::atan(Div(Z, RootXYSqr * (1 - e2)));
    const double PHI = Iterate_XYZ_to_Lat(a, e2, PHI1, Z, RootXYSqr);
    return Finite(PHI * RadToDeg);
}

double Iterate_XYZ_to_Lat(double a, double e2, double PHI1, double Z, double RootXYSqr) {
    for (int passes = 1;; ++passes) {
        const double V = PrimeVerticalRadius(a, e2, PHI1);
        const double PHI2 = std::atan(Div(Z + (e2 * V) * std::sin(PHI1), RootXYSqr));
        // The negated test lets a NaN difference end the loop here as well, so that Finite throws
        // at once instead of after the remaining passes.
        if (!(std::fabs(PHI1 - PHI2) > LatTolerance)) {
            return Finite(PHI2);
        }
        // Tested after the settling check, so the latitude of the last allowed pass can still be
        // returned.
        if (passes == MaxIterationPasses) {
            throw ArithmeticError("latitude does not settle");
        }
        PHI1 = PHI2;
    }
}

double XYZ_to_Long(double X, double Y) {
    if (X > 0) {
        return Finite(std::atan(Y / X) * RadToDeg);
    }
    if (X < 0) {
        // atan gives the direction moved by half a turn; bring it back into
        // the half-plane of negative X.
        const double moved = std::atan(Y / X) * RadToDeg;
        // X = -1, Y = 1 gives -45 + 180 = 135, and Y = -1 gives 45 - 180 = -135. Y = 0 takes the
        // first branch and gives 180.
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

}  // namespace geodesy
