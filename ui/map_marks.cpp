/*
 * Reads the converter window's shown texts and chain outcomes into one MapMarks value. The forward
 * mark comes from the figures in two result fields, the reverse mark from the typed reference, and
 * each gets a reading filled from the Copy results templates. The reasons for blank positions are
 * then joined into a single note. Nothing is kept between calls except one constant template.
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

// The forward position's lines of Copy results, one after another.
const std::string& ForwardReading() {
    // Joined once, on the first call, since FilledLine is given the whole template as one text.
    static const std::string reading = std::string(lines::kWgs84) + "; " +
                                       std::string(lines::kEastingsNorthings) + "; " +
                                       std::string(lines::kReference);
    return reading;
}

constexpr std::string_view kOutsideTheGrid = "Outside the National Grid";
constexpr std::string_view kOutsideOstn15 = "Outside the OSTN15 grid";  // the only step with a grid
constexpr std::string_view kFailed = "Conversion failed";

// Why a chain that ended so shows no position; empty when it shows one.
std::string_view ReasonOf(const std::optional<Outcome>& outcome) {
    // No outcome means no reason, the same answer as for a converted position.
    if (!outcome) {
        return {};
    }
    switch (*outcome) {
        case Outcome::OutsideTheGrid:
            return kOutsideTheGrid;
        case Outcome::NgrError:
            return window::RowOf(Field::Error1).initial;  // "NGR ERROR", as the window says
        case Outcome::OutsideDatumGrid:
            return kOutsideOstn15;
        case Outcome::Failed:
            return kFailed;
        case Outcome::Converted:
            break;
    }
    return {};
}

// Fractions are cut off, not rounded: 100000 gives "100 km" and 10 gives "10 m".
std::string LengthWords(double metres) {
    if (metres >= 1000) {
        return std::to_string(static_cast<long long>(metres / 1000)) + " km";
    }
    return std::to_string(static_cast<long long>(metres)) + " m";
}

}  // namespace

std::string CellWords(const map::GridCell& cell) {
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

    const std::string& east = window.TextRef(Field::Label3);
    const std::string& north = window.TextRef(Field::Label4);
    // Half a position is no mark: both figures must be shown.
    if (!east.empty() && !north.empty()) {
        marks.forward =
            map::GridPoint{numtext::ParseLeadingNumber(east), numtext::ParseLeadingNumber(north)};
        marks.forward_reading = window::FilledLine(ForwardReading(), window);
    }

    // Label17 decides whether the typed reference gets a mark, so a reference still being typed
    // shows none while that field is blank.
    if (!window.TextRef(Field::Label17).empty()) {
        marks.reverse =
            map::NamedCell(window.TextRef(Field::NGRletin), window.TextRef(Field::NGRein),
                           window.TextRef(Field::NGRnin));
    }
    if (marks.reverse) {
        marks.reverse_reading = window::FilledLine(lines::kTypedReference, window) + ", " +
                                CellWords(*marks.reverse) + "; " +
                                window::FilledLine(lines::kReverseEastingsNorthings, window);
        // The WGS84 part can be blank while the cell is still marked; the reading then ends
        // without a dangling separator.
        if (const std::string wgs84 = window::FilledLine(lines::kReverseWgs84, window);
            !wgs84.empty()) {
            marks.reverse_reading += "; " + wgs84;
        }
    }

    // Whatever blanked a position, or part of one.
    for (const std::string_view reason :
         {ReasonOf(window.ForwardOutcome()), ReasonOf(window.ReverseOutcome())}) {
        // Two chains that fail alike give their reason once; outside the grid and NGR ERROR
        // together give "Outside the National Grid; NGR ERROR".
        if (reason.empty() || marks.note.find(reason) != std::string::npos) {
            continue;
        }
        marks.note += marks.note.empty() ? "" : "; ";
        marks.note += reason;
    }
    return marks;
}

}  // namespace ui
