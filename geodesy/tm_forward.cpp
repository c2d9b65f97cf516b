/*
 * Projects a latitude and longitude to easting and northing by series in p, the longitude
 * difference from the central meridian in radians. Both functions take the radii of curvature from
 * CurvatureAt; the northing also adds the meridional arc, which Marc builds from ArcCoefficientsOf
 * and MeridionalArc. Those two also serve grid_road.cpp, whose results must be the same doubles,
 * so the order of operations here matters.
 */
#include "geodesy/tm_forward.h"

#include <cmath>

#include "geodesy/checked_math.h"
#include "geodesy/meridional_arc.h"

namespace geodesy {
namespace {

using detail::DegToRad;
using detail::Div;
using detail::Finite;

// The fractional coefficients of the arc series are single-precision values,
// widened exactly to double where they multiply the powers of n.
constexpr double c1 = static_cast<float>(5.0f / 4.0f);
constexpr double c2 = static_cast<float>(21.0f / 8.0f);
constexpr double c3 = static_cast<float>(15.0f / 8.0f);
// Unlike the other three fractions, 35/24 has no exact binary form, so dividing in double here
// would give a different value and could change the last bits of the arc.
constexpr double c4 = static_cast<float>(35.0f / 24.0f);

// Ellipsoid quantities at a latitude, scaled by the central scale factor.
struct Curvature {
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

namespace detail {

// For N = 0, a sphere, the coefficients are 1, 0, 0 and 0, and the arc is bf0 times the latitude
// difference.
ArcCoefficients ArcCoefficientsOf(double N) {
    // Each power of n is worked out once and used in every coefficient.
    const double N2 = std::pow(N, 2);
    const double N3 = std::pow(N, 3);
    return {((1 + N) + c1 * N2) + c1 * N3, ((3 * N) + (3 * N2)) + c2 * N3, (c3 * N2) + (c3 * N3),
            c4 * N3};
}

// Each term carries d or the sine of a multiple of d, so the arc is 0 when PHI equals PHI0 and
// changes sign when the two are swapped.
double MeridionalArc(double bf0, const ArcCoefficients& k, double PHI0, double PHI) {
    const double d = PHI - PHI0;
    const double s = PHI + PHI0;
    return Finite(bf0 * ((((k.Ma * d) - (k.Mb * std::sin(d)) * std::cos(s)) +
                          (k.Mc * std::sin(2 * d)) * std::cos(2 * s)) -
                         (k.Md * std::sin(3 * d)) * std::cos(3 * s)));
}

}  // namespace detail

double Marc(double bf0, double N, double PHI0, double PHI) {
    return detail::MeridionalArc(bf0, detail::ArcCoefficientsOf(N), PHI0, PHI);
}

double Lat_Long_to_East(double PHI, double LAM, double a, double b, double e0, double f0,
                        double /*PHI0*/, double LAM0) {
    const double phi = PHI * DegToRad;
    const double lam = LAM * DegToRad;
    const double lam0 = LAM0 * DegToRad;
    const Curvature c = CurvatureAt(a, b, f0, phi);
    // The difference is not wrapped: with LAM0 = -2, LAM = 358 gives a p of one full turn, not 0,
    // so both longitudes must be counted on the same turn.
    const double p = lam - lam0;

    const double tan2 = std::pow(std::tan(phi), 2);
    const double IV = c.nu * std::cos(phi);
    const double V = ((c.nu / 6) * std::pow(std::cos(phi), 3)) * (Div(c.nu, c.rho) - tan2);
    const double VI =
        ((c.nu / 120) * std::pow(std::cos(phi), 5)) *
        ((((5 - 18 * tan2) + std::pow(std::tan(phi), 4)) + 14 * c.eta2) - (58 * tan2) * c.eta2);
    return Finite(((e0 + p * IV) + std::pow(p, 3) * V) + std::pow(p, 5) * VI);
}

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
    const double IIIA = (((c.nu / 720) * std::sin(phi)) * std::pow(std::cos(phi), 5)) *
                        ((61 - 58 * tan2) + std::pow(std::tan(phi), 4));
    // With only even powers of p, points equally far east and west of the central meridian get the
    // same northing. At the true origin M and p are 0, which leaves n0, or -100000 on the National
    // Grid.
    return Finite(((I + std::pow(p, 2) * II) + std::pow(p, 4) * III) + std::pow(p, 6) * IIIA);
}

}  // namespace geodesy
