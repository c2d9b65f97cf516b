/*
 * Reads the converter window's shown texts and last outcomes and turns them into the marks,
 * readings and note for the map. MarksOf drives it: the forward point is parsed from the shown
 * figures and the reverse cell is named from the typed reference. Each reading is a Copy results
 * line fitted to the grid and then filled with the window's values. The reasons for blank
 * positions are gathered last, from the two chains' outcomes.
 */
#include "ui/map_marks.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "numtext/number_parse.h"
#include "window/converter.h"
#include "window/results_text.h"

namespace ui {
namespace {

using chains::Outcome;
using window::Field;

// The readings, in the words of Copy results.
namespace lines = window::result_lines;

// The forward position's lines of Copy results, one after another, on the
// grid in force.
std::string ForwardReading(const grids::Grid& grid) {
    std::string reading = window::OnGrid(lines::kWgs84, grid) + "; " +
                          window::OnGrid(lines::kEastingsNorthings, grid);
    // On a grid without letters the reading ends after the eastings and northings.
    if (grid.letters != grids::Letters::None) {
        reading += "; " + window::OnGrid(lines::kReference, grid);
    }
    return reading;
}

constexpr std::string_view kFailed = "Conversion failed";

// Why a chain that ended so shows no position; empty when it shows one.
std::string ReasonOf(const std::optional<Outcome>& outcome, const grids::Grid& grid,
                     grids::Transformation t) {
    // No outcome gives no reason, just as a converted one does.
    if (!outcome) {
        return {};
    }
    switch (*outcome) {
        case Outcome::OutsideTheGrid:
            return "Outside the " + std::string(grid.name);
        case Outcome::NgrError:
            // "NGR ERROR", as the window says
            return std::string(window::RowOf(Field::Error1).initial);
        case Outcome::OutsideDatumGrid:
            // The steps with an area of their own.
            return t == grids::Transformation::Polynomial ? "Outside the polynomial's area"
                                                          : "Outside the OSTN15 grid";
        case Outcome::Failed:
            return std::string(kFailed);
        case Outcome::Converted:
            break;
    }
    return {};
}

std::string LengthWords(double metres) {
    if (metres >= 1000) {
        // The cast drops any fraction, so 100000 reads "100 km" and 10 reads "10 m".
        return std::to_string(static_cast<long long>(metres / 1000)) + " km";
    }
    return std::to_string(static_cast<long long>(metres)) + " m";
}

}  // namespace

std::string CellWords(const map::GridCell& cell) {
    // One zero side is enough to make it a point, so this test comes before the comparison of the
    // sides.
    if (cell.width == 0 || cell.height == 0) {
        return "a point";
    }
    if (cell.width == cell.height) {
        return "a " + LengthWords(cell.width) + " square";
    }
    return "a " + LengthWords(cell.width) + " by " + LengthWords(cell.height) + " cell";
}

MapMarks MarksOf(const window::Converter& window) {
    MapMarks marks;
    const grids::Grid& grid = window.Grid();
    // The marks hold a pointer to the window's grid, not a copy, so that grid must outlive them.
    marks.grid = &grid;

    const std::string& east = window.TextRef(Field::Label3);
    const std::string& north = window.TextRef(Field::Label4);
    // Both figures are needed: with either one blank there is neither a mark nor a reading.
    if (!east.empty() && !north.empty()) {
        marks.forward =
            map::GridPoint{numtext::ParseLeadingNumber(east), numtext::ParseLeadingNumber(north)};
        marks.forward_reading = window::FilledLine(ForwardReading(grid), window);
    }

    // A blank Label17 means no reverse mark, whatever the reference fields hold.
    if (!window.TextRef(Field::Label17).empty()) {
        marks.reverse =
            map::NamedCell(grid, window.TextRef(Field::NGRletin), window.TextRef(Field::NGRein),
                           window.TextRef(Field::NGRnin));
    }
    if (marks.reverse) {
        marks.reverse_reading =
            window::FilledLine(window::OnGrid(lines::kTypedReference, grid), window) + ", " +
            CellWords(*marks.reverse) + "; " +
            window::FilledLine(window::OnGrid(lines::kReverseEastingsNorthings, grid), window);
        // The WGS84 line can come back empty while the cell is still marked; the reading then ends
        // without a dangling "; ".
        if (const std::string wgs84 = window::FilledLine(lines::kReverseWgs84, window);
            !wgs84.empty()) {
            marks.reverse_reading += "; " + wgs84;
        }
    }

    // Whatever blanked a position, or part of one.
    for (const std::string& reason :
         {ReasonOf(window.ForwardOutcome(), grid, window.Transformation()),
          ReasonOf(window.ReverseOutcome(), grid, window.Transformation())}) {
        // Two chains that stopped for the same reason name it once. Different reasons are joined
        // with the forward one first, as in "Conversion failed; NGR ERROR".
        if (reason.empty() || marks.note.find(reason) != std::string::npos) {
            continue;
        }
        marks.note += marks.note.empty() ? "" : "; ";
        marks.note += reason;
    }
    return marks;
}

}  // namespace ui
