#pragma once

#include <array>

#include "geodesy/roads.h"

namespace geodesy {

// A datum transformation by a polynomial in latitude and longitude, of
// degree 3 in each (EPSG method 9648, "General polynomial", as the OSi/OSNI
// transformation EPSG:1041 from TM75 to ETRS89 uses it): from the source
// latitude φ and longitude λ (decimal degrees, east positive)
//
//     U = scale·(φ − lat0),  V = scale·(λ − lon0),
//     Δφ″ = Σ dlat[m][n]·U^m·V^n,  Δλ″ = Σ dlon[m][n]·U^m·V^n  (m, n = 0 to 3),
//
// in arc-seconds, and the target position is φ + Δφ″/3600, λ + Δλ″/3600.
struct LatLongPolynomial {
    double lat0, lon0;                          // evaluation point, degrees
    double scale;                               // per degree
    std::array<std::array<double, 4>, 4> dlat;  // [m][n], arc-seconds
    std::array<std::array<double, 4>, 4> dlon;
};

// A rectangle of latitude and longitude, degrees, edges included.
struct LatLongBox {
    double south, north, west, east;
};

// Whether `p` lies in the box (false for a NaN angle). A polynomial fitted to
// one area extrapolates badly outside it (metres offshore of Ireland): its
// callers refuse positions outside its area of use, never falling back on
// another transformation. The source and target positions of EPSG:1041 lie
// within 3 arc-seconds of each other, so either may be checked.
bool Contains(const LatLongBox& box, const LatLong& p);

// The source position moved by the polynomial to the target datum. The sums
// are evaluated in a fixed order, by Horner's rule: for each power of U from
// the highest, the polynomial in V from the highest power down, then those
// in U. For EPSG:1041 it agrees with PROJ's +proj=horner written with the
// same coefficients to 1e-9 m (1e-14 degrees) over 100 000 random positions
// of the area of use (tests/geodesy/polynomial_agreement_test.cpp prints the
// worst figure). Throws ArithmeticError for a NaN or infinite angle or
// result.
LatLong PolynomialForward(const LatLong& source, const LatLongPolynomial& poly);

// The way back, which the polynomial gives no formula for: from the target
// position t, the fixed-point iteration s ← t − Δ(s)/3600 (both angles),
// starting at s = t, until neither angle moves by PolynomialTolerance or
// more. For EPSG:1041 each pass shrinks the error at least 700-fold over the
// area of use, so it settles in four passes at most. PROJ's +proj=horner
// inverts by an iteration that stops sooner: it lands up to 0.5 mm from
// here, where the polynomial leads back to the target to 1e-12 degrees.
// Throws ArithmeticError for a NaN or infinite angle or result and when it
// has not settled after PolynomialMaxPasses passes (a polynomial whose
// shifts grow too fast about the position).
LatLong PolynomialReverse(const LatLong& target, const LatLongPolynomial& poly);

inline constexpr double PolynomialTolerance = 1e-12;  // degrees
inline constexpr int PolynomialMaxPasses = 20;

}  // namespace geodesy
