// The forward conversion: the WGS84 position shown in Lat and Lon to its
// OSGB36 latitude and longitude, easting and northing and grid reference.
// From the OSGB36 position on, each stage works on the text the stage before
// it has shown, not on its full-precision result.
#include "geodesy/constants.h"
#include "geodesy/roads.h"
#include "geodesy/tm_forward.h"
#include "gridref/reference_text.h"
#include "numtext/number_format.h"
#include "numtext/number_parse.h"
#include "window/chain_failure.h"
#include "window/converter.h"

namespace window {

void Converter::update() {
    Trace("update");
    using namespace geodesy;
    using numtext::FormatPattern;
    using numtext::ParseLeadingNumber;
    RunOrBlank(
        [this] {
            const double phi = ParseLeadingNumber(TextRef(Field::Lat));
            const double lam = ParseLeadingNumber(TextRef(Field::Lon));

            const LatLong osgb36 = ShiftedDatum({phi, lam}, WGS84, WGS84_to_OSGB36, OSGB36);
            Write(Field::Text2, FormatPattern(osgb36.lat, "0.0000000"));
            Write(Field::Text3, FormatPattern(osgb36.lon, "0.0000000"));

            // The projection reads the OSGB36 position as shown.
            const GridConstants& g = NationalGrid;
            const double E = Lat_Long_to_East(TextRef(Field::Text2), TextRef(Field::Text3),
                                              OSGB36.a, OSGB36.b, g.e0, g.f0, g.PHI0, g.LAM0);
            Write(Field::Label3, FormatPattern(E, "0.00"));
            const double N =
                Lat_Long_to_North(TextRef(Field::Text2), TextRef(Field::Text3), OSGB36.a, OSGB36.b,
                                  g.e0, g.n0, g.f0, g.PHI0, g.LAM0);
            Write(Field::Label4, FormatPattern(N, "0.00"));

            grid_east_ = ParseLeadingNumber(TextRef(Field::Label3));
            grid_north_ = ParseLeadingNumber(TextRef(Field::Label4));
            if (!gridref::E_N_in_Grid(grid_east_, grid_north_)) {
                Write(Field::NgrOS, " ");
                Write(Field::Label3, "");
                Write(Field::Label4, "");
                return;
            }
            Write(Field::NgrOS, gridref::E_N_to_NGR(grid_east_, grid_north_));
        },
        [this] { BlankForwardOutputs(); });
}

void Converter::BlankForwardOutputs() {
    Blank(Field::Text2, "");
    Blank(Field::Text3, "");
    Blank(Field::Label3, "");
    Blank(Field::Label4, "");
    Blank(Field::NgrOS, " ");
}

}  // namespace window
