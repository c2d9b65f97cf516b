/*
 * Takes two degree texts through parsing, the datum step, the projection and the grid reference,
 * writing each text on the way. Convert does the work and sets the outcome; RunForwardChain
 * catches its faults and blanks whatever was half written.
 */
#include "chains/forward_chain.h"

#include "chains/failure.h"
#include "chains/grid_roads.h"
#include "chains/outputs.h"
#include "numtext/number_format.h"
#include "numtext/number_parse.h"

namespace chains {
namespace {

constexpr numtext::DigitPattern kLatPattern = RowOf(Output::LocalLat).pattern;
constexpr numtext::DigitPattern kLonPattern = RowOf(Output::LocalLon).pattern;
constexpr numtext::DigitPattern kEastPattern = RowOf(Output::Easting).pattern;
constexpr numtext::DigitPattern kNorthPattern = RowOf(Output::Northing).pattern;

bool Convert(std::string_view lat, std::string_view lon, const DatumStep& datum,
             ForwardResult& out) {
    using numtext::FormatDigitsReadBack;
    using numtext::ParseLeadingNumber;

    const double phi = ParseLeadingNumber(lat);
    const double lam = ParseLeadingNumber(lon);
    out.wgs84 = {phi, lam};
    const std::optional<geodesy::LatLong> local = datum.ToLocal({phi, lam});
    if (!local) {
        // FailForward sets the outcome to Failed, so the real outcome must be stored after it.
        // Returning true keeps RunForwardChain from failing the run again and overwriting it.
        FailForward(out);
        out.outcome = Outcome::OutsideDatumGrid;
        return true;
    }
    // Each value is read back from the text it is shown as.
    const double phi_shown =
        FormatDigitsReadBack(local->lat, kLatPattern, out.texts[Output::LocalLat]);
    const double lam_shown =
        FormatDigitsReadBack(local->lon, kLonPattern, out.texts[Output::LocalLon]);
    const GridRoads& roads = RoadsOf(datum.Grid());
    // A local latitude of 51.123456789 is shown as 51.1234568; the window's Helmert road projects
    // that shown figure, the other steps project the full one.
    const geodesy::Grid grid = roads.projection.Projected(
        datum.ProjectsShownPosition() ? geodesy::LatLong{phi_shown, lam_shown} : *local);
    out.GridEast = FormatDigitsReadBack(grid.east, kEastPattern, out.texts[Output::Easting]);
    out.GridNorth = FormatDigitsReadBack(grid.north, kNorthPattern, out.texts[Output::Northing]);
    // The extent is tested on the figures as shown, the same ones the reference is made from.
    if (!grids::InExtent(roads.grid, out.GridEast, out.GridNorth)) {
        for (const Output o : kBlankedOffTheGrid) {
            out.texts[o].clear();
        }
        out.texts[Output::GridReference].assign(1, ' ');  // one blank
        out.outcome = Outcome::OutsideTheGrid;
        return true;
    }
    roads.references.Text(out.GridEast, out.GridNorth, out.texts[Output::GridReference]);
    out.outcome = Outcome::Converted;
    return true;
}

}  // namespace

void RunForwardChain(std::string_view lat, std::string_view lon, ForwardResult& out,
                     const DatumStep& datum) {
    if (!detail::Succeeds([&] { return Convert(lat, lon, datum, out); })) {
        FailForward(out);
    }
}

// Blanks texts and outcome but leaves wgs84, GridEast and GridNorth as they were, so read the
// outcome before trusting those numbers.
void FailForward(ForwardResult& out) {
    out.outcome = Outcome::Failed;
    for (const Output o : kForwardOutputs) {
        out.texts[o].clear();
    }
    out.texts[Output::GridReference].assign(1, ' ');
}

}  // namespace chains
