/*
 * Takes latitude and longitude texts through the datum step and the projection to an easting,
 * northing and grid reference, formatting each stage into out.texts. Figures are read back from
 * their formatted text, so later steps work on what is displayed, unless the datum step asks for
 * its unrounded position to be projected. Convert returns true for the off-grid outcomes too; only
 * a thrown ComputationError leads RunForwardChain to FailForward.
 */
#include "chains/forward_chain.h"

#include "chains/failure.h"
#include "chains/output_table.h"
#include "gridref/reference_text.h"
#include "numtext/number_format.h"
#include "numtext/number_parse.h"

namespace chains {
namespace {

constexpr numtext::DigitPattern kLatPattern = OutputRowOf(Field::Text2).pattern;
constexpr numtext::DigitPattern kLonPattern = OutputRowOf(Field::Text3).pattern;
constexpr numtext::DigitPattern kEastPattern = OutputRowOf(Field::Label3).pattern;
constexpr numtext::DigitPattern kNorthPattern = OutputRowOf(Field::Label4).pattern;

bool Convert(std::string_view lat, std::string_view lon, const DatumStep& datum,
             ForwardResult& out) {
    using numtext::FormatDigitsReadBack;
    using numtext::ParseLeadingNumber;

    const double phi = ParseLeadingNumber(lat);
    const double lam = ParseLeadingNumber(lon);
    // Stored before the datum step runs, so it survives a failure there or later.
    out.wgs84 = {phi, lam};
    const std::optional<geodesy::LatLong> osgb36 = datum.ToOsgb36({phi, lam});
    if (!osgb36) {
        // FailForward sets the outcome to Failed, so the real outcome has to be assigned after it.
        FailForward(out);
        out.outcome = Outcome::OutsideDatumGrid;
        return true;
    }
    // Each value is read back from the text it is shown as.
    const double phi36 = FormatDigitsReadBack(osgb36->lat, kLatPattern, out.texts[Field::Text2]);
    const double lam36 = FormatDigitsReadBack(osgb36->lon, kLonPattern, out.texts[Field::Text3]);
    const geodesy::Grid grid = geodesy::Projected(
        datum.ProjectsShownPosition() ? geodesy::LatLong{phi36, lam36} : *osgb36);
    out.GridEast = FormatDigitsReadBack(grid.east, kEastPattern, out.texts[Field::Label3]);
    out.GridNorth = FormatDigitsReadBack(grid.north, kNorthPattern, out.texts[Field::Label4]);
    if (!gridref::E_N_in_Grid(out.GridEast, out.GridNorth)) {
        // Text2 and Text3 are already written and stay; GridEast and GridNorth also keep their
        // off-grid values.
        for (const Field f : kBlankedOffTheGrid) {
            out.texts[f].clear();
        }
        out.texts[Field::NgrOS].assign(1, ' ');  // one blank
        out.outcome = Outcome::OutsideTheGrid;
        return true;
    }
    gridref::E_N_to_NGR(out.GridEast, out.GridNorth, out.texts[Field::NgrOS]);
    out.outcome = Outcome::Converted;
    return true;
}

}  // namespace

void RunForwardChain(std::string_view lat, std::string_view lon, ForwardResult& out,
                     const DatumStep& datum) {
    // A throw can leave some texts written and others still holding the previous run's, so every
    // output is reset.
    if (!detail::Succeeds([&] { return Convert(lat, lon, datum, out); })) {
        FailForward(out);
    }
}

void FailForward(ForwardResult& out) {
    out.outcome = Outcome::Failed;
    for (const Field f : kForwardOutputs) {
        out.texts[f].clear();
    }
    out.texts[Field::NgrOS].assign(1, ' ');
}

}  // namespace chains
