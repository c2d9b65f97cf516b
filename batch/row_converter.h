#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "batch/options.h"
#include "batch/result_columns.h"
#include "batch/worker_datums.h"
#include "chains/degree_composition.h"
#include "chains/forward_chain.h"
#include "chains/reverse_chain.h"
#include "position/position_text.h"

// One position text to the result columns of its row: the texts that a
// freshly started window shows once that position is entered, made by the
// chains the window runs (with the datum step of the run's transformation),
// the grid reference at the figures asked for and, with --height, the
// heights. Only the texts that the columns chosen hold are formatted.
namespace batch {

// Where a row's position lies on the National Grid, for a map of the run.
struct RowPlace {
    enum class Kind {
        None,            // no position, or its conversion failed
        OnTheGrid,       // at east, north: the easting and northing its row shows
        OutsideTheGrid,  // a position with no point in the grid's extent
    };
    Kind kind = Kind::None;
    double east = 0, north = 0;  // metres
};

// The results of one row; the texts stay valid until the converter's next
// row.
struct RowResult {
    std::array<std::string_view, kResultColumnCount> values;  // by index of kResultColumns
    bool converted = false;                                   // the error column empty
    // The WGS84 latitude and longitude texts where the row converted.
    std::string_view lat, lon;
    std::string_view grid_ref;  // the grid_ref column's text, chosen or not
    RowPlace place;

    std::string_view Error() const { return values[ColumnOf(ColumnSource::Error)]; }
};

class RowConverter {
  public:
    // Converts by the datum step of `datum`, and with --height the heights
    // by its transformer.
    explicit RowConverter(const Options& options, WorkerDatum datum = {});

    // Reads `text` as one position and fills `out`; with --height, `height`
    // is the text of the position's height: ellipsoidal for a WGS84
    // position, ODN for a grid reference or easting and northing. Returns
    // whether the row converted.
    bool Convert(std::string_view text, std::string_view height, RowResult& out);

    // The results of a record that is not converted: every column empty but
    // the error.
    static void Fail(std::string_view error, RowResult& out);

    // Why the text of the last Convert is no position; empty when it is one,
    // even one that did not convert.
    const position::Refusal& LastRefusal() const { return position_.refusal; }

  private:
    bool ConvertDegrees(RowResult& out);
    bool ConvertForward(std::string_view lat, std::string_view lon, RowResult& out);
    bool ConvertReverse(RowResult& out);
    // Runs the reverse chain on the reference read, or on the centre of its
    // square; false when the letters name no square.
    bool RunReverse();
    // grid_ref of a reverse row: as entered, or the reference of its point.
    void ReverseGridReference(const chains::ReverseResult& r);
    // The heights of a converted row at its WGS84 position, taken as ETRS89,
    // into the two height texts: empty, or why not.
    std::string_view ConvertHeight(const geodesy::LatLong& etrs89, bool from_ellipsoidal);
    // Sets the height columns chosen.
    void SetHeights(RowResult& out) const;

    Options options_;
    WorkerDatum datum_;
    std::string_view height_;  // the height text of the row being converted
    std::string ellipsoidal_height_, odn_height_;
    position::ReadOptions read_options_;
    std::vector<chains::Field> reverse_outputs_;  // those the columns and coordinates need
    bool every_reverse_output_ = false;
    position::Position position_;
    // What the chains leave, kept so that their strings keep their storage.
    chains::ComposedDegrees composed_;
    chains::ForwardResult forward_;
    chains::ReverseResult reverse_;
    std::string grid_ref_, reference_;
    std::string centre_east_, centre_north_;  // the easting and northing of a centre
};

}  // namespace batch
