// Degree entry: range colouring of the six degree, minute and second fields
// and the composition of the decimal WGS84 latitude and longitude.
#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"
#include "window/converter.h"
#include "window/grid_fields.h"

namespace window {

void Converter::ColourByRange(Field f) {
    const DegreeRange range = RangeOf(f, Grid());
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
    // Every text is read before anything is written.
    chains::ComposeDegrees(
        {TextRef(Field::LaDeg), TextRef(Field::LaMin), TextRef(Field::LaSec)}, n_s_,
        {TextRef(Field::LoDeg), TextRef(Field::LoMin), TextRef(Field::LoSec)}, e_w_, composed_);
    // Lat is written, and converted, before the longitude is.
    if (composed_.latitude) {
        Put(Field::Lat, composed_.lat);
    }
    if (composed_.longitude) {
        Put(Field::Lon, composed_.lon);
        return;
    }
    WriteQuietly(Field::Lat, "");
    WriteQuietly(Field::Lon, "");
    WriteFailedForward();
    WriteIrelandNote(false);
}

}  // namespace window
