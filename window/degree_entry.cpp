// Degree entry: range colouring of the six degree, minute and second fields
// and the composition of the decimal WGS84 latitude and longitude.
#include "numtext/number_format.h"
#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"
#include "window/chain_failure.h"
#include "window/converter.h"
#include "window/degree_composition.h"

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
            // Every text is read before anything is written.
            const DegreeNumbers d = ReadDegreeNumbers(
                {TextRef(Field::LaDeg), TextRef(Field::LaMin), TextRef(Field::LaSec),
                 TextRef(Field::LoDeg), TextRef(Field::LoMin), TextRef(Field::LoSec)});
            // Lat is written, and converted, before the longitude is composed.
            Write(Field::Lat, numtext::FormatPattern(ComposedLatitude(d, n_s_), "0.0000000"));
            Write(Field::Lon, numtext::FormatPattern(ComposedLongitude(d, e_w_), "0.0000000"));
        },
        [this] {
            WriteQuietly(Field::Lat, "");
            WriteQuietly(Field::Lon, "");
            BlankForwardOutputs();
        });
}

}  // namespace window
