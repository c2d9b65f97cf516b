// Degree entry: range colouring of the six degree, minute and second fields
// and the composition of the decimal WGS84 latitude and longitude.
#include <cmath>

#include "geodesy/arithmetic_error.h"
#include "numtext/number_format.h"
#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"
#include "window/chain_failure.h"
#include "window/converter.h"

namespace window {
namespace {

struct Range {
    double lower;
    double upper;
};

// Both bounds belong to the range. Minutes and seconds stop short of 60.
Range RangeOf(Field f) {
    constexpr double kSixtyLess = 59.999999999;
    switch (f) {
        case Field::LaDeg:
            return {49, 69};
        case Field::LoDeg:
            return {0, 7};
        default:
            return {0, kSixtyLess};
    }
}

// (degrees + minutes / 60) + seconds / 3600, in that order; a hemisphere
// index of 1 makes the angle negative.
double Compose(double degrees, double minutes, double seconds, int hemisphere) {
    double angle = (degrees + minutes / 60) + seconds / 3600;
    if (hemisphere == 1) {
        angle = angle * -1;
    }
    if (!std::isfinite(angle)) {
        throw geodesy::ArithmeticError("composed angle is not finite");
    }
    return angle;
}

}  // namespace

void Converter::ColourByRange(Field f) {
    const Range range = RangeOf(f);
    bool in_range = false;
    try {
        const double v = numtext::ParseLeadingNumber(TextRef(f));
        in_range = !(v > range.upper) && !(v < range.lower);
    } catch (const numtext::NumberOutOfRange&) {
        in_range = false;  // beyond the range of a double
    }
    SetColour(f, in_range ? Colour::ButtonText : Colour::Red);
}

void Converter::DMScalc() {
    Trace("DMScalc");
    RunOrBlank(
        [this] {
            using numtext::ParseLeadingNumber;
            // Every text is read before anything is written.
            const double la_deg = ParseLeadingNumber(TextRef(Field::LaDeg));
            const double la_min = ParseLeadingNumber(TextRef(Field::LaMin));
            const double la_sec = ParseLeadingNumber(TextRef(Field::LaSec));
            const double lo_deg = ParseLeadingNumber(TextRef(Field::LoDeg));
            const double lo_min = ParseLeadingNumber(TextRef(Field::LoMin));
            const double lo_sec = ParseLeadingNumber(TextRef(Field::LoSec));

            const double latitude = Compose(la_deg, la_min, la_sec, n_s_);
            Write(Field::Lat, numtext::FormatPattern(latitude, "0.0000000"));
            const double longitude = Compose(lo_deg, lo_min, lo_sec, e_w_);
            Write(Field::Lon, numtext::FormatPattern(longitude, "0.0000000"));
        },
        [this] {
            Blank(Field::Lat, "");
            Blank(Field::Lon, "");
            BlankForwardOutputs();
        });
}

}  // namespace window
