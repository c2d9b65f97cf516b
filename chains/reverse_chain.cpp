#include "chains/reverse_chain.h"

#include <bitset>
#include <cmath>

#include "chains/failure.h"
#include "chains/output_table.h"
#include "gridref/reference_entry.h"
#include "numtext/number_format.h"

namespace chains {
namespace {

using numtext::FixPart;
using numtext::IntPart;

// The full-precision figures from which every output is written.
struct Figures {
    double east = 0, north = 0;   // metres
    double phi36 = 0, lam36 = 0;  // OSGB36 latitude and longitude, degrees
    double phi84 = 0, lam84 = 0;  // WGS84 latitude and longitude, degrees
};

double ValueOf(Figure figure, const Figures& r) {
    switch (figure) {
        case Figure::East:
            return r.east;
        case Figure::North:
            return r.north;
        case Figure::Osgb36Lat:
            return r.phi36;
        case Figure::Osgb36Lon:
            return r.lam36;
        case Figure::Wgs84Lat:
            return r.phi84;
        case Figure::Wgs84Lon:
            return r.lam84;
        case Figure::Reference:
            break;
    }
    return 0;
}

double WholeDegrees(double angle, Rounding rule) {
    return rule == Rounding::TowardMinusInfinity ? IntPart(angle) : FixPart(angle);
}

// The minutes an angle's whole degrees leave, without sign where a letter
// tells the hemisphere.
double MinutesOf(double angle, const OutputRow& row) {
    const double minutes = (angle - WholeDegrees(angle, WholeDegreesRule(row.figure))) * 60;
    return row.sign == Sign::Letter ? std::fabs(minutes) : minutes;
}

// Writes the text of one output row. Throws numtext::NumberOutOfRange for a
// figure that is not finite.
void WriteText(const OutputRow& row, const Figures& r, std::string& text) {
    const double angle = ValueOf(row.figure, r);
    switch (row.part) {
        case Part::Value:
            numtext::FormatDigits(angle, row.pattern, text);
            return;
        case Part::Degrees: {
            double whole = WholeDegrees(angle, row.rounding);
            if (row.sign == Sign::Letter) {
                whole = std::fabs(whole);
            }
            if (row.pattern.Text().empty()) {
                text = numtext::DefaultNumberText(whole);  // plain integer text
            } else {
                numtext::FormatDigits(whole, row.pattern, text);
            }
            return;
        }
        case Part::Minutes:
            numtext::FormatDigits(MinutesOf(angle, row), row.pattern, text);
            return;
        case Part::WholeMinutes:
            numtext::FormatDigits(IntPart(MinutesOf(angle, row)), row.pattern, text);
            return;
        case Part::Seconds: {
            const double m = MinutesOf(angle, row);
            numtext::FormatDigits((m - IntPart(m)) * 60, row.pattern, text);
            return;
        }
        case Part::Hemisphere:
            text.assign(1, angle < 0 ? 'W' : 'E');
            return;
    }
}

bool Convert(const GridReferenceTexts& reference, std::span<const Field> outputs,
             const DatumStep& datum, ReverseResult& out) {
    const gridref::EastNorth en =
        gridref::NGR_to_E_N(reference.letters, reference.east, reference.north);
    out.GridEast = en.East;
    out.GridNorth = en.North;
    out.decoded = true;
    if (en.written_with_exponent) {
        return false;  // no figures of a square: the chain goes no further
    }
    Figures r;
    r.east = en.East;
    r.north = en.North;
    const geodesy::LatLong osgb36 = geodesy::Unprojected({en.East, en.North});
    r.phi36 = osgb36.lat;
    r.lam36 = osgb36.lon;
    const geodesy::LatLong wgs84 = datum.ToWgs84(osgb36);
    r.phi84 = wgs84.lat;
    r.lam84 = wgs84.lon;

    std::bitset<kFieldCount> written;
    for (const Field f : outputs) {
        const OutputRow& row = OutputRowOf(f);
        if (row.copy_of != f && written[IndexOf(row.copy_of)]) {
            out.texts[f] = out.texts[row.copy_of];  // a copy of the text written before it
        } else {
            WriteText(row, r, out.texts[f]);
        }
        written[IndexOf(f)] = true;
    }
    return true;
}

}  // namespace

bool LettersRejected(std::string_view letters) {
    return gridref::NGR_Letters_Rejected(letters);
}

void RunReverseChain(const GridReferenceTexts& reference, std::span<const Field> outputs,
                     ReverseResult& out, const DatumStep& datum) {
    out.decoded = false;
    if (LettersRejected(reference.letters)) {
        out.outcome = Outcome::NgrError;
    } else if (detail::Succeeds([&] { return Convert(reference, outputs, datum, out); })) {
        out.outcome = Outcome::Converted;
        return;
    } else {
        out.outcome = Outcome::Failed;
    }
    for (const Field f : outputs) {
        out.texts[f].clear();
    }
}

}  // namespace chains
