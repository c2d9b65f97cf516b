/*
 * Converts one batch row at a time, in either direction, and fills a RowResult with the texts of
 * the chosen columns, the error, the WGS84 position and the place for a map. Run picks the grid's
 * steps, stores them with the row's height in members, and then takes the forward or the reverse
 * road, whose chain result also stays in a member. The column loop comes next; the error, height
 * and grid columns are written after it, because it assigns every chosen column. The values are
 * views, many of them into the chain's own buffers, so a result must be used or copied before the
 * next Run on the same object.
 */
#include "chains/row_chain.h"

#include <bitset>

#include "chains/failure.h"
#include "chains/grid_roads.h"
#include "gridref/reference_text.h"
#include "grids/grid_table.h"
#include "numtext/number_format.h"
#include "numtext/number_parse.h"
#include "numtext/text_ops.h"
#include "regions/ireland.h"

namespace chains {
namespace {

// The easting or northing of the centre of a reference's square, as the
// reference's own shows (the window's whole-metre patterns, or the grid's),
// with the one decimal of the half metre that the centre of a square of
// 1 m needs.
numtext::DigitPattern CentrePattern(Output o, const std::optional<numtext::DigitPattern>& own,
                                    bool half_metre) {
    // The grid's own pattern goes before the one in the output's row, as it does for the chain's
    // own easting and northing.
    const numtext::DigitPattern whole = own ? *own : RowOf(o).pattern;
    if (!half_metre) {
        return whole;
    }
    static constexpr numtext::DigitPattern kHalfMetre[] = {numtext::DigitPattern("0.0"),
                                                           numtext::DigitPattern("000000.0"),
                                                           numtext::DigitPattern("0000000.0")};
    // Only a pattern without decimals gains one, matched by its count of integer digits so that
    // the padding stays the same: six digits take "000000.0", and 530123.5 keeps its half metre
    // instead of being rounded to a whole one.
    for (const numtext::DigitPattern& p : kHalfMetre) {
        if (p.IntegerDigits() == whole.IntegerDigits() && whole.Decimals() == 0) {
            return p;
        }
    }
    // A pattern that already has decimals, or another count of digits, is used unchanged.
    return whole;
}

constexpr numtext::DigitPattern kEllipsoidalPattern = RowOf(Output::EllipsoidalHeight).pattern;
constexpr numtext::DigitPattern kLocalHeightPattern = RowOf(Output::LocalHeight).pattern;

constexpr std::size_t kErrorColumn = ColumnOf(Output::RowError);
constexpr std::size_t kReasonColumn = ColumnOf(Output::RowReason);

// The error and reason columns of a row: the reason is the error's own text
// unless a more precise one is given.
void SetError(RowError error, RowResult& out, std::string_view reason = {}) {
    // The enum and both columns are set together so that they cannot disagree. RowError::None
    // passes through here too, which overwrites what an earlier row left.
    out.error = error;
    out.values[kErrorColumn] = TextOf(error);
    out.values[kReasonColumn] = reason.empty() ? TextOf(error) : reason;
}

// What a row whose letters or figures name no square holds.
constexpr std::string_view kNoSquareLetters = "letters that name no 100 km square";
constexpr std::string_view kNoSquareFigures = "an easting and northing in no 100 km square";

}  // namespace

RowError OutsideErrorOf(const grids::Grid& grid) {
    // The grid is recognised by its address, so callers must pass the table's own object and not a
    // copy of it.
    return &grid == &grids::kIrishGrid ? RowError::OutsideTheIrishGrid : RowError::OutsideTheGrid;
}

RowError OutsideErrorOf(grids::Transformation transformation) {
    // Every transformation other than the polynomial one is reported as OSTN15, so a new one with
    // an area of its own needs a case here.
    return transformation == grids::Transformation::Polynomial ? RowError::OutsidePolynomialArea
                                                               : RowError::OutsideOstn15;
}

RowChain::RowChain(RowRequest request, const RunSteps& steps)
    : request_(std::move(request)), steps_(steps) {
    // The reverse outputs of the columns chosen and the WGS84 position, in
    // the chain's order.
    std::bitset<kOutputCount> wanted;
    // Wanted even when no column shows them, because RunReverse takes the row's lat and lon from
    // these two texts.
    wanted[IndexOf(Output::RefWgs84Lat)] = wanted[IndexOf(Output::RefWgs84Lon)] = true;
    for (const std::size_t i : request_.columns) {
        const std::optional<Output> reverse = kRowColumns[i].reverse;
        // Outputs made by the row itself are not among those the reverse chain writes; RunReverse
        // fills them in.
        if (reverse && RowOf(*reverse).made == Made::Reverse) {
            wanted[IndexOf(*reverse)] = true;
        }
    }
    // Walking the chain's list instead of the columns drops duplicates and puts a copied output
    // after its source, so that the chain can reuse the text already written.
    for (const Output o : kReverseOutputs) {
        if (wanted[IndexOf(o)]) {
            reverse_outputs_.push_back(o);
        }
    }
    // Each output is added at most once, so equal sizes mean that all are wanted, and the overload
    // that writes every output can be used.
    every_reverse_output_ = reverse_outputs_.size() == kReverseOutputs.size();
    for (const std::size_t i : request_.columns) {
        if (kRowColumns[i].forward == Output::EllipsoidalHeight ||
            kRowColumns[i].forward == Output::LocalHeight) {
            height_columns_.push_back(i);
        }
    }
}

// Empties the whole row before setting the error, since SetError writes into the values that fill
// clears. Details of the place must be set after this call, as RunReverse does.
void RowChain::Fail(RowError error, RowResult& out, std::string_view reason) {
    out.values.fill({});
    SetError(error, out, reason);
    out.converted = false;
    out.lat = out.lon = out.grid_ref = {};
    out.place = {};
    out.wgs84.reset();
}

// Chooses the grid's steps for a row. With one grid for the run, a reference of the other
// lettering gives null and sets the error; when each row has its own grid, the result is never
// null and the error is untouched.
const GridSteps* RowChain::StepsOf(const RowPosition& position, std::string_view lat,
                                   std::string_view lon, RowError& error) {
    using Kind = RowPosition::Kind;
    const RunGrids& run = request_.run;
    if (run.each_row_its_own) {
        // A reference's letters tell its grid, a WGS84 position its place.
        const bool irish =
            position.kind == Kind::IrishGridReference ||
            ((position.kind == Kind::DecimalPair || position.kind == Kind::DmsPair) &&
             regions::InIreland(numtext::ParseLeadingNumber(lat),
                                numtext::ParseLeadingNumber(lon)));
        return &steps_[grids::IndexOf(irish ? grids::kIrishGrid : grids::kNationalGrid)];
    }
    const grids::Grid& grid = *run.grids.front();
    // Checked before any decoding, so that a reference meant for the other grid gets an error
    // saying so, not one about an unknown square.
    if (position.kind == Kind::GridReference && grid.letters != grids::Letters::Two) {
        error = RowError::NationalGridReference;
        return nullptr;
    }
    if (position.kind == Kind::IrishGridReference && grid.letters != grids::Letters::One) {
        error = RowError::IrishGridReference;
        return nullptr;
    }
    return &steps_[grids::IndexOf(grid)];
}

// Returns whether the row was fully converted, height included. The two early failures return
// before the row's members are set and leave the grid columns empty; later ones still get them
// from SetGridColumns.
bool RowChain::Run(const RowPosition& position, const RowHeight& height, RowResult& out) {
    // The WGS84 position's texts: as written, or composed as the window's
    // DMScalc composes them into Lat and Lon.
    std::string_view lat = position.lat, lon = position.lon;
    if (position.kind == RowPosition::Kind::DmsPair) {
        ComposeDegrees(position.latitude, position.n_s, position.longitude, position.e_w,
                       composed_);
        if (!composed_.longitude) {  // the window blanks Lat, Lon and everything made from them
            Fail(RowError::ConversionFailed, out);
            return false;
        }
        lat = composed_.lat;
        lon = composed_.lon;
    }
    RowError error = RowError::None;
    const GridSteps* steps = StepsOf(position, lat, lon, error);
    if (steps == nullptr) {
        Fail(error, out);
        return false;
    }
    // Set before either road runs, because OfThisRow, ConvertHeight and the column loops read
    // these members.
    datum_ = steps->datum;
    heights_ = steps->heights;
    const grids::Grid& grid = datum_->Grid();
    // A grid with a single height datum settles it; otherwise the run's choice of Irish datum
    // applies.
    height_datum_ = grid.heights.size() == 1 ? grid.heights.front() : request_.run.irish_vertical;
    height_ = height;
    // Cleared for each row, so that one whose height is not converted shows empty heights and not
    // those of the row before.
    ellipsoidal_height_.clear();
    local_height_.clear();
    bool converted = false;
    switch (position.kind) {
        case RowPosition::Kind::DecimalPair:
        case RowPosition::Kind::DmsPair:
            converted = RunForward(lat, lon, out);
            break;
        case RowPosition::Kind::GridReference:
        case RowPosition::Kind::IrishGridReference:
        case RowPosition::Kind::EastingNorthing:
            converted = RunReverse(position, out);
            break;
    }
    // Last, because the column loops assign these columns and Fail empties them.
    SetGridColumns(out);
    return converted;
}

// A column tied to a grid belongs to rows on that grid, and its height datum is then not looked
// at. One tied to a height datum belongs to rows using that datum, and one tied to neither belongs
// to every row.
bool RowChain::OfThisRow(const RowColumn& column) const {
    if (column.grid != nullptr) {
        return column.grid == &datum_->Grid();
    }
    return !column.height || *column.height == height_datum_;
}

void RowChain::SetGridColumns(RowResult& out) const {
    if (!request_.run.each_row_its_own) {
        return;
    }
    for (const std::size_t i : request_.columns) {
        if (kRowColumns[i].forward == Output::RowGrid) {
            out.values[i] = datum_->Grid().batch_name;
        } else if (kRowColumns[i].forward == Output::RowTransformation) {
            out.values[i] = grids::OptionNameOf(datum_->Transformation());
        }
    }
}

bool RowChain::RunForward(std::string_view lat, std::string_view lon, RowResult& out) {
    RunForwardChain(lat, lon, forward_, *datum_);
    // A height that cannot be converted leaves the horizontal figures.
    const bool on_grid = forward_.outcome == Outcome::Converted;
    // The height is tried only for a point on the grid; given with a WGS84 position, it is
    // ellipsoidal and becomes a local one.
    const RowError height_error = on_grid ? ConvertHeight(forward_.wgs84, true) : RowError::None;
    const bool converted = on_grid && height_error == RowError::None;
    if (on_grid) {
        // Must come before the loop, which takes views of grid_ref_. Off the grid the buffer may
        // still hold an earlier row's reference, so each use below also asks for on_grid.
        gridref::ShortReference(forward_.texts[Output::GridReference], request_.figures, grid_ref_);
    }
    for (const std::size_t i : request_.columns) {
        const RowColumn& column = kRowColumns[i];
        std::string_view& value = out.values[i];
        // Also guards the branches below, which dereference column.forward. The row's own grid
        // reference is the one value filled in here.
        if (!OfThisRow(column) || !column.forward || RowOf(*column.forward).made == Made::Row) {
            value = column.forward == Output::RowGridReference && on_grid
                        ? std::string_view(grid_ref_)
                        : std::string_view();
        } else if (*column.forward == Output::Wgs84Lat || *column.forward == Output::Wgs84Lon) {
            value = *column.forward == Output::Wgs84Lat ? lat : lon;  // as written or composed
        } else {
            value = forward_.texts[*column.forward];
        }
    }
    switch (forward_.outcome) {
        case Outcome::Converted:
            out.error = height_error;
            break;
        case Outcome::OutsideTheGrid:
            out.error = OutsideErrorOf(datum_->Grid());
            break;
        case Outcome::OutsideDatumGrid:
            out.error = OutsideErrorOf(datum_->Transformation());
            break;
        default:
            out.error = RowError::ConversionFailed;
    }
    // After the loop, which would otherwise overwrite the error and reason where those columns are
    // chosen.
    SetError(out.error, out);
    SetHeights(out);
    // A height that fails makes the row unconverted and empties lat and lon, while the grid
    // reference, the position and the place on the grid remain.
    out.converted = converted;
    out.grid_ref = on_grid ? std::string_view(grid_ref_) : std::string_view();
    out.lat = converted ? lat : std::string_view();
    out.lon = converted ? lon : std::string_view();
    out.wgs84 = forward_.outcome == Outcome::Failed
                    ? std::nullopt
                    : std::optional<geodesy::LatLong>(forward_.wgs84);
    // Outside OSTN15's grid, where it defines no easting and northing, off
    // the grid for a map.
    const grids::Grid* grid = &datum_->Grid();
    out.place =
        on_grid ? RowPlace{RowPlace::Kind::OnTheGrid, forward_.GridEast, forward_.GridNorth, grid}
        : forward_.outcome == Outcome::OutsideTheGrid ||
                forward_.outcome == Outcome::OutsideDatumGrid
            ? RowPlace{RowPlace::Kind::OutsideTheGrid, 0, 0, grid}
            : RowPlace{};
    return converted;
}

// False means that the letters name no square, and reverse_ must then not be read, since the
// centre road leaves it as the last row did. Any other failure returns true and is told by
// reverse_.outcome. An easting and northing also arrives as reference texts, but is never moved to
// a centre.
bool RowChain::RunReverseChainOf(const RowPosition& position) {
    const GridReferenceTexts& reference = position.reference;
    if (!request_.centre || position.kind == RowPosition::Kind::EastingNorthing) {
        if (every_reverse_output_) {
            RunReverseChain(reference, reverse_, *datum_);
        } else {
            RunReverseChain(reference, reverse_outputs_, reverse_, *datum_);
        }
        return reverse_.outcome != Outcome::NgrError;
    }
    // RunReverseChainAt has no letter check, so it is made here before decoding.
    if (LettersRejected(datum_->Grid(), reference.letters)) {
        return false;
    }
    // The south-west corner of the square the reference names, and half its
    // side: exact sums, whole metres or a half metre.
    const grids::Grid& grid = datum_->Grid();
    const gridref::EastNorth corner =
        RoadsOf(grid).references.Decode(reference.letters, reference.east, reference.north);
    // The count of easting digits gives the size of the square. TQ 301 805 has three, so a side of
    // 100 m and a half of 50: the corner 530100, 180500 becomes the centre 530150, 180550.
    const double half =
        grids::ReferenceSquareMetres(grid.square, static_cast<int>(reference.east.size())) / 2;
    const double east = corner.East + half;
    const double north = corner.North + half;
    RunReverseChainAt(east, north, reverse_outputs_, reverse_, *datum_);
    // Five digits name a 1 m square, whose half is 0.5; the next larger square, of 10 m, has a
    // half of 5 and needs no decimal.
    const bool half_metre = half < 1;
    // Written apart from the chain's own easting and northing texts, whose patterns have no place
    // for the half metre.
    numtext::FormatDigits(east, CentrePattern(Output::RefEasting, grid.reference_east, half_metre),
                          centre_east_);
    numtext::FormatDigits(
        north, CentrePattern(Output::RefNorthing, grid.reference_north, half_metre), centre_north_);
    return true;
}

// Keeps a typed reference as it was entered unless a number of figures was asked for: "tq 301 805"
// becomes "TQ 301 805". Otherwise the reference is built anew from the chain's easting and
// northing, and stays empty if the chain failed.
void RowChain::ReverseGridReference(const RowPosition& position) {
    grid_ref_.clear();
    const GridReferenceTexts& reference = position.reference;
    if (position.kind != RowPosition::Kind::EastingNorthing && !request_.figures_given) {
        // The letters and figures as entered, letters in capitals.
        for (const char c : reference.letters) {
            grid_ref_.push_back(numtext::UpperAscii(c));
        }
        grid_ref_.push_back(' ');
        grid_ref_.append(reference.east);
        grid_ref_.push_back(' ');
        grid_ref_.append(reference.north);
    } else if (reverse_.outcome == Outcome::Converted ||
               reverse_.outcome == Outcome::OutsideDatumGrid) {
        RoadsOf(datum_->Grid()).references.Text(reverse_.GridEast, reverse_.GridNorth, reference_);
        gridref::ShortReference(reference_, request_.figures, grid_ref_);
    }
}

bool RowChain::RunReverse(const RowPosition& position, RowResult& out) {
    if (!RunReverseChainOf(position)) {
        // Letters that the window answers with "NGR ERROR", or an easting
        // and northing that no square holds.
        const bool figures = position.kind == RowPosition::Kind::EastingNorthing;
        Fail(RowError::NotAGridSquare, out, figures ? kNoSquareFigures : kNoSquareLetters);
        // An easting and northing in no square is still a point off the grid for a map, while
        // unknown letters give no place at all. Set after Fail, which resets the place.
        if (figures) {
            out.place.kind = RowPlace::Kind::OutsideTheGrid;
        }
        return false;
    }
    const ReverseResult& r = reverse_;
    // Before the loop, because the values are views of grid_ref_ and later changes to the string
    // could leave them dangling.
    ReverseGridReference(position);
    // Outside the datum step's grid the chain still writes the easting, northing and local
    // outputs, so such a row counts as having figures.
    const bool figures = r.outcome == Outcome::Converted || r.outcome == Outcome::OutsideDatumGrid;
    const bool centre =
        request_.centre && position.kind != RowPosition::Kind::EastingNorthing && figures;
    for (const std::size_t i : request_.columns) {
        const RowColumn& column = kRowColumns[i];
        std::string_view& value = out.values[i];
        if (!OfThisRow(column) || !column.reverse || RowOf(*column.reverse).made == Made::Row) {
            value = column.reverse == Output::RowGridReference ? std::string_view(grid_ref_)
                                                               : std::string_view();
        } else if (centre && *column.reverse == Output::RefEasting) {
            value = centre_east_;
        } else if (centre && *column.reverse == Output::RefNorthing) {
            value = centre_north_;
        } else {
            value = r.texts[*column.reverse];
        }
    }
    // Beyond the grid's extent the figures stay, as the window shows them;
    // beyond OSTN15's grid the WGS84 ones are empty.
    const grids::Grid& grid = datum_->Grid();
    // The inverse projection can succeed beyond the grid's extent, so a converted outcome alone
    // does not put the point on the grid.
    const bool in_grid =
        r.outcome == Outcome::Converted && grids::InExtent(grid, r.GridEast, r.GridNorth);
    // The chain sets r.wgs84 only when it converts; after another outcome it may hold an earlier
    // row's position. The given height is a local one here.
    const RowError height_error = in_grid ? ConvertHeight(r.wgs84, false) : RowError::None;
    // The first case that holds wins: the datum step's area, then a failed chain, then the grid's
    // extent, and last the height, which was tried only if none of the others applied.
    out.error = r.outcome == Outcome::OutsideDatumGrid ? OutsideErrorOf(datum_->Transformation())
                : !figures                             ? RowError::ConversionFailed
                : !in_grid                             ? OutsideErrorOf(grid)
                                                       : height_error;
    SetError(out.error, out);
    SetHeights(out);
    out.converted = in_grid && height_error == RowError::None;
    out.grid_ref = grid_ref_;
    // Kept beyond the grid's extent too, where lat and lon are empty because the row does not
    // count as converted.
    out.wgs84 =
        r.outcome == Outcome::Converted ? std::optional<geodesy::LatLong>(r.wgs84) : std::nullopt;
    out.lat = out.converted ? std::string_view(r.texts[Output::RefWgs84Lat]) : std::string_view();
    out.lon = out.converted ? std::string_view(r.texts[Output::RefWgs84Lon]) : std::string_view();
    // The point the row's easting and northing give (a square's centre with
    // --centre), beyond OSTN15's grid too.
    out.place = !figures ? RowPlace{}
                : grids::InExtent(grid, r.GridEast, r.GridNorth)
                    ? RowPlace{RowPlace::Kind::OnTheGrid, r.GridEast, r.GridNorth, &grid}
                    : RowPlace{RowPlace::Kind::OutsideTheGrid, 0, 0, &grid};
    return out.converted;
}

// Converts the row's height at a position and writes both height texts. None is also returned when
// no heights were asked for or the grid has no height step; the texts then stay empty, as Run left
// them.
RowError RowChain::ConvertHeight(const geodesy::LatLong& etrs89, bool from_ellipsoidal) {
    if (!request_.heights || heights_ == nullptr) {
        return RowError::None;
    }
    if (!height_.metres) {
        return RowError::NotAHeight;
    }
    const double given = *height_.metres;
    // Empty after a call that succeeded means the point lies outside the geoid model, which is
    // told apart from a step that failed.
    std::optional<double> other;
    // A step that fails on a point fails the row, never the run.
    if (!detail::Succeeds([&] {
            other = from_ellipsoidal ? heights_->ToLocal(etrs89, given)
                                     : heights_->ToEllipsoidal(etrs89, given);
            return true;
        })) {
        return RowError::ConversionFailed;
    }
    if (!other) {
        return RowError::OutsideGeoid;
    }
    // Both texts are written only once the conversion has succeeded, so a row shows two heights or
    // none. The given height is formatted again as well, so each column keeps one pattern
    // whichever way the row runs.
    numtext::FormatDigits(given, from_ellipsoidal ? kEllipsoidalPattern : kLocalHeightPattern,
                          from_ellipsoidal ? ellipsoidal_height_ : local_height_);
    numtext::FormatDigits(*other, from_ellipsoidal ? kLocalHeightPattern : kEllipsoidalPattern,
                          from_ellipsoidal ? local_height_ : ellipsoidal_height_);
    return RowError::None;
}

// Runs after the column loops and replaces what they put in the height columns. The forward output
// identifies a height column in both directions.
void RowChain::SetHeights(RowResult& out) const {
    for (const std::size_t i : height_columns_) {
        if (kRowColumns[i].forward == Output::EllipsoidalHeight) {
            out.values[i] = ellipsoidal_height_;
        } else if (kRowColumns[i].forward == Output::LocalHeight) {
            // The local height appears only under the row's own height datum, so columns for other
            // datums stay empty; the ellipsoidal height needs no such test.
            out.values[i] =
                OfThisRow(kRowColumns[i]) ? std::string_view(local_height_) : std::string_view();
        }
    }
}

}  // namespace chains
