// Krüger's series for the Transverse Mercator, to the sixth order in the
// third flattening n: the conformal latitude of the ellipsoid, the spherical
// Transverse Mercator of it (the complex coordinates ξ' + iη'), and the
// series that carries those to the rectified ξ + iη and back. The
// coefficients are those of Krüger's series as extended to n^6 in the
// literature on the Transverse Mercator (Karney, J. Geodesy 85, 2011,
// equations 35 and 36).
#include "geodesy/transverse_mercator.h"

#include <cmath>
#include <limits>

#include "geodesy/checked_math.h"
#include "geodesy/full_precision_math.h"

namespace geodesy {
namespace {

using detail::Div;
using detail::Finite;
using detail::kDegree;

// A series coefficient as a polynomial in n: k[0]·n + k[1]·n² + ... +
// k[5]·n⁶, by Horner's rule from the highest power.
double SeriesInN(double n, const std::array<double, 6>& k) {
    double sum = 0;
    for (int j = 5; j >= 0; --j) {
        sum = sum * n + k[static_cast<std::size_t>(j)];
    }
    return sum * n;
}

// The forward series: ξ + iη = ζ' + Σ alpha_j sin(2jζ').
std::array<double, 6> ForwardCoefficients(double n) {
    return {
        SeriesInN(n, {1.0 / 2, -2.0 / 3, 5.0 / 16, 41.0 / 180, -127.0 / 288, 7891.0 / 37800}),
        SeriesInN(n, {0, 13.0 / 48, -3.0 / 5, 557.0 / 1440, 281.0 / 630, -1983433.0 / 1935360}),
        SeriesInN(n, {0, 0, 61.0 / 240, -103.0 / 140, 15061.0 / 26880, 167603.0 / 181440}),
        SeriesInN(n, {0, 0, 0, 49561.0 / 161280, -179.0 / 168, 6601661.0 / 7257600}),
        SeriesInN(n, {0, 0, 0, 0, 34729.0 / 80640, -3418889.0 / 1995840}),
        SeriesInN(n, {0, 0, 0, 0, 0, 212378941.0 / 319334400}),
    };
}

// The inverse series: ζ' = ξ + iη − Σ beta_j sin(2j(ξ + iη)).
std::array<double, 6> InverseCoefficients(double n) {
    return {
        SeriesInN(n, {1.0 / 2, -2.0 / 3, 37.0 / 96, -1.0 / 360, -81.0 / 512, 96199.0 / 604800}),
        SeriesInN(n, {0, 1.0 / 48, 1.0 / 15, -437.0 / 1440, 46.0 / 105, -1118711.0 / 3870720}),
        SeriesInN(n, {0, 0, 17.0 / 480, -37.0 / 840, -209.0 / 4480, 5569.0 / 90720}),
        SeriesInN(n, {0, 0, 0, 4397.0 / 161280, -11.0 / 504, -830251.0 / 7257600}),
        SeriesInN(n, {0, 0, 0, 0, 4583.0 / 161280, -108847.0 / 3991680}),
        SeriesInN(n, {0, 0, 0, 0, 0, 20648693.0 / 638668800}),
    };
}

struct Complex {
    double re, im;
};

Complex Times(const Complex& x, const Complex& y) {
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

// Σ c_j sin(2jζ), j = 1 to 6, for ζ = xi + i·eta, by Clenshaw's recurrence
// on the complex argument (one sine, cosine, sinh and cosh in all).
Complex SineSeries(const std::array<double, 6>& c, double xi, double eta) {
    const double s2 = std::sin(2 * xi);
    const double c2 = std::cos(2 * xi);
    const double sh2 = std::sinh(2 * eta);
    const double ch2 = std::cosh(2 * eta);
    const Complex z{2 * c2 * ch2, -2 * s2 * sh2};  // 2 cos 2ζ
    Complex b1{0, 0};
    Complex b2{0, 0};
    for (int j = 5; j >= 0; --j) {
        const Complex zb = Times(z, b1);
        const Complex b0{zb.re - b2.re + c[static_cast<std::size_t>(j)], zb.im - b2.im};
        b2 = b1;
        b1 = b0;
    }
    return Times(b1, {s2 * ch2, c2 * sh2});  // times sin 2ζ
}

// The tangent of the conformal latitude from that of the geodetic latitude
// `tau`, on an ellipsoid of eccentricity `e`.
double ConformalTangent(double tau, double e) {
    const double sigma = std::sinh(e * std::atanh(e * Div(tau, std::hypot(1.0, tau))));
    return tau * std::hypot(1.0, sigma) - sigma * std::hypot(1.0, tau);
}

// The tangent of the geodetic latitude whose conformal latitude has the
// tangent `taup`, by Newton's method from taup / (1 - e²): the derivative of
// ConformalTangent is (1 - e²)·√(1 + τ'²)·√(1 + τ²) / (1 + (1 - e²)·τ²).
// Quadratic convergence: two or three passes for any latitude of the
// islands. Once a step is below √ε/10 of the value the next is below ε.
double GeodeticTangent(double taup, double e) {
    constexpr int kMaxPasses = 10;
    const double e2m = 1 - e * e;
    const double tolerance =
        std::sqrt(std::numeric_limits<double>::epsilon()) / 10 * std::fmax(1.0, std::fabs(taup));
    double tau = Div(taup, e2m);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const double taupa = ConformalTangent(tau, e);
        const double step = Div((taup - taupa) * (1 + e2m * tau * tau),
                                e2m * std::hypot(1.0, tau) * std::hypot(1.0, taupa));
        tau = Finite(tau + step);
        if (!(std::fabs(step) >= tolerance)) {
            return tau;
        }
    }
    throw ArithmeticError("latitude from the conformal latitude does not settle");
}

}  // namespace

TransverseMercator::TransverseMercator(const EllipsoidAF& e, const GridConstants& g)
    : lam0_(g.LAM0), e0_(g.e0) {
    const double f = e.f;
    const double n = Div(f, 2 - f);
    e_ = Finite(std::sqrt(f * (2 - f)));
    const double n2 = n * n;
    const double rectifying = Div(e.a, 1 + n) * (1 + n2 * (1.0 / 4 + n2 * (1.0 / 64 + n2 / 256)));
    k0a_ = Finite(g.f0 * rectifying);
    alpha_ = ForwardCoefficients(n);
    beta_ = InverseCoefficients(n);
    // The true origin lies on the central meridian (η' = 0), where the
    // conformal latitude is ξ' itself.
    const double xip0 = std::atan(ConformalTangent(std::tan(g.PHI0 * kDegree), e_));
    const double xi0 = xip0 + SineSeries(alpha_, xip0, 0).re;
    n0_ = Finite(g.n0 - k0a_ * xi0);
    if (k0a_ == 0) {
        throw ArithmeticError("division by zero");
    }
}

Grid TransverseMercator::Projected(const LatLong& position) const {
    const double phi = position.lat * kDegree;
    const double lam = (position.lon - lam0_) * kDegree;
    const double taup = ConformalTangent(std::tan(phi), e_);
    const double cos_lam = std::cos(lam);
    const double xip = std::atan2(taup, cos_lam);
    const double etap = std::asinh(Div(std::sin(lam), std::hypot(taup, cos_lam)));
    const Complex d = SineSeries(alpha_, xip, etap);
    return {Finite(e0_ + k0a_ * (etap + d.im)), Finite(n0_ + k0a_ * (xip + d.re))};
}

LatLong TransverseMercator::Unprojected(const Grid& grid) const {
    const double xi = Div(grid.north - n0_, k0a_);
    const double eta = Div(grid.east - e0_, k0a_);
    const Complex d = SineSeries(beta_, xi, eta);
    const double xip = Finite(xi - d.re);
    const double etap = Finite(eta - d.im);
    const double sinh_etap = std::sinh(etap);
    const double cos_xip = std::cos(xip);
    const double taup = Div(std::sin(xip), std::hypot(sinh_etap, cos_xip));
    const double tau = GeodeticTangent(taup, e_);
    return {Finite(std::atan(tau) / kDegree),
            Finite(lam0_ + std::atan2(sinh_etap, cos_xip) / kDegree)};
}

}  // namespace geodesy
