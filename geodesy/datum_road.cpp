// The datum steps of both roads. Each works out once what the single
// Cartesian and Helmert functions each work out for themselves, with the
// same operations on the same operands in the same order, so every result
// is the same double. The sine and cosine of one angle come from a single
// sincos call, as the compiler arranges it.
#include <cmath>

#include "geodesy/cartesian.h"
#include "geodesy/checked_math.h"
#include "geodesy/roads.h"

namespace geodesy {
namespace {

using detail::DegToRad;
using detail::Div;
using detail::EccentricitySquared;
using detail::Finite;
using detail::RadToDeg;

EllipsoidTerms TermsOf(const Ellipsoid& e) {
    return {e.a, EccentricitySquared(e.a, e.b)};
}

// Arc-seconds to degrees, then to radians.
double Radians(double arc_seconds) {
    return (arc_seconds / 3600) * DegToRad;
}

ShiftTerms TermsOf(const HelmertSet& h) {
    return {h.DX, h.DY, h.DZ, Radians(h.X_Rot), Radians(h.Y_Rot), Radians(h.Z_Rot), h.s * 0.000001};
}

Cartesian ToCartesianOn(const LatLong& p, const EllipsoidTerms& e) {
    const double H = 0;
    const double phi = p.lat * DegToRad;
    const double lam = p.lon * DegToRad;
    const double sin_phi = std::sin(phi);
    const double V = Div(e.a, std::sqrt(1 - e.e2 * std::pow(sin_phi, 2)));
    // X and Y share the distance from the polar axis.
    const double r = (V + H) * std::cos(phi);
    return {Finite(r * std::cos(lam)), Finite(r * std::sin(lam)),
            Finite(((V * (1 - e.e2)) + H) * sin_phi)};
}

Cartesian ShiftedBy(const Cartesian& p, const ShiftTerms& t) {
    const auto [X, Y, Z] = p;
    return {Finite((((X + X * t.S) - Y * t.RZ) + Z * t.RY) + t.DX),
            Finite(((((X * t.RZ) + Y) + Y * t.S) - Z * t.RX) + t.DY),
            Finite((((((-1 * X) * t.RY) + Y * t.RX) + Z) + Z * t.S) + t.DZ)};
}

LatLong ToLatLongOn(const Cartesian& p, const EllipsoidTerms& e) {
    const double RootXYSqr = std::sqrt(std::pow(p.X, 2) + std::pow(p.Y, 2));
    const double PHI1 = std::atan(Div(p.Z, RootXYSqr * (1 - e.e2)));
    const double PHI = Iterate_XYZ_to_Lat(e.a, e.e2, PHI1, p.Z, RootXYSqr);
    return {Finite(PHI * RadToDeg), XYZ_to_Long(p.X, p.Y)};
}

}  // namespace

Cartesian ToCartesian(const LatLong& p, const Ellipsoid& e) {
    return ToCartesianOn(p, TermsOf(e));
}

Cartesian Shifted(const Cartesian& p, const HelmertSet& h) {
    return ShiftedBy(p, TermsOf(h));
}

LatLong ToLatLong(const Cartesian& p, const Ellipsoid& e) {
    return ToLatLongOn(p, TermsOf(e));
}

DatumShift::DatumShift(const Ellipsoid& from, const HelmertSet& h, const Ellipsoid& to)
    : from_(TermsOf(from)), shift_(TermsOf(h)), to_(TermsOf(to)) {}

LatLong DatumShift::operator()(const LatLong& p) const {
    return ToLatLongOn(ShiftedBy(ToCartesianOn(p, from_), shift_), to_);
}

LatLong ShiftedDatum(const LatLong& p, const Ellipsoid& from, const HelmertSet& h,
                     const Ellipsoid& to) {
    return DatumShift(from, h, to)(p);
}

}  // namespace geodesy
