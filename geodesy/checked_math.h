#pragma once

#include <cmath>

#include "geodesy/arithmetic_error.h"
#include "geodesy/constants.h"

// Arithmetic helpers shared by the geodesy functions: they turn the IEEE
// special values that a fault would produce into an ArithmeticError.
namespace geodesy::detail {

inline constexpr double DegToRad = PiApprox / 180;
inline constexpr double RadToDeg = 180 / PiApprox;

// numerator / divisor; throws ArithmeticError when the divisor is 0.
inline double Div(double numerator, double divisor) {
    if (divisor == 0.0) {
        throw ArithmeticError("division by zero");
    }
    return numerator / divisor;
}

// The value itself; throws ArithmeticError when it is infinite or NaN.
inline double Finite(double value) {
    if (!std::isfinite(value)) {
        throw ArithmeticError("result is not finite");
    }
    return value;
}

// Squared eccentricity from the axes in metres: (a^2 - b^2) / a^2. Throws
// ArithmeticError when a is 0.
inline double EccentricitySquared(double a, double b) {
    return Div(std::pow(a, 2) - std::pow(b, 2), std::pow(a, 2));
}

}  // namespace geodesy::detail
