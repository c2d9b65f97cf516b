/*
 * Finds the latitude whose scaled meridional arc matches the northing, by repeated correction,
 * then applies power series in the distance from the central meridian to get latitude or
 * longitude. Both public conversions convert the origin to radians, take the shared quantities
 * from FootpointOf, and turn only the final sum back into degrees. The axes are multiplied by the
 * scale factor first, so the series use grid metres directly.
 */
#include "geodesy/tm_inverse.h"

#include <cmath>

#include "geodesy/checked_math.h"
#include "geodesy/meridional_arc.h"
#include "geodesy/tm_forward.h"

namespace geodesy {
namespace {

using detail::DegToRad;
using detail::Div;
using detail::Finite;
using detail::RadToDeg;

// The quantities both inverse series start from, at the initial latitude.
struct Footpoint {
    double e2, phi, nu, rho, tan_phi;
};

// PHI0 arrives in degrees, while the arc iteration needs radians. The latitude must be settled
// before the radii nu and rho, which are evaluated at it. With equal axes e2 is 0 and both radii
// equal af0.
Footpoint FootpointOf(double North, double a, double b, double n0, double f0, double PHI0) {
    const double phi0 = PHI0 * DegToRad;
    const double af0 = a * f0;
    const double bf0 = b * f0;
    Footpoint fp{};
    fp.e2 = Div(std::pow(af0, 2) - std::pow(bf0, 2), std::pow(af0, 2));
    const double n = Div(af0 - bf0, af0 + bf0);
    fp.phi = InitialLat(North, n0, af0, phi0, n, bf0);
    const double w = 1 - fp.e2 * std::pow(std::sin(fp.phi), 2);
    fp.nu = Div(af0, std::sqrt(w));
    fp.rho = Div(fp.nu * (1 - fp.e2), w);
    fp.tan_phi = std::tan(fp.phi);
    return fp;
}

}  // namespace

double InitialLat(double North, double n0, double afo, double PHI0, double N, double bfo) {
    // Every pass takes the arc with the same n: its coefficients once.
    return detail::InitialLatitude(North, n0, afo, PHI0, detail::ArcCoefficientsOf(N), bfo);
}

namespace detail {

double InitialLatitude(double North, double n0, double afo, double PHI0, const ArcCoefficients& k,
                       double bfo) {
    // First guess: the arc as if on a circle of radius afo. When North equals n0 this is PHI0, the
    // arc is 0 and the loop is skipped.
    double PHI1 = Div(North - n0, afo) + PHI0;
    double M = MeridionalArc(bfo, k, PHI0, PHI1);
    double PHI2 = Div((North - n0) - M, afo) + PHI1;
    int passes = 0;
    while (std::fabs((North - n0) - M) > NorthingTolerance) {
        if (passes == MaxIterationPasses) {
            throw ArithmeticError("initial latitude does not settle");
        }
        ++passes;
        // The first pass recomputes the value from before the loop. M must belong to PHI1 here, so
        // PHI1 moves on only after the new arc is taken.
        PHI2 = Div((North - n0) - M, afo) + PHI1;
        M = MeridionalArc(bfo, k, PHI0, PHI2);
        PHI1 = PHI2;
    }
    return Finite(PHI2);
}

}  // namespace detail

double E_N_to_Lat(double East, double North, double a, double b, double e0, double n0, double f0,
                  double PHI0, double /*LAM0*/) {
    const Footpoint fp = FootpointOf(North, a, b, n0, f0, PHI0);
    const double Et = East - e0;
    // Zero on a sphere, where the two radii agree.
    const double eta2 = Div(fp.nu, fp.rho) - 1;
    const double tan2 = std::pow(fp.tan_phi, 2);

    const double VII = Div(fp.tan_phi, (2 * fp.rho) * fp.nu);
    const double VIII = Div(fp.tan_phi, (24 * fp.rho) * std::pow(fp.nu, 3)) *
                        ((((3 * tan2) + 5) + eta2) - (9 * eta2) * tan2);
    const double IX = Div(fp.tan_phi, (720 * fp.rho) * std::pow(fp.nu, 5)) *
                      (((90 * tan2) + 61) + 45 * std::pow(fp.tan_phi, 4));
    // Only even powers of Et occur, so points equally far east and west of the central meridian
    // get the same latitude.
    return Finite(RadToDeg * (((fp.phi - std::pow(Et, 2) * VII) + std::pow(Et, 4) * VIII) -
                              std::pow(Et, 6) * IX));
}

double E_N_to_Long(double East, double North, double a, double b, double e0, double n0, double f0,
                   double PHI0, double LAM0) {
    const Footpoint fp = FootpointOf(North, a, b, n0, f0, PHI0);
    const double lam0 = LAM0 * DegToRad;
    const double Et = East - e0;
    const double tan2 = std::pow(fp.tan_phi, 2);
    const double sec = Finite(std::pow(std::cos(fp.phi), -1));

    const double X = Div(sec, fp.nu);
    const double XI = Div(sec, 6 * std::pow(fp.nu, 3)) * (Div(fp.nu, fp.rho) + (tan2 + tan2));
    const double XII =
        Div(sec, 120 * std::pow(fp.nu, 5)) * (((28 * tan2) + 5) + 24 * std::pow(fp.tan_phi, 4));
    const double XIIA =
        Div(sec, 5040 * std::pow(fp.nu, 7)) *
        ((((662 * tan2) + 61) + 1320 * std::pow(fp.tan_phi, 4)) + 720 * std::pow(fp.tan_phi, 6));
    // Odd powers give the offset the sign of Et; at Et = 0 only lam0 remains.
    return Finite(RadToDeg * ((((lam0 + Et * X) - std::pow(Et, 3) * XI) + std::pow(Et, 5) * XII) -
                              std::pow(Et, 7) * XIIA));
}

}  // namespace geodesy
