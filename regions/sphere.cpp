/*
 * Turns latitude and longitude into unit vectors and measures how far a point lies from a
 * great-circle arc, with no inverse trigonometry in the comparison itself. ArcBetween does the
 * normalising and cross products once per arc, so that ChordSquaredToArc costs a few dot products
 * for each point. No state is shared.
 */
#include "regions/sphere.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace regions {
namespace {

double Dot(UnitVector u, UnitVector v) {
    return u.x * v.x + u.y * v.y + u.z * v.z;
}

UnitVector Cross(UnitVector u, UnitVector v) {
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

}  // namespace

double ChordSquaredBetween(UnitVector u, UnitVector v) {
    const double dx = u.x - v.x, dy = u.y - v.y, dz = u.z - v.z;
    return dx * dx + dy * dy + dz * dz;
}

UnitVector UnitVectorOf(double lat, double lon) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    const double phi = lat * kRadiansPerDegree, lambda = lon * kRadiansPerDegree;
    const double cos_phi = std::cos(phi);
    return {cos_phi * std::cos(lambda), cos_phi * std::sin(lambda), std::sin(phi)};
}

Arc ArcBetween(UnitVector a, UnitVector b) {
    const UnitVector normal = Cross(a, b);
    // The sine of the angle between a and b: zero for equal or opposite points, which would leave
    // the pole NaN.
    const double length = std::sqrt(Dot(normal, normal));
    const UnitVector pole{normal.x / length, normal.y / length, normal.z / length};
    return {a, b, pole, Cross(pole, a), Cross(b, pole)};
}

double ChordSquaredToArc(const Arc& arc, UnitVector p) {
    // Both hold when the foot of the perpendicular falls on the arc: from (1,0,0) to (0,1,0) they
    // read y >= 0 and x >= 0.
    if (Dot(p, arc.into_a) >= 0 && Dot(p, arc.into_b) >= 0) {
        // sin θ = |p · pole|, and (2 sin(θ/2))² = 2 − 2 cos θ, written so
        // that a small θ loses no digits.
        const double sine = Dot(p, arc.pole);
        const double sine_squared = sine * sine;
        return 2 * sine_squared / (1 + std::sqrt(1 - sine_squared));
    }
    return std::min(ChordSquaredBetween(p, arc.a), ChordSquaredBetween(p, arc.b));
}

double ChordSquaredOfAngle(double angle) {
    const double chord = 2 * std::sin(angle / 2);
    return chord * chord;
}

double AngleOfChordSquared(double chord_squared) {
    return 2 * std::asin(std::sqrt(chord_squared) / 2);
}

}  // namespace regions
