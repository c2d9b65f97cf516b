/*
 * Moves positions by a polynomial shift, adding it directly on the way forward and solving for the
 * source by iteration on the way back. Both ways take the shift from ShiftAt, which expects a
 * source position. Neither applies the area check, which is left to the caller.
 */
#include "geodesy/latlong_polynomial.h"

#include <cmath>

#include "geodesy/checked_math.h"

namespace geodesy {
namespace {

using detail::Finite;

using Coefficients = std::array<std::array<double, 4>, 4>;

// Σ c[m][n]·U^m·V^n by Horner's rule, V inside, U outside.
double Sum(const Coefficients& c, double U, double V) {
    double sum = 0;
    for (int m = 3; m >= 0; --m) {
        const auto& row = c[static_cast<std::size_t>(m)];
        const double in_v = ((row[3] * V + row[2]) * V + row[1]) * V + row[0];
        // Starting from 0, the passes build ((r3·U + r2)·U + r1)·U + r0, where r3 to r0 are the
        // rows' values in V.
        sum = sum * U + in_v;
    }
    return sum;
}

// The shifts in degrees at a source position.
LatLong ShiftAt(const LatLong& source, const LatLongPolynomial& poly) {
    const double U = poly.scale * (source.lat - poly.lat0);
    const double V = poly.scale * (source.lon - poly.lon0);
    return {Finite(Sum(poly.dlat, U, V) / 3600), Finite(Sum(poly.dlon, U, V) / 3600)};
}

}  // namespace

bool Contains(const LatLongBox& box, const LatLong& p) {
    return p.lat >= box.south && p.lat <= box.north && p.lon >= box.west && p.lon <= box.east;
}

LatLong PolynomialForward(const LatLong& source, const LatLongPolynomial& poly) {
    const LatLong d = ShiftAt(source, poly);
    return {Finite(source.lat + d.lat), Finite(source.lon + d.lon)};
}

LatLong PolynomialReverse(const LatLong& target, const LatLongPolynomial& poly) {
    LatLong source = target;
    for (int pass = 0; pass < PolynomialMaxPasses; ++pass) {
        // The shift is taken at the latest estimate of the source but subtracted from the fixed
        // target, so rounding does not build up from pass to pass.
        const LatLong d = ShiftAt(source, poly);
        const LatLong next{Finite(target.lat - d.lat), Finite(target.lon - d.lon)};
        const bool settled = std::fabs(next.lat - source.lat) < PolynomialTolerance &&
                             std::fabs(next.lon - source.lon) < PolynomialTolerance;
        // Stored before the test, so the newest estimate is the one returned.
        source = next;
        if (settled) {
            return source;
        }
    }
    throw ArithmeticError("the polynomial's way back does not settle");
}

}  // namespace geodesy
