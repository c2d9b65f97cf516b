#pragma once

#include <array>
#include <string>
#include <string_view>

#include "batch/columns.h"
#include "batch/worker_datums.h"
#include "chains/degree_composition.h"
#include "chains/forward_chain.h"
#include "chains/reverse_chain.h"
#include "position/position_text.h"

// One position text to the result columns of its row: the texts that a
// freshly started window shows once that position is entered, made by the
// chains the window runs. Only the texts that the columns hold are formatted.
namespace batch {

// Where a row's position lies on the National Grid, for a map of the run.
struct RowPlace {
    enum class Kind {
        None,            // no position, or its conversion failed
        OnTheGrid,       // at east, north
        OutsideTheGrid,  // a position that no square of the grid holds
    };
    Kind kind = Kind::None;
    double east = 0, north = 0;  // metres
};

struct RowOptions {
    bool easting_northing = false;  // --en: a pair of plain numbers is an easting and northing
    bool all = false;               // --all: the further notations too
    bool heights = false;           // --height: the two height columns last
    char separator = ',';
};

class RowConverter {
  public:
    // Converts by the datum step of `datum`, and with `options.heights` the
    // heights by its transformer.
    explicit RowConverter(const RowOptions& options, WorkerDatum datum = {});

    // Reads `text` as one position and appends its result columns to `out`,
    // each after a separator; with heights, `height` is the text of the
    // position's height: ellipsoidal for a WGS84 position, ODN for a grid
    // reference or easting and northing. Returns whether the row converted
    // (its error column empty).
    bool AppendResults(std::string_view text, std::string& out, std::string_view height = {});

    // Appends the result columns of a record that holds no position.
    void AppendNotAPosition(std::string& out);

    // Why the text of the last AppendResults is no position; empty when it
    // is one, even one that did not convert.
    const position::Refusal& LastRefusal() const { return position_.refusal; }
    // Where the last row's position lies: the easting and northing its row
    // shows (the forward chain's as shown, or those the reference decodes
    // to), or why it has none.
    const RowPlace& LastPlace() const { return place_; }

  private:
    bool AppendDegrees(std::string& out);
    bool AppendForward(std::string_view lat, std::string_view lon, std::string& out);
    bool AppendReverse(std::string& out);
    void AppendColumn(std::string& out, std::string_view text) const;
    void AppendEmptyColumns(std::string& out, std::size_t count) const;
    // The error column, then the --all columns left empty; returns whether
    // the row converted.
    bool AppendError(std::string& out, std::string_view error) const;
    void AppendGridReference(std::string& out) const;
    // The heights of a converted row at its WGS84 position, taken as ETRS89,
    // into the two height texts: empty, or why not.
    std::string_view ConvertHeight(const geodesy::LatLong& etrs89, bool from_ellipsoidal);
    void AppendHeights(std::string& out);

    RowOptions options_;
    WorkerDatum datum_;
    std::string_view height_;  // the height text of the row being converted
    std::string ellipsoidal_height_, odn_height_;
    position::ReadOptions read_options_;
    position::Position position_;
    // What the chains leave, kept so that their strings keep their storage.
    chains::ComposedDegrees composed_;
    chains::ForwardResult forward_;
    chains::ReverseResult reverse_;
    RowPlace place_;
};

}  // namespace batch
