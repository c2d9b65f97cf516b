/*
 * Turns a position, as text or already read, into the result columns of a row. The options are
 * translated once, in the constructor: into the rules the parser reads by and into the request the
 * chain works from. Each Convert then notes which position it was given, puts it into the chain's
 * terms and runs the chain, or fails the row with a reason when the text gave no whole position.
 */
#include "batch/row_maker.h"

#include <algorithm>

#include "batch/crs_table.h"
#include "position/height_text.h"
#include "position/reasons.h"

namespace batch {
namespace {

// The position read, in the chains' terms: the texts the window's fields
// would receive.
chains::RowPosition RowPositionOf(const position::Position& p) {
    // Just the members that belong to the kind are filled; the others stay as they were made.
    chains::RowPosition row;
    switch (p.form) {
        case position::Form::DecimalPair:
            row.kind = chains::RowPosition::Kind::DecimalPair;
            row.lat = p.lat;
            row.lon = p.lon;
            break;
        case position::Form::DmsPair:
            row.kind = chains::RowPosition::Kind::DmsPair;
            row.latitude = {p.latitude.degrees, p.latitude.minutes, p.latitude.seconds};
            row.longitude = {p.longitude.degrees, p.longitude.minutes, p.longitude.seconds};
            row.n_s = p.latitude.hemisphere;
            row.e_w = p.longitude.hemisphere;
            break;
        // Convert calls this for five forms, so three arrive here: the two kinds of grid
        // reference, and easting and northing, which is what any other form would be taken for. A
        // form newly let through by Convert needs its own case.
        default:
            row.kind = p.form == position::Form::GridReference
                           ? chains::RowPosition::Kind::GridReference
                       : p.form == position::Form::IrishGridReference
                           ? chains::RowPosition::Kind::IrishGridReference
                           : chains::RowPosition::Kind::EastingNorthing;
            row.reference = {p.letters, p.east, p.north};
            break;
    }
    return row;
}

}  // namespace

position::ReadOptions ReadOptionsOf(const Options& options) {
    position::ReadOptions read;
    read.easting_northing = options.easting_northing;
    read.single_coordinate = false;
    // The grid is compared by address, so options.grid has to point at grids::kIrishGrid itself; a
    // copy of it would not count.
    read.irish_references = options.grid_auto || options.grid == &grids::kIrishGrid;
    // Follows how many letters name a square of the grid. The pointer is read here with grid_auto
    // as well, so it must be set in either case.
    read.squares = options.grid->letters == grids::Letters::Two   ? position::Squares::NationalGrid
                   : options.grid->letters == grids::Letters::One ? position::Squares::IrishGrid
                                                                  : position::Squares::None;
    return read;
}

chains::RowRequest RowRequestOf(const Options& options) {
    chains::RowRequest request;
    request.columns = options.fields;
    request.run = RunGridsOf(options);
    // The columns of a GIS format's point, written or not.
    if (options.format != Format::Csv && options.format != Format::Tsv) {
        const CrsRow& crs = kCrsRows[options.crs];
        // A column is added only when it is not yet there, and at the end, so the chosen ones keep
        // their order: with the X column chosen, just the Y column is appended.
        for (const std::size_t column : {XColumn(crs), YColumn(crs)}) {
            if (std::find(request.columns.begin(), request.columns.end(), column) ==
                request.columns.end()) {
                request.columns.push_back(column);
            }
        }
    }
    request.figures = options.figures;
    request.figures_given = options.figures_given;
    request.centre = options.centre;
    request.heights = options.Heights();
    return request;
}

RowMaker::RowMaker(const Options& options, const chains::RunSteps& steps)
    : heights_(options.Heights()), chain_(RowRequestOf(options), steps) {
    read_options_ = ReadOptionsOf(options);
}

bool RowMaker::Convert(std::string_view text, std::string_view height, RowResult& out) {
    // Each reading overwrites position_, so what LastPosition and LastRefusal return after this
    // overload lasts until the next text is read.
    position::ReadPosition(text, read_options_, position_);
    return Convert(position_, height, out);
}

bool RowMaker::Convert(const position::Position& position, std::string_view height,
                       RowResult& out) {
    // Only the address is kept: a caller that passes its own position must keep it alive for as
    // long as it asks for LastPosition or LastRefusal.
    last_ = &position;
    switch (position.form) {
        case position::Form::DecimalPair:
        case position::Form::DmsPair:
        case position::Form::GridReference:
        case position::Form::IrishGridReference:
        case position::Form::EastingNorthing: {
            chains::RowHeight row_height;
            // Without --height the text is not looked at and row_height goes to the chain as it
            // was made.
            if (heights_) {
                row_height.read = true;
                row_height.metres = position::ReadHeight(height);
            }
            return chain_.Run(RowPositionOf(position), row_height, out);
        }
        default:  // one coordinate alone is no row's position
            // The reason is the parser's refusal, which the position keeps
            // until its next reading.
            Fail(chains::RowError::NotAPosition, out,
                 position.refusal.Empty() ? position::detail::reason::kOneCoordinate.Text()
                                          : position.refusal.Text());
            return false;
    }
}

}  // namespace batch
