// The reverse chain: the typed grid reference to its easting and northing,
// its OSGB36 position and its WGS84 position in every notation. Unlike the
// forward chain it hands full-precision numbers from stage to stage; field
// text is only ever its output.
#include "window/reverse_chain.h"

#include <cmath>

#include "geodesy/roads.h"
#include "gridref/reference_entry.h"
#include "numtext/number_format.h"
#include "window/chain_failure.h"
#include "window/converter.h"

namespace window {
namespace {

using numtext::DefaultNumberText;
using numtext::FixPart;
using numtext::FormatPattern;
using numtext::IntPart;

// The outputs emptied while the letters are rejected, in the order they are
// emptied. The three W/E letters keep their texts.
constexpr Field kEmptiedOnRejectedLetters[] = {
    Field::Label17, Field::Label18, Field::Text1,  Field::Text4,  Field::Text20,
    Field::Text21,  Field::Text22,  Field::Text23, Field::Text5,  Field::Text6,
    Field::Text7,   Field::Text8,   Field::Text9,  Field::Text10, Field::Text12,
    Field::Text13,  Field::Text15,  Field::Text16, Field::Text17, Field::Text18,
};

const char* Hemisphere(double longitude) {
    return longitude < 0 ? "W" : "E";
}

// Minutes of a latitude, its sign kept (degrees toward minus infinity).
double LatitudeMinutes(double phi) {
    return (phi - IntPart(phi)) * 60;
}

// Minutes of a longitude without sign (degrees toward zero).
double LongitudeMinutes(double lam) {
    return std::fabs((lam - FixPart(lam)) * 60);
}

}  // namespace

ReverseFigures RunReverseChain(double east, double north) {
    ReverseFigures r;
    r.east = east;
    r.north = north;
    const geodesy::LatLong osgb36 = geodesy::Unprojected({east, north});
    r.phi36 = osgb36.lat;
    r.lam36 = osgb36.lon;
    const geodesy::LatLong wgs84 = geodesy::OSGB36ToWGS84(osgb36);
    r.phi84 = wgs84.lat;
    r.lam84 = wgs84.lon;
    return r;
}

void ReverseOutputText(Field f, const ReverseFigures& r, std::string& out) {
    switch (f) {
        case Field::Label17:
            FormatPattern(r.east, "000000", out);
            return;
        case Field::Label18:
            FormatPattern(r.north, "0000000", out);
            return;
        case Field::Text4:
            FormatPattern(r.phi36, "0.0000000", out);
            return;
        case Field::Text1:
            FormatPattern(r.lam36, "0.0000000", out);
            return;
        case Field::Text23:
            out = DefaultNumberText(IntPart(r.phi36));
            return;
        case Field::Text22:
            FormatPattern(LatitudeMinutes(r.phi36), "00.000000", out);
            return;
        case Field::Text20:
            FormatPattern(std::fabs(FixPart(r.lam36)), "000", out);
            return;
        case Field::Text21:
            FormatPattern(LongitudeMinutes(r.lam36), "00.000000", out);
            return;
        case Field::Text19:
            out = Hemisphere(r.lam36);
            return;
        case Field::Text6:
            FormatPattern(r.phi84, "0.0000000", out);
            return;
        case Field::Text5:
            FormatPattern(r.lam84, "0.0000000", out);
            return;
        case Field::Text7:
        case Field::Text13:
            out = DefaultNumberText(IntPart(r.phi84));
            return;
        case Field::Text8:
            FormatPattern(LatitudeMinutes(r.phi84), "00.000000", out);
            return;
        case Field::Text10:
        case Field::Text12:
            FormatPattern(std::fabs(FixPart(r.lam84)), "000", out);
            return;
        case Field::Text9:
            FormatPattern(LongitudeMinutes(r.lam84), "00.000000", out);
            return;
        case Field::Text11:
        case Field::Text14:
            out = Hemisphere(r.lam84);
            return;
        case Field::Text16:
            FormatPattern(IntPart(LatitudeMinutes(r.phi84)), "00", out);
            return;
        case Field::Text17: {
            const double m = LatitudeMinutes(r.phi84);
            FormatPattern((m - IntPart(m)) * 60, "00.00", out);
            return;
        }
        case Field::Text15:
            FormatPattern(IntPart(LongitudeMinutes(r.lam84)), "00", out);
            return;
        case Field::Text18: {
            const double mm = LongitudeMinutes(r.lam84);
            FormatPattern((mm - IntPart(mm)) * 60, "00.00", out);
            return;
        }
        default:
            out.clear();  // not an output of the reverse chain
            return;
    }
}

void Converter::NGRletin_Change() {
    Trace("NGRletin_Change");
    SetError1(gridref::NGR_Letters_Rejected(TextRef(Field::NGRletin)));
    NGRcalc();
}

void Converter::NGRcalc() {
    Trace("NGRcalc");
    if (error1_shown_) {
        for (Field f : kEmptiedOnRejectedLetters) {
            Write(f, "");
        }
        return;
    }
    RunOrBlank(
        [this] {
            const gridref::EastNorth en = gridref::NGR_to_E_N(
                TextRef(Field::NGRletin), TextRef(Field::NGRein), TextRef(Field::NGRnin));
            grid_east_ = en.East;
            grid_north_ = en.North;
            if (en.written_with_exponent) {
                // Figures such as "12e10" name no place in a square: the
                // chain fails here, as for any failure.
                BlankReverseOutputs();
                return;
            }
            const ReverseFigures figures = RunReverseChain(grid_east_, grid_north_);
            for (Field f : kReverseOutputs) {
                if (const Field shown = CopiedFrom(f); shown != f) {
                    scratch_ = TextRef(shown);  // a copy of the text written before it
                } else {
                    ReverseOutputText(f, figures, scratch_);
                }
                Put(f, scratch_);
            }
        },
        [this] { BlankReverseOutputs(); });
}

void Converter::BlankReverseOutputs() {
    for (Field f : kReverseOutputs) {
        WriteQuietly(f, "");
    }
}

}  // namespace window
