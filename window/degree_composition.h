#pragma once

#include <string_view>

// The degree entry as a function of its texts: the six degree, minute and
// second texts read as numbers, and the decimal latitude and longitude
// composed from them with the hemisphere picks. The window's DMScalc and the
// batch converter both compose through these.
namespace window {

struct DegreeTexts {
    std::string_view la_deg, la_min, la_sec;
    std::string_view lo_deg, lo_min, lo_sec;
};

struct DegreeNumbers {
    double la_deg, la_min, la_sec;
    double lo_deg, lo_min, lo_sec;
};

// Reads the six texts with the leading-number parse, latitude degrees first.
// Throws numtext::NumberOutOfRange for a number beyond the range of a double.
DegreeNumbers ReadDegreeNumbers(const DegreeTexts& texts);

// (degrees + minutes / 60) + seconds / 3600, in that order; a hemisphere
// index of 1 (S or W) makes the angle negative, 0 or -1 (nothing picked)
// leaves it as it is. Throws geodesy::ArithmeticError when the angle is not
// finite.
double ComposedAngle(double degrees, double minutes, double seconds, int hemisphere);

inline double ComposedLatitude(const DegreeNumbers& d, int n_s) {
    return ComposedAngle(d.la_deg, d.la_min, d.la_sec, n_s);
}

inline double ComposedLongitude(const DegreeNumbers& d, int e_w) {
    return ComposedAngle(d.lo_deg, d.lo_min, d.lo_sec, e_w);
}

}  // namespace window
