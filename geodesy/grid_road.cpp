// The projection steps of both roads on the National Grid. The easting and
// the northing share the curvature and the powers of the sine, cosine and
// tangent of one latitude; the inverse latitude and longitude share the
// footpoint latitude and everything derived from it. Each quantity is formed
// with the same operations on the same operands, in the same order, as the
// single projection functions form it, so every result is the same double.
// The compiler takes the sine and the cosine of one latitude with a single
// sincos call, which gives exactly what sin and cos give (the bit-identity
// test holds it to them).
#include <cmath>

#include "geodesy/checked_math.h"
#include "geodesy/meridional_arc.h"
#include "geodesy/roads.h"

namespace geodesy {
namespace {

using detail::DegToRad;
using detail::Div;
using detail::Finite;
using detail::RadToDeg;

// What the projection functions derive from the axes and the grid constants
// on every call.
struct GridTerms {
    double e0, n0;      // false easting and northing
    double phi0, lam0;  // true origin, radians
    double af0, bf0;    // axes scaled by the central scale factor
    double e2;          // squared eccentricity from the scaled axes
    double n;           // (af0 - bf0) / (af0 + bf0)
    detail::ArcCoefficients k;
};

GridTerms TermsOf(const Ellipsoid& e, const GridConstants& g) {
    GridTerms t{};
    t.e0 = g.e0;
    t.n0 = g.n0;
    t.phi0 = g.PHI0 * DegToRad;
    t.lam0 = g.LAM0 * DegToRad;
    t.af0 = e.a * g.f0;
    t.bf0 = e.b * g.f0;
    t.e2 = Div(std::pow(t.af0, 2) - std::pow(t.bf0, 2), std::pow(t.af0, 2));
    t.n = Div(t.af0 - t.bf0, t.af0 + t.bf0);
    // A libm power at run time, as in the single functions: the coefficients
    // are worked out in their own translation unit.
    t.k = detail::ArcCoefficientsOf(t.n);
    return t;
}

const GridTerms& NationalGridTerms() {
    static const GridTerms terms = TermsOf(OSGB36, NationalGrid);
    return terms;
}

// The radii of curvature at a latitude, scaled by the central scale factor.
struct Radii {
    double nu, rho;
};

Radii RadiiAt(const GridTerms& t, double sin_phi) {
    const double w = 1 - t.e2 * std::pow(sin_phi, 2);
    const double nu = Div(t.af0, std::sqrt(w));
    return {nu, Div(nu * (1 - t.e2), w)};
}

}  // namespace

Grid Projected(const LatLong& osgb36) {
    const GridTerms& t = NationalGridTerms();
    const double phi = osgb36.lat * DegToRad;
    const double lam = osgb36.lon * DegToRad;
    const double sin_phi = std::sin(phi);
    const double cos_phi = std::cos(phi);
    const double tan_phi = std::tan(phi);
    const auto [nu, rho] = RadiiAt(t, sin_phi);
    const double nu_rho = Div(nu, rho);
    const double eta2 = nu_rho - 1;
    const double p = lam - t.lam0;

    const double tan2 = std::pow(tan_phi, 2);
    const double tan4 = std::pow(tan_phi, 4);
    const double cos3 = std::pow(cos_phi, 3);
    const double cos5 = std::pow(cos_phi, 5);

    const double IV = nu * cos_phi;
    const double V = ((nu / 6) * cos3) * (nu_rho - tan2);
    const double VI =
        ((nu / 120) * cos5) * ((((5 - 18 * tan2) + tan4) + 14 * eta2) - (58 * tan2) * eta2);
    const double east = Finite(((t.e0 + p * IV) + std::pow(p, 3) * V) + std::pow(p, 5) * VI);

    const double M = detail::MeridionalArc(t.bf0, t.k, t.phi0, phi);
    const double I = M + t.n0;
    const double II = ((nu / 2) * sin_phi) * cos_phi;
    const double III = (((nu / 24) * sin_phi) * cos3) * ((5 - tan2) + 9 * eta2);
    const double IIIA = (((nu / 720) * sin_phi) * cos5) * ((61 - 58 * tan2) + tan4);
    const double north =
        Finite(((I + std::pow(p, 2) * II) + std::pow(p, 4) * III) + std::pow(p, 6) * IIIA);
    return {east, north};
}

LatLong Unprojected(const Grid& grid) {
    const GridTerms& t = NationalGridTerms();
    const double phi = detail::InitialLatitude(grid.north, t.n0, t.af0, t.phi0, t.k, t.bf0);
    const double sin_phi = std::sin(phi);
    const double cos_phi = std::cos(phi);
    const double tan_phi = std::tan(phi);
    const auto [nu, rho] = RadiiAt(t, sin_phi);
    const double nu_rho = Div(nu, rho);
    const double Et = grid.east - t.e0;

    const double tan2 = std::pow(tan_phi, 2);
    const double tan4 = std::pow(tan_phi, 4);
    const double nu3 = std::pow(nu, 3);
    const double nu5 = std::pow(nu, 5);

    const double eta2 = nu_rho - 1;
    const double VII = Div(tan_phi, (2 * rho) * nu);
    const double VIII =
        Div(tan_phi, (24 * rho) * nu3) * ((((3 * tan2) + 5) + eta2) - (9 * eta2) * tan2);
    const double IX = Div(tan_phi, (720 * rho) * nu5) * (((90 * tan2) + 61) + 45 * tan4);
    const double lat = Finite(RadToDeg * (((phi - std::pow(Et, 2) * VII) + std::pow(Et, 4) * VIII) -
                                          std::pow(Et, 6) * IX));

    const double sec = Finite(std::pow(cos_phi, -1));
    const double X = Div(sec, nu);
    const double XI = Div(sec, 6 * nu3) * (nu_rho + (tan2 + tan2));
    const double XII = Div(sec, 120 * nu5) * (((28 * tan2) + 5) + 24 * tan4);
    const double XIIA = Div(sec, 5040 * std::pow(nu, 7)) *
                        ((((662 * tan2) + 61) + 1320 * tan4) + 720 * std::pow(tan_phi, 6));
    const double lon =
        Finite(RadToDeg * ((((t.lam0 + Et * X) - std::pow(Et, 3) * XI) + std::pow(Et, 5) * XII) -
                           std::pow(Et, 7) * XIIA));
    return {lat, lon};
}

}  // namespace geodesy
