// A frozen copy of the meridional arc and of the initial-latitude iteration
// as plain formulas, every power of n taken afresh in every coefficient and
// every pass. The library works the coefficients out once per ratio n and
// hands them to every pass and to every road; this copy holds that split to
// the same bits. Never edit it.
#include "frozen_arc.h"

#include <cmath>

#include "geodesy/arithmetic_error.h"

namespace geodesy_frozen {
namespace {

using geodesy::ArithmeticError;

constexpr double NorthingTolerance = 0.00001;
constexpr int MaxPasses = 100;

// The fractional coefficients of the arc series are single-precision values,
// widened exactly to double where they multiply the powers of n.
constexpr double c1 = static_cast<float>(5.0f / 4.0f);
constexpr double c2 = static_cast<float>(21.0f / 8.0f);
constexpr double c3 = static_cast<float>(15.0f / 8.0f);
constexpr double c4 = static_cast<float>(35.0f / 24.0f);

double Div(double numerator, double divisor) {
    if (divisor == 0.0) {
        throw ArithmeticError("division by zero");
    }
    return numerator / divisor;
}

double Finite(double value) {
    if (!std::isfinite(value)) {
        throw ArithmeticError("result is not finite");
    }
    return value;
}

}  // namespace

double Marc(double bf0, double N, double PHI0, double PHI) {
    const double Ma = ((1 + N) + c1 * std::pow(N, 2)) + c1 * std::pow(N, 3);
    const double Mb = ((3 * N) + (3 * std::pow(N, 2))) + c2 * std::pow(N, 3);
    const double Mc = (c3 * std::pow(N, 2)) + (c3 * std::pow(N, 3));
    const double Md = c4 * std::pow(N, 3);
    const double d = PHI - PHI0;
    const double s = PHI + PHI0;
    return Finite(bf0 * ((((Ma * d) - (Mb * std::sin(d)) * std::cos(s)) +
                          (Mc * std::sin(2 * d)) * std::cos(2 * s)) -
                         (Md * std::sin(3 * d)) * std::cos(3 * s)));
}

double InitialLat(double North, double n0, double afo, double PHI0, double N, double bfo) {
    double PHI1 = Div(North - n0, afo) + PHI0;
    double M = Marc(bfo, N, PHI0, PHI1);
    double PHI2 = Div((North - n0) - M, afo) + PHI1;
    int passes = 0;
    while (std::fabs((North - n0) - M) > NorthingTolerance) {
        if (passes == MaxPasses) {
            throw ArithmeticError("initial latitude does not settle");
        }
        ++passes;
        PHI2 = Div((North - n0) - M, afo) + PHI1;
        M = Marc(bfo, N, PHI0, PHI2);
        PHI1 = PHI2;
    }
    return Finite(PHI2);
}

}  // namespace geodesy_frozen
