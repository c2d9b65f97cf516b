#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chains/datum_step.h"
#include "chains/degree_composition.h"
#include "chains/forward_chain.h"
#include "chains/height_step.h"
#include "chains/reverse_chain.h"
#include "chains/row_columns.h"
#include "chains/row_errors.h"

// A batch row: one position to the texts of the result columns, those a
// freshly started window shows once that position is entered, made by the
// window's chains with the datum step of the run, and the row's own: its
// grid reference at the figures asked for, its heights and why it did not
// convert. Only the texts of the columns asked for are formatted.
namespace chains {

// The position a row holds, as the window's fields would receive it.
struct RowPosition {
    enum class Kind : unsigned char {
        DecimalPair,         // lat, lon: the texts of Lat and Lon
        DmsPair,             // latitude, longitude and their hemisphere picks
        GridReference,       // reference: two letters and figures as typed
        IrishGridReference,  // reference: one letter and figures as typed
        // reference: the square's letters and the figures that decode to it,
        // or on a grid without letters the easting and northing as written
        EastingNorthing,
    };
    Kind kind = Kind::DecimalPair;
    std::string_view lat, lon;
    AngleTexts latitude, longitude;
    int n_s = 0, e_w = 0;  // picker indices: 1 for S or W
    GridReferenceTexts reference;
};

// What the rows of a run hold.
struct RowRequest {
    std::vector<std::size_t> columns;  // of kRowColumns, in the order written
    RunGrids run;
    // The figures of grid_ref (2 to 10, truncated); without `figures_given`
    // a typed reference keeps its figures as entered.
    int figures = 10;
    bool figures_given = false;
    // A typed reference stands for the centre of the square it names, not its
    // south-west corner.
    bool centre = false;
    bool heights = false;  // the run reads a height for every row
};

// A row's height as read: none in a run without heights; a field that holds
// no height is `read` without `metres`.
struct RowHeight {
    bool read = false;
    std::optional<double> metres;
};

// Where a row's position lies on the grid, for a map of the run.
struct RowPlace {
    enum class Kind {
        None,            // no position, or its conversion failed
        OnTheGrid,       // at east, north: the easting and northing its row shows
        OutsideTheGrid,  // a position with no point in the grid's extent
    };
    Kind kind = Kind::None;
    double east = 0, north = 0;         // metres
    const grids::Grid* grid = nullptr;  // whose metres; set unless None
};

// The results of one row; the texts stay valid until the chain's next row.
struct RowResult {
    std::array<std::string_view, kRowColumnCount> values;  // by index of kRowColumns
    RowError error = RowError::None;
    bool converted = false;  // no error
    // The WGS84 latitude and longitude texts where the row converted.
    std::string_view lat, lon;
    std::string_view grid_ref;  // the grid_ref column's text, chosen or not
    RowPlace place;
    // The WGS84 position of the row, read or converted, where there is one.
    std::optional<geodesy::LatLong> wgs84;

    std::string_view Error() const { return TextOf(error); }
};

// The steps of one grid of a run: its datum step, and with heights asked
// for its height step.
struct GridSteps {
    const DatumStep* datum = nullptr;
    const HeightStep* heights = nullptr;
};

// The steps of every grid of a run, by the grid's place in grids::kGrids.
using RunSteps = std::array<GridSteps, grids::kGrids.size()>;

class RowChain {
  public:
    // Converts each row by the steps of its grid: the run's one grid, or with
    // each row its own (--grid auto) the grid its reference's letters or its
    // WGS84 position's place tell.
    RowChain(RowRequest request, const RunSteps& steps);

    // Converts one position and fills `out`. Returns whether it converted.
    bool Run(const RowPosition& position, const RowHeight& height, RowResult& out);

    // The results of a record that is not converted: every column empty but
    // the error and the reason, which is `reason` or else the error's text
    // (`reason` must outlive the row's results).
    static void Fail(RowError error, RowResult& out, std::string_view reason = {});

  private:
    // The steps of the row's grid (the WGS84 position of a forward row as
    // `lat` and `lon`), or the error of a row with none.
    const GridSteps* StepsOf(const RowPosition& position, std::string_view lat,
                             std::string_view lon, RowError& error);
    bool RunForward(std::string_view lat, std::string_view lon, RowResult& out);
    bool RunReverse(const RowPosition& position, RowResult& out);
    // Runs the reverse chain on the reference, or on the centre of its
    // square; false when the letters name no square.
    bool RunReverseChainOf(const RowPosition& position);
    // grid_ref of a reverse row: as entered, or the reference of its point.
    void ReverseGridReference(const RowPosition& position);
    // The heights of a converted row at its WGS84 position, taken as ETRS89,
    // into the two height texts; None, or why not.
    RowError ConvertHeight(const geodesy::LatLong& etrs89, bool from_ellipsoidal);
    void SetHeights(RowResult& out) const;
    // Whether a column is one of the row's: not of another grid's datum or
    // another height datum.
    bool OfThisRow(const RowColumn& column) const;
    // The texts of the grid and transformation columns.
    void SetGridColumns(RowResult& out) const;

    RowRequest request_;
    RunSteps steps_;
    // The row's: its grid's steps, and its height datum.
    const DatumStep* datum_ = nullptr;
    const HeightStep* heights_ = nullptr;
    grids::HeightDatum height_datum_ = grids::HeightDatum::Odn;
    RowHeight height_;  // of the row being converted
    std::string ellipsoidal_height_, local_height_;
    std::vector<Output> reverse_outputs_;      // those the columns and coordinates need
    std::vector<std::size_t> height_columns_;  // of the columns chosen, the heights'

    bool every_reverse_output_ = false;
    // What the chains leave, kept so that their strings keep their storage.
    ComposedDegrees composed_;
    ForwardResult forward_;
    ReverseResult reverse_;
    std::string grid_ref_, reference_;
    std::string centre_east_, centre_north_;  // the easting and northing of a centre
};

}  // namespace chains
