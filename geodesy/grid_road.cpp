// The projection steps of both roads on a grid. The easting and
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

// The radii of curvature at a latitude, scaled by the central scale factor.
struct Radii {
    double nu, rho;
};

Radii RadiiAt(double af0, double e2, double sin_phi) {
    const double w = 1 - e2 * std::pow(sin_phi, 2);
    const double nu = Div(af0, std::sqrt(w));
    return {nu, Div(nu * (1 - e2), w)};
}

}  // namespace

WindowProjection::WindowProjection(const Ellipsoid& e, const GridConstants& g)
    : e0_(g.e0),
      n0_(g.n0),
      phi0_(g.PHI0 * DegToRad),
      lam0_(g.LAM0 * DegToRad),
      af0_(e.a * g.f0),
      bf0_(e.b * g.f0),
      e2_(Div(std::pow(af0_, 2) - std::pow(bf0_, 2), std::pow(af0_, 2))),
      n_(Div(af0_ - bf0_, af0_ + bf0_)),
      // A libm power at run time, as in the single functions: the
      // coefficients are worked out in their own translation unit.
      k_(detail::ArcCoefficientsOf(n_)) {}

Grid WindowProjection::Projected(const LatLong& position) const {
    const double phi = position.lat * DegToRad;
    const double lam = position.lon * DegToRad;
    const double sin_phi = std::sin(phi);
    const double cos_phi = std::cos(phi);
    const double tan_phi = std::tan(phi);
    const auto [nu, rho] = RadiiAt(af0_, e2_, sin_phi);
    const double nu_rho = Div(nu, rho);
    const double eta2 = nu_rho - 1;
    const double p = lam - lam0_;

    const double tan2 = std::pow(tan_phi, 2);
    const double tan4 = std::pow(tan_phi, 4);
    const double cos3 = std::pow(cos_phi, 3);
    const double cos5 = std::pow(cos_phi, 5);

    const double IV = nu * cos_phi;
    const double V = ((nu / 6) * cos3) * (nu_rho - tan2);
    const double VI =
        ((nu / 120) * cos5) * ((((5 - 18 * tan2) + tan4) + 14 * eta2) - (58 * tan2) * eta2);
    const double east = Finite(((e0_ + p * IV) + std::pow(p, 3) * V) + std::pow(p, 5) * VI);

    const double M = detail::MeridionalArc(bf0_, k_, phi0_, phi);
    const double I = M + n0_;
    const double II = ((nu / 2) * sin_phi) * cos_phi;
    const double III = (((nu / 24) * sin_phi) * cos3) * ((5 - tan2) + 9 * eta2);
    const double IIIA = (((nu / 720) * sin_phi) * cos5) * ((61 - 58 * tan2) + tan4);
    const double north =
        Finite(((I + std::pow(p, 2) * II) + std::pow(p, 4) * III) + std::pow(p, 6) * IIIA);
    return {east, north};
}

LatLong WindowProjection::Unprojected(const Grid& grid) const {
    const double phi = detail::InitialLatitude(grid.north, n0_, af0_, phi0_, k_, bf0_);
    const double sin_phi = std::sin(phi);
    const double cos_phi = std::cos(phi);
    const double tan_phi = std::tan(phi);
    const auto [nu, rho] = RadiiAt(af0_, e2_, sin_phi);
    const double nu_rho = Div(nu, rho);
    const double Et = grid.east - e0_;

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
        Finite(RadToDeg * ((((lam0_ + Et * X) - std::pow(Et, 3) * XI) + std::pow(Et, 5) * XII) -
                           std::pow(Et, 7) * XIIA));
    return {lat, lon};
}

}  // namespace geodesy
