#pragma once

// The developed meridional arc split into the part that depends on the ratio
// n alone and the part that depends on the latitudes, so that an iteration
// over latitudes with one n, or a road that always projects on one grid,
// works out the coefficients once. Internal to the geodesy library.
namespace geodesy::detail {

// The four series coefficients of the arc for a ratio n (dimensionless).
struct ArcCoefficients {
    double Ma, Mb, Mc, Md;
};

ArcCoefficients ArcCoefficientsOf(double N);

// The arc from PHI0 to PHI (radians) in metres, scaled by bf0 = b·F0
// (metres). Throws ArithmeticError when the result is not finite.
double MeridionalArc(double bf0, const ArcCoefficients& k, double PHI0, double PHI);

// InitialLat with the arc coefficients of its ratio n already worked out:
// the same units, result and faults.
double InitialLatitude(double North, double n0, double afo, double PHI0, const ArcCoefficients& k,
                       double bfo);

}  // namespace geodesy::detail
