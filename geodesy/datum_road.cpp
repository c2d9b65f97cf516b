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

// What the Cartesian functions derive from the axes on every call.
struct EllipsoidTerms {
    double a;
    double e2;
};

EllipsoidTerms TermsOf(const Ellipsoid& e) {
    return {e.a, EccentricitySquared(e.a, e.b)};
}

// The Helmert parameters in the units the shift works in: the scale factor
// and the rotations in radians.
struct ShiftTerms {
    double DX, DY, DZ;
    double RX, RY, RZ;
    double S;
};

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

// The terms of one road's two ellipsoids and its shift, worked out once.
struct DatumRoad {
    EllipsoidTerms from;
    ShiftTerms shift;
    EllipsoidTerms to;
};

LatLong Along(const LatLong& p, const DatumRoad& road) {
    return ToLatLongOn(ShiftedBy(ToCartesianOn(p, road.from), road.shift), road.to);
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

LatLong ShiftedDatum(const LatLong& p, const Ellipsoid& from, const HelmertSet& h,
                     const Ellipsoid& to) {
    return Along(p, {TermsOf(from), TermsOf(h), TermsOf(to)});
}

LatLong WGS84ToOSGB36(const LatLong& wgs84) {
    static const DatumRoad road{TermsOf(WGS84), TermsOf(WGS84_to_OSGB36), TermsOf(OSGB36)};
    return Along(wgs84, road);
}

LatLong OSGB36ToWGS84(const LatLong& osgb36) {
    static const DatumRoad road{TermsOf(OSGB36), TermsOf(OSGB36_to_WGS84), TermsOf(WGS84)};
    return Along(osgb36, road);
}

}  // namespace geodesy
