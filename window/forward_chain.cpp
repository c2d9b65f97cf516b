// The forward chain: the WGS84 position shown in Lat and Lon to its
// OSGB36 latitude and longitude, easting and northing and grid reference.
#include "window/forward_chain.h"

#include "geodesy/roads.h"
#include "gridref/reference_text.h"
#include "numtext/number_format.h"
#include "numtext/number_parse.h"
#include "window/chain_failure.h"
#include "window/converter.h"

namespace window {

void RunForwardChain(std::string_view lat, std::string_view lon, ForwardTexts& out) {
    using namespace geodesy;
    using numtext::FormatPatternReadBack;
    using numtext::ParseLeadingNumber;

    const double phi = ParseLeadingNumber(lat);
    const double lam = ParseLeadingNumber(lon);
    const LatLong osgb36 = WGS84ToOSGB36({phi, lam});
    // The projection works on the OSGB36 position as shown, and the grid
    // reference on the easting and northing as shown: each value is read
    // back from the text it is shown as.
    const double phi36 = FormatPatternReadBack(osgb36.lat, "0.0000000", out.Text2);
    const double lam36 = FormatPatternReadBack(osgb36.lon, "0.0000000", out.Text3);
    const Grid grid = Projected({phi36, lam36});
    out.GridEast = FormatPatternReadBack(grid.east, "0.00", out.Label3);
    out.GridNorth = FormatPatternReadBack(grid.north, "0.00", out.Label4);
    if (!gridref::E_N_in_Grid(out.GridEast, out.GridNorth)) {
        out.NgrOS.assign(1, ' ');  // one blank
        out.Label3.clear();
        out.Label4.clear();
        return;
    }
    gridref::E_N_to_NGR(out.GridEast, out.GridNorth, out.NgrOS);
}

void Converter::update() {
    Trace("update");
    RunOrBlank(
        [this] {
            RunForwardChain(TextRef(Field::Lat), TextRef(Field::Lon), forward_);
            Put(Field::Text2, forward_.Text2);
            Put(Field::Text3, forward_.Text3);
            Put(Field::Label3, forward_.Label3);
            Put(Field::Label4, forward_.Label4);
            grid_east_ = forward_.GridEast;
            grid_north_ = forward_.GridNorth;
            Put(Field::NgrOS, forward_.NgrOS);
        },
        [this] { BlankForwardOutputs(); });
}

void Converter::BlankForwardOutputs() {
    WriteQuietly(Field::Text2, "");
    WriteQuietly(Field::Text3, "");
    WriteQuietly(Field::Label3, "");
    WriteQuietly(Field::Label4, "");
    WriteQuietly(Field::NgrOS, " ");
}

}  // namespace window
