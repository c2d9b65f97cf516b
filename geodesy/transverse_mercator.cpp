// Krüger's series for the Transverse Mercator, to the sixth order in the
// third flattening n: the conformal latitude of the ellipsoid, the spherical
// Transverse Mercator of it (the complex coordinates ξ' + iη'), and the
// series that carries those to the rectified ξ + iη and back; on the way back
// a series in n also carries the conformal latitude to the geodetic one. The
// coefficients are those of Krüger's series as extended to n^6 in the
// literature on the Transverse Mercator (Karney, J. Geodesy 85, 2011,
// equations 35, 36 and the series of the conformal latitude).
#include "geodesy/transverse_mercator.h"

#include <cmath>

#include "geodesy/checked_math.h"
#include "geodesy/full_precision_math.h"

namespace geodesy {
namespace {

using detail::Div;
using detail::Finite;
using detail::kDegree;

using Series = std::array<double, 6>;

// A series coefficient as a polynomial in n: k[0]·n + k[1]·n² + ... +
// k[5]·n⁶, by Horner's rule from the highest power.
double SeriesInN(double n, const Series& k) {
    double sum = 0;
    for (int j = 5; j >= 0; --j) {
        sum = sum * n + k[static_cast<std::size_t>(j)];
    }
    return sum * n;
}

// The forward series: ξ + iη = ζ' + Σ alpha_j sin(2jζ').
Series ForwardCoefficients(double n) {
    return {
        SeriesInN(n, {1.0 / 2, -2.0 / 3, 5.0 / 16, 41.0 / 180, -127.0 / 288, 7891.0 / 37800}),
        SeriesInN(n, {0, 13.0 / 48, -3.0 / 5, 557.0 / 1440, 281.0 / 630, -1983433.0 / 1935360}),
        SeriesInN(n, {0, 0, 61.0 / 240, -103.0 / 140, 15061.0 / 26880, 167603.0 / 181440}),
        SeriesInN(n, {0, 0, 0, 49561.0 / 161280, -179.0 / 168, 6601661.0 / 7257600}),
        SeriesInN(n, {0, 0, 0, 0, 34729.0 / 80640, -3418889.0 / 1995840}),
        SeriesInN(n, {0, 0, 0, 0, 0, 212378941.0 / 319334400}),
    };
}

// The inverse series: ζ' = ξ + iη − Σ beta_j sin(2j(ξ + iη)), its
// coefficients negated so that the same sum adds them.
Series InverseCoefficients(double n) {
    return {
        -SeriesInN(n, {1.0 / 2, -2.0 / 3, 37.0 / 96, -1.0 / 360, -81.0 / 512, 96199.0 / 604800}),
        -SeriesInN(n, {0, 1.0 / 48, 1.0 / 15, -437.0 / 1440, 46.0 / 105, -1118711.0 / 3870720}),
        -SeriesInN(n, {0, 0, 17.0 / 480, -37.0 / 840, -209.0 / 4480, 5569.0 / 90720}),
        -SeriesInN(n, {0, 0, 0, 4397.0 / 161280, -11.0 / 504, -830251.0 / 7257600}),
        -SeriesInN(n, {0, 0, 0, 0, 4583.0 / 161280, -108847.0 / 3991680}),
        -SeriesInN(n, {0, 0, 0, 0, 0, 20648693.0 / 638668800}),
    };
}

// The geodetic latitude from the conformal latitude χ: φ = χ + Σ c_j sin(2jχ).
Series LatitudeCoefficients(double n) {
    return {
        SeriesInN(n, {2, -2.0 / 3, -2, 116.0 / 45, 26.0 / 45, -2854.0 / 675}),
        SeriesInN(n, {0, 7.0 / 3, -8.0 / 5, -227.0 / 45, 2704.0 / 315, 2323.0 / 945}),
        SeriesInN(n, {0, 0, 56.0 / 15, -136.0 / 35, -1262.0 / 105, 73814.0 / 2835}),
        SeriesInN(n, {0, 0, 0, 4279.0 / 630, -332.0 / 35, -399572.0 / 14175}),
        SeriesInN(n, {0, 0, 0, 0, 4174.0 / 315, -144838.0 / 6237}),
        SeriesInN(n, {0, 0, 0, 0, 0, 601676.0 / 22275}),
    };
}

struct Complex {
    double re, im;
};

Complex Times(const Complex& x, const Complex& y) {
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

// sinh and cosh of x from one expm1, exact where x is small.
struct Hyperbolic {
    double sinh, cosh;
};

Hyperbolic HyperbolicOf(double x) {
    const double m = std::expm1(x);  // e^x − 1
    const double ex = m + 1;
    const double half_square = m * m / (2 * ex);  // cosh x − 1
    return {Div(m * (m + 2), 2 * ex), 1 + half_square};
}

// The sine and cosine of twice an angle, and the sinh and cosh of twice a
// number, from those of the angle and the number.
struct Doubled {
    double sin2, cos2;
    double sinh2, cosh2;
};

Doubled DoubledOf(double sin_x, double cos_x, double sinh_y, double cosh_y) {
    return {2 * sin_x * cos_x, (cos_x - sin_x) * (cos_x + sin_x), 2 * sinh_y * cosh_y,
            1 + 2 * sinh_y * sinh_y};
}

Doubled DoubledOf(double x, double y) {
    const Hyperbolic h = HyperbolicOf(2 * y);
    return {std::sin(2 * x), std::cos(2 * x), h.sinh, h.cosh};
}

// Σ c_j sin(2jζ), j = 1 to 6, for ζ = x + i·y, by Clenshaw's recurrence on
// the complex argument, given the sine and cosine of 2x and the sinh and
// cosh of 2y. With y = 0 the sum is real.
Complex SineSeries(const Series& c, const Doubled& d) {
    const Complex z{2 * d.cos2 * d.cosh2, -2 * d.sin2 * d.sinh2};  // 2 cos 2ζ
    Complex b1{0, 0};
    Complex b2{0, 0};
    for (int j = 5; j >= 0; --j) {
        const Complex zb = Times(z, b1);
        const Complex b0{zb.re - b2.re + c[static_cast<std::size_t>(j)], zb.im - b2.im};
        b2 = b1;
        b1 = b0;
    }
    return Times(b1, {d.sin2 * d.cosh2, d.cos2 * d.sinh2});  // times sin 2ζ
}

// The same sum for a real argument x, given the sine and cosine of x.
double RealSineSeries(const Series& c, double sin_x, double cos_x) {
    const double s2 = 2 * sin_x * cos_x;
    const double z = 2 * ((cos_x - sin_x) * (cos_x + sin_x));
    double b1 = 0;
    double b2 = 0;
    for (int j = 5; j >= 0; --j) {
        const double b0 = z * b1 - b2 + c[static_cast<std::size_t>(j)];
        b2 = b1;
        b1 = b0;
    }
    return b1 * s2;
}

// The tangent of the conformal latitude of the geodetic latitude whose sine
// and cosine are given (cos_phi ≥ 0), on an ellipsoid of eccentricity e:
// τ' = τ·√(1 + σ²) − σ·√(1 + τ²), σ = sinh(e·atanh(e·sin φ)).
double ConformalTangent(double sin_phi, double cos_phi, double e) {
    const double sigma = std::sinh(e * std::atanh(e * sin_phi));
    return Div(sin_phi * std::sqrt(1 + sigma * sigma) - sigma, cos_phi);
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
    if (k0a_ == 0) {
        throw ArithmeticError("division by zero");
    }
    alpha_ = ForwardCoefficients(n);
    beta_ = InverseCoefficients(n);
    latitude_ = LatitudeCoefficients(n);
    // The true origin lies on the central meridian (η' = 0), where ξ' is the
    // conformal latitude.
    const double phi0 = g.PHI0 * kDegree;
    const double xip0 = std::atan(ConformalTangent(std::sin(phi0), std::cos(phi0), e_));
    const double xi0 = xip0 + SineSeries(alpha_, DoubledOf(xip0, 0)).re;
    n0_ = Finite(g.n0 - k0a_ * xi0);
}

Grid TransverseMercator::Projected(const LatLong& position) const {
    const double phi = position.lat * kDegree;
    const double lam = (position.lon - lam0_) * kDegree;
    const double taup = ConformalTangent(std::sin(phi), std::cos(phi), e_);
    const double cos_lam = std::cos(lam);
    // The sphere's Transverse Mercator of the conformal latitude: ξ' the
    // angle of (τ', cos λ), sinh η' = sin λ / √(τ'² + cos² λ).
    const double r = std::sqrt(taup * taup + cos_lam * cos_lam);
    const double sinh_etap = Div(std::sin(lam), r);
    const double cosh_etap = std::sqrt(1 + sinh_etap * sinh_etap);
    const double xip = std::atan2(taup, cos_lam);
    const double etap = std::asinh(sinh_etap);
    const Complex d =
        SineSeries(alpha_, DoubledOf(Div(taup, r), Div(cos_lam, r), sinh_etap, cosh_etap));
    return {Finite(e0_ + k0a_ * (etap + d.im)), Finite(n0_ + k0a_ * (xip + d.re))};
}

LatLong TransverseMercator::Unprojected(const Grid& grid) const {
    const double xi = (grid.north - n0_) / k0a_;
    const double eta = (grid.east - e0_) / k0a_;
    const Complex d = SineSeries(beta_, DoubledOf(xi, eta));
    const double xip = Finite(xi + d.re);
    const Hyperbolic etap = HyperbolicOf(Finite(eta + d.im));
    const double sin_xip = std::sin(xip);
    const double cos_xip = std::cos(xip);
    // The conformal latitude χ of the point, by the sphere's inverse: its
    // sine sin ξ' / cosh η', its cosine √(sinh² η' + cos² ξ') / cosh η'.
    const double q = std::sqrt(etap.sinh * etap.sinh + cos_xip * cos_xip);
    const double chi = std::atan2(sin_xip, q);
    const double dchi = RealSineSeries(latitude_, sin_xip / etap.cosh, q / etap.cosh);
    return {Finite((chi + dchi) / kDegree),
            Finite(lam0_ + std::atan2(etap.sinh, cos_xip) / kDegree)};
}

}  // namespace geodesy
