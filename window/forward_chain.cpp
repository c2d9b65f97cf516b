// The forward conversion: the WGS84 position shown in Lat and Lon to its
// OSGB36 latitude and longitude, easting and northing and grid reference.
// From the OSGB36 position on, each stage works on the text the stage before
// it has shown, not on its full-precision result.
#include "geodesy/cartesian.h"
#include "geodesy/constants.h"
#include "geodesy/helmert.h"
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

            const double X = Lat_Long_H_to_X(phi, lam, 0, WGS84.a, WGS84.b);
            const double Y = Lat_Long_H_to_Y(phi, lam, 0, WGS84.a, WGS84.b);
            const double Z = Lat_H_to_Z(phi, 0, WGS84.a, WGS84.b);

            const HelmertSet& h = WGS84_to_OSGB36;
            const double X2 = Helmert_X(X, Y, Z, h.DX, h.Y_Rot, h.Z_Rot, h.s);
            const double Y2 = Helmert_Y(X, Y, Z, h.DY, h.X_Rot, h.Z_Rot, h.s);
            const double Z2 = Helmert_Z(X, Y, Z, h.DZ, h.X_Rot, h.Y_Rot, h.s);

            const double phi36 = XYZ_to_Lat(X2, Y2, Z2, OSGB36.a, OSGB36.b);
            Write(Field::Text2, FormatPattern(phi36, "0.0000000"));
            const double lam36 = XYZ_to_Long(X2, Y2);
            Write(Field::Text3, FormatPattern(lam36, "0.0000000"));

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
