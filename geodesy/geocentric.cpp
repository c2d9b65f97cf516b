/*
 * Converts between positions on an ellipsoid's surface and Earth-centred Cartesian coordinates,
 * both ways in closed form. Each direction derives the squared eccentricity from the flattening
 * through the same helper, so the two describe one surface. No state is kept between calls.
 */
#include "geodesy/geocentric.h"

#include <cmath>

#include "geodesy/checked_math.h"
#include "geodesy/full_precision_math.h"

namespace geodesy {
namespace {

using detail::Div;
using detail::Finite;
using detail::kDegree;

double EccentricitySquaredOf(const EllipsoidAF& e) {
    // Equals 1 - (1 - f)², so f = 0.5 gives 0.75.
    return e.f * (2 - e.f);
}

}  // namespace

Cartesian GeocentricOf(const LatLong& p, const EllipsoidAF& e) {
    const double e2 = EccentricitySquaredOf(e);
    const double phi = p.lat * kDegree;
    const double lam = p.lon * kDegree;
    const double sin_phi = std::sin(phi);
    // Radius of curvature in the prime vertical.
    const double nu = Div(e.a, std::sqrt(1 - e2 * sin_phi * sin_phi));
    const double r = nu * std::cos(phi);
    return {Finite(r * std::cos(lam)), Finite(r * std::sin(lam)), Finite(nu * (1 - e2) * sin_phi)};
}

LatLong GeodeticOf(const Cartesian& c, const EllipsoidAF& e) {
    if (!std::isfinite(c.X) || !std::isfinite(c.Y) || !std::isfinite(c.Z)) {
        throw ArithmeticError("Cartesian coordinate is not finite");
    }
    const double e2 = EccentricitySquaredOf(e);
    const double e4 = e2 * e2;
    const double a2 = e.a * e.a;
    const double w2 = c.X * c.X + c.Y * c.Y;
    const double w = std::sqrt(w2);  // distance from the polar axis
    const double p = Div(w2, a2);
    const double q = Div((1 - e2) * c.Z * c.Z, a2);
    const double r = (p + q - e4) / 6;
    // Written as a negation so that a NaN r is refused too. A positive r keeps the division by r³
    // and the square root below defined.
    if (!(r > 0)) {
        throw ArithmeticError("point too near the centre of the ellipsoid");
    }
    const double s = e4 * p * q / (4 * r * r * r);
    const double t = std::cbrt(1 + s + std::sqrt(s * (2 + s)));
    const double u = r * (1 + t + 1 / t);
    const double v = std::sqrt(u * u + e4 * q);
    const double uv = u + v;
    const double k0 = Div(e2 * (uv - q), 2 * v);
    const double k = std::sqrt(uv + k0 * k0) - k0;
    const double d = Div(k * w, k + e2);
    // Half-angle form of atan(Z / d) that stays defined on the polar axis: there d is 0, so a
    // positive Z gives 2·atan(1), which is 90 degrees.
    const double lat = 2 * std::atan(Div(c.Z, d + std::hypot(d, c.Z)));
    return {Finite(lat / kDegree), Finite(std::atan2(c.Y, c.X) / kDegree)};
}

}  // namespace geodesy
