/*
 * Reads the six degree-entry texts into doubles and turns a row of three into one signed decimal
 * angle, refusing a non-finite result.
 */
#include "window/degree_composition.h"

#include <cmath>

#include "geodesy/arithmetic_error.h"
#include "numtext/number_parse.h"

namespace window {

DegreeNumbers ReadDegreeNumbers(const DegreeTexts& t) {
    using numtext::ParseLeadingNumber;
    DegreeNumbers d{};
    d.la_deg = ParseLeadingNumber(t.la_deg);
    d.la_min = ParseLeadingNumber(t.la_min);
    d.la_sec = ParseLeadingNumber(t.la_sec);
    d.lo_deg = ParseLeadingNumber(t.lo_deg);
    d.lo_min = ParseLeadingNumber(t.lo_min);
    d.lo_sec = ParseLeadingNumber(t.lo_sec);
    return d;
}

double ComposedAngle(double degrees, double minutes, double seconds, int hemisphere) {
    // For 50, 30, 36 and hemisphere 1, 50 + 0.5 + 0.01 gives 50.51, returned as -50.51.
    double angle = (degrees + minutes / 60) + seconds / 3600;
    if (hemisphere == 1) {
        angle = angle * -1;
    }
    // Finite parts can still overflow in the sum.
    if (!std::isfinite(angle)) {
        throw geodesy::ArithmeticError("composed angle is not finite");
    }
    return angle;
}

}  // namespace window
