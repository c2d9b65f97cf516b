// The reverse conversion: the typed grid reference to its easting and
// northing, its OSGB36 position and its WGS84 position in every notation.
// Unlike the forward road it hands full-precision numbers from stage to
// stage; field text is only ever its output.
#include <cmath>

#include "geodesy/constants.h"
#include "geodesy/roads.h"
#include "gridref/reference_entry.h"
#include "numtext/number_format.h"
#include "window/chain_failure.h"
#include "window/converter.h"

namespace window {
namespace {

// The outputs emptied while the letters are rejected, in the order they are
// emptied. The three W/E letters keep their texts.
constexpr Field kEmptiedOnRejectedLetters[] = {
    Field::Label17, Field::Label18, Field::Text1,  Field::Text4,  Field::Text20,
    Field::Text21,  Field::Text22,  Field::Text23, Field::Text5,  Field::Text6,
    Field::Text7,   Field::Text8,   Field::Text9,  Field::Text10, Field::Text12,
    Field::Text13,  Field::Text15,  Field::Text16, Field::Text17, Field::Text18,
};

// Every output of the reverse conversion, the W/E letters included.
constexpr Field kReverseOutputs[] = {
    Field::Label17, Field::Label18, Field::Text4,  Field::Text1,  Field::Text23, Field::Text22,
    Field::Text20,  Field::Text21,  Field::Text19, Field::Text6,  Field::Text5,  Field::Text7,
    Field::Text8,   Field::Text10,  Field::Text9,  Field::Text11, Field::Text13, Field::Text16,
    Field::Text17,  Field::Text12,  Field::Text15, Field::Text18, Field::Text14,
};

std::string Hemisphere(double longitude) {
    return longitude < 0 ? "W" : "E";
}

}  // namespace

void Converter::NGRletin_Change() {
    Trace("NGRletin_Change");
    SetError1(gridref::NGR_Letters_Rejected(TextRef(Field::NGRletin)));
    NGRcalc();
}

void Converter::NGRcalc() {
    Trace("NGRcalc");
    using namespace geodesy;
    using numtext::DefaultNumberText;
    using numtext::FixPart;
    using numtext::FormatPattern;
    using numtext::IntPart;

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
            Write(Field::Label17, FormatPattern(grid_east_, "000000"));
            Write(Field::Label18, FormatPattern(grid_north_, "0000000"));

            const LatLong osgb36 = Unprojected({grid_east_, grid_north_});
            const double phi36 = osgb36.lat;
            const double lam36 = osgb36.lon;

            Write(Field::Text4, FormatPattern(phi36, "0.0000000"));
            Write(Field::Text1, FormatPattern(lam36, "0.0000000"));
            Write(Field::Text23, DefaultNumberText(IntPart(phi36)));
            Write(Field::Text22, FormatPattern((phi36 - IntPart(phi36)) * 60, "00.000000"));
            Write(Field::Text20, FormatPattern(std::fabs(FixPart(lam36)), "000"));
            Write(Field::Text21,
                  FormatPattern(std::fabs((lam36 - FixPart(lam36)) * 60), "00.000000"));
            Write(Field::Text19, Hemisphere(lam36));

            const LatLong wgs84 = ShiftedDatum(osgb36, OSGB36, OSGB36_to_WGS84, WGS84);
            const double phi84 = wgs84.lat;
            const double lam84 = wgs84.lon;
            // WGS84 minutes of latitude (sign kept) and of longitude (magnitude).
            const double m = (phi84 - IntPart(phi84)) * 60;
            const double mm = std::fabs((lam84 - FixPart(lam84)) * 60);

            Write(Field::Text6, FormatPattern(phi84, "0.0000000"));
            Write(Field::Text5, FormatPattern(lam84, "0.0000000"));
            Write(Field::Text7, DefaultNumberText(IntPart(phi84)));
            Write(Field::Text8, FormatPattern(m, "00.000000"));
            Write(Field::Text10, FormatPattern(std::fabs(FixPart(lam84)), "000"));
            Write(Field::Text9, FormatPattern(mm, "00.000000"));
            Write(Field::Text11, Hemisphere(lam84));
            Write(Field::Text13, TextRef(Field::Text7));
            Write(Field::Text12, TextRef(Field::Text10));
            Write(Field::Text14, TextRef(Field::Text11));
            Write(Field::Text16, FormatPattern(IntPart(m), "00"));
            Write(Field::Text17, FormatPattern((m - IntPart(m)) * 60, "00.00"));
            Write(Field::Text15, FormatPattern(IntPart(mm), "00"));
            Write(Field::Text18, FormatPattern((mm - IntPart(mm)) * 60, "00.00"));
        },
        [this] { BlankReverseOutputs(); });
}

void Converter::BlankReverseOutputs() {
    for (Field f : kReverseOutputs) {
        Blank(f, "");
    }
}

}  // namespace window
