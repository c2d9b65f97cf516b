/*
 * Turns one position text into the column texts of a row. Convert reads the text and picks a
 * direction by its form: latitude and longitude run the forward chain, after composition when
 * given in degrees and minutes, while grid references and eastings with northings run the reverse
 * chain. Each direction then fills the chosen columns, the error, the heights and the place on the
 * map. Results are views, many of them into strings this object reuses, so a row must be used up
 * before the next Convert.
 */
#include "batch/row_converter.h"

#include <bitset>
#include <charconv>
#include <cmath>
#include <optional>

#include "chains/output_table.h"
#include "gridref/grid_squares.h"
#include "gridref/reference_entry.h"
#include "gridref/reference_text.h"
#include "numtext/number_format.h"
#include "numtext/text_ops.h"
#include "ostn15/transformer.h"

namespace batch {
namespace {

using chains::Field;
using chains::Outcome;

// The easting and northing of the centre of a square of 1 m: the window's
// whole-metre patterns and the one decimal of the half metre.
constexpr numtext::DigitPattern kEastPattern = chains::OutputRowOf(Field::Label17).pattern;
constexpr numtext::DigitPattern kNorthPattern = chains::OutputRowOf(Field::Label18).pattern;
constexpr numtext::DigitPattern kHalfMetreEastPattern("000000.0");
constexpr numtext::DigitPattern kHalfMetreNorthPattern("0000000.0");
// The patterns must agree in integer digits, 6 for eastings and 7 for northings, so that a half
// metre adds a decimal without changing the padding in front.
static_assert(kHalfMetreEastPattern.IntegerDigits() == kEastPattern.IntegerDigits() &&
              kHalfMetreNorthPattern.IntegerDigits() == kNorthPattern.IntegerDigits());

// Resolved at compile time, to index 7 in the present table. The error is written at this index
// even when its column is not chosen, because RowResult::Error reads it there.
constexpr std::size_t kErrorColumn = ColumnOf(ColumnSource::Error);

constexpr numtext::DigitPattern kHeightPattern = "0.000";  // millimetres

// A height field: a decimal number of metres, blanks around it allowed.
std::optional<double> ReadHeight(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // Counts from the first character that is not blank to the last: in " 12.5 " these are at 1
    // and 4, which gives a length of 4.
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    // std::from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12m" is refused, and the finite test is needed because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string_view OutsideOstn15() {
    return ostn15::StatusText(ostn15::Status::kOutsideGrid);
}

}  // namespace

RowConverter::RowConverter(const Options& options, WorkerDatum datum)
    : options_(options), datum_(datum) {
    read_options_.easting_northing = options.easting_northing;
    read_options_.single_coordinate = false;
    // The reverse outputs of the columns chosen and the WGS84 position, in
    // the chain's order.
    std::bitset<chains::kFieldCount> wanted;
    // ConvertReverse takes out.lat and out.lon from these two texts, so they are formatted even
    // when neither column is chosen. With one bit for each field, a field wanted twice is still
    // listed once.
    wanted[chains::IndexOf(Field::Text6)] = wanted[chains::IndexOf(Field::Text5)] = true;
    for (const std::size_t i : options.fields) {
        if (kResultColumns[i].source == ColumnSource::Output) {
            wanted[chains::IndexOf(kResultColumns[i].reverse)] = true;
        }
    }
    for (const Field f : chains::kReverseOutputs) {
        if (wanted[chains::IndexOf(f)]) {
            reverse_outputs_.push_back(f);
        }
    }
    // Lets RunReverse use the overload that takes no list when nothing would be left out.
    every_reverse_output_ = reverse_outputs_.size() == chains::kReverseOutputs.size();
}

void RowConverter::Fail(std::string_view error, RowResult& out) {
    // Clears every column, chosen or not, so that no view from an earlier row remains. The
    // conversions that succeed write only the chosen columns and the error.
    out.values.fill({});
    out.values[kErrorColumn] = error;
    out.converted = false;
    out.lat = out.lon = out.grid_ref = {};
    out.place = {};
}

bool RowConverter::Convert(std::string_view text, std::string_view height, RowResult& out) {
    position::ReadPosition(text, read_options_, position_);
    height_ = height;
    // Emptied before the form is known: a row whose heights are never converted must not show
    // those of the row before.
    ellipsoidal_height_.clear();
    odn_height_.clear();
    switch (position_.form) {
        case position::Form::DecimalPair:
            return ConvertForward(position_.lat, position_.lon, out);
        case position::Form::DmsPair:
            return ConvertDegrees(out);
        case position::Form::GridReference:
        case position::Form::EastingNorthing:
            return ConvertReverse(out);
        default:  // one coordinate alone is no row's position
            Fail(kNotAPosition, out);
            return false;
    }
}

// The six degree texts and the two picks composed as the window's DMScalc
// composes them into Lat and Lon, then converted from those texts.
bool RowConverter::ConvertDegrees(RowResult& out) {
    const position::DmsRow& la = position_.latitude;
    const position::DmsRow& lo = position_.longitude;
    chains::ComposeDegrees({la.degrees, la.minutes, la.seconds}, la.hemisphere,
                           {lo.degrees, lo.minutes, lo.seconds}, lo.hemisphere, composed_);
    if (!composed_.longitude) {  // the window blanks Lat, Lon and everything made from them
        Fail(kConversionFailed, out);
        return false;
    }
    // The composed texts, not the degrees as entered, feed the chain and also appear in the WGS84
    // columns.
    return ConvertForward(composed_.lat, composed_.lon, out);
}

bool RowConverter::ConvertForward(std::string_view lat, std::string_view lon, RowResult& out) {
    chains::RunForwardChain(lat, lon, forward_, *datum_.step);
    // A height that cannot be converted leaves the horizontal figures.
    const std::string_view height_error =
        forward_.outcome == Outcome::Converted ? ConvertHeight(forward_.wgs84, true) : "";
    // Two separate conditions: with a good position and the height "abc", the easting and grid
    // reference are filled and the place is on the grid, yet the row counts as not converted and
    // out.lat and out.lon stay empty.
    const bool converted = forward_.outcome == Outcome::Converted && height_error.empty();
    const bool on_grid = forward_.outcome == Outcome::Converted;
    // When this is skipped, grid_ref_ still holds an earlier row's reference, so each use of it
    // below asks on_grid first.
    if (on_grid) {
        gridref::ShortReference(forward_.texts[Field::NgrOS], options_.figures, grid_ref_);
    }
    for (const std::size_t i : options_.fields) {
        const ResultColumn& column = kResultColumns[i];
        std::string_view& value = out.values[i];
        if (column.source == ColumnSource::GridReference) {
            value = on_grid ? std::string_view(grid_ref_) : std::string_view();
        } else if (column.source != ColumnSource::Output || column.set == ColumnSet::Notation) {
            // Also blanks the error and height columns; they get their texts after the loop, so
            // those steps must stay behind it.
            value = {};
        } else if (column.forward == Field::Lat || column.forward == Field::Lon) {
            // Taken from the arguments because the chain's texts are not the source of these two
            // columns: a decimal pair is returned as it was read.
            value = column.forward == Field::Lat ? lat : lon;  // as written or composed
        } else {
            value = forward_.texts[column.forward];
        }
    }
    switch (forward_.outcome) {
        case Outcome::Converted:
            out.values[kErrorColumn] = height_error;
            break;
        case Outcome::OutsideTheGrid:
            out.values[kErrorColumn] = kOutsideTheGrid;
            break;
        case Outcome::OutsideDatumGrid:
            out.values[kErrorColumn] = OutsideOstn15();
            break;
        default:
            out.values[kErrorColumn] = kConversionFailed;
    }
    SetHeights(out);
    out.converted = converted;
    out.grid_ref = on_grid ? std::string_view(grid_ref_) : std::string_view();
    out.lat = converted ? lat : std::string_view();
    out.lon = converted ? lon : std::string_view();
    // Outside OSTN15's grid, where it defines no easting and northing, off
    // the grid for a map.
    out.place = on_grid ? RowPlace{RowPlace::Kind::OnTheGrid, forward_.GridEast, forward_.GridNorth}
                : forward_.outcome == Outcome::OutsideTheGrid ||
                        forward_.outcome == Outcome::OutsideDatumGrid
                    ? RowPlace{RowPlace::Kind::OutsideTheGrid}
                    : RowPlace{};
    return converted;
}

bool RowConverter::RunReverse() {
    const chains::GridReferenceTexts reference = {position_.letters, position_.east,
                                                  position_.north};
    // An easting and northing is already a point, so centring applies to grid references only.
    if (!options_.centre || position_.form != position::Form::GridReference) {
        if (every_reverse_output_) {
            chains::RunReverseChain(reference, reverse_, *datum_.step);
        } else {
            chains::RunReverseChain(reference, reverse_outputs_, reverse_, *datum_.step);
        }
        // Any other outcome counts as run, even a failed one; ConvertReverse sorts those out by
        // the outcome.
        return reverse_.outcome != Outcome::NgrError;
    }
    // The chain is started from numbers below and never sees the letters, so they have to be
    // checked here.
    if (chains::LettersRejected(reference.letters)) {
        return false;
    }
    // The south-west corner of the square the reference names, and half its
    // side: exact sums, whole metres or a half metre.
    const gridref::EastNorth corner =
        gridref::NGR_to_E_N(reference.letters, reference.east, reference.north);
    // With three figures each way the square is 100 m wide and half is 50: a corner at 530000,
    // 180000 gives the centre 530050, 180050.
    const double half = gridref::ReferenceSquareMetres(static_cast<int>(reference.east.size())) / 2;
    const double east = corner.East + half;
    const double north = corner.North + half;
    chains::RunReverseChainAt(east, north, reverse_outputs_, reverse_, *datum_.step);
    // True for a square of 1 m, where half is 0.5 and an easting reads like 530000.5; from 10 m
    // upwards half is at least 5 and whole metres suffice.
    const bool half_metre = half < 1;
    numtext::FormatDigits(east, half_metre ? kHalfMetreEastPattern : kEastPattern, centre_east_);
    numtext::FormatDigits(north, half_metre ? kHalfMetreNorthPattern : kNorthPattern,
                          centre_north_);
    return true;
}

void RowConverter::ReverseGridReference(const chains::ReverseResult& r) {
    grid_ref_.clear();
    if (position_.form == position::Form::GridReference && !options_.figures_given) {
        // The letters and figures as entered, letters in capitals.
        for (const char c : position_.letters) {
            // Letters "tq" with figures "300" and "800" give "TQ 300 800"; the figures are copied,
            // not computed, so their number stays as entered.
            grid_ref_.push_back(numtext::UpperAscii(c));
        }
        grid_ref_.push_back(' ');
        grid_ref_.append(position_.east);
        grid_ref_.push_back(' ');
        grid_ref_.append(position_.north);
    } else if (r.outcome == Outcome::Converted || r.outcome == Outcome::OutsideDatumGrid) {
        // Reached for an easting and northing, or when a number of figures was asked for. The
        // point is enough, so a row beyond the datum grid gets a reference too; after any other
        // outcome the text stays empty.
        gridref::E_N_to_NGR(r.GridEast, r.GridNorth, reference_);
        gridref::ShortReference(reference_, options_.figures, grid_ref_);
    }
}

bool RowConverter::ConvertReverse(RowResult& out) {
    if (!RunReverse()) {
        // Letters that the window answers with "NGR ERROR", or an easting
        // and northing that no square holds.
        Fail(kNotAGridSquare, out);
        // Set after Fail, which resets the place.
        if (position_.form == position::Form::EastingNorthing) {
            out.place.kind = RowPlace::Kind::OutsideTheGrid;
        }
        return false;
    }
    const chains::ReverseResult& r = reverse_;
    // Must come before the loop, which stores views of grid_ref_ that a later change to the string
    // could invalidate.
    ReverseGridReference(r);
    const bool figures = r.outcome == Outcome::Converted || r.outcome == Outcome::OutsideDatumGrid;
    // Repeats the condition under which RunReverse wrote the centre texts; without it they could
    // be those of an earlier row.
    const bool centre =
        options_.centre && position_.form == position::Form::GridReference && figures;
    for (const std::size_t i : options_.fields) {
        const ResultColumn& column = kResultColumns[i];
        std::string_view& value = out.values[i];
        if (column.source == ColumnSource::GridReference) {
            value = grid_ref_;
        } else if (column.source != ColumnSource::Output) {
            value = {};
        } else if (centre && column.reverse == Field::Label17) {
            value = centre_east_;
        } else if (centre && column.reverse == Field::Label18) {
            value = centre_north_;
        } else {
            value = r.texts[column.reverse];
        }
    }
    // Beyond the grid's extent the figures stay, as the window shows them;
    // beyond OSTN15's grid the WGS84 ones are empty.
    const bool in_grid =
        r.outcome == Outcome::Converted && gridref::E_N_in_Grid(r.GridEast, r.GridNorth);
    const std::string_view height_error = in_grid ? ConvertHeight(r.wgs84, false) : "";
    // The order of the tests matters: a point beyond the datum grid has figures but is not
    // in_grid, so it would get the wrong text if asked about later. The height error comes last,
    // since heights are tried only inside the grid.
    out.values[kErrorColumn] = r.outcome == Outcome::OutsideDatumGrid ? OutsideOstn15()
                               : !figures                             ? kConversionFailed
                               : !in_grid                             ? kOutsideTheGrid
                                                                      : height_error;
    SetHeights(out);
    out.converted = in_grid && height_error.empty();
    out.grid_ref = grid_ref_;
    out.lat = out.converted ? std::string_view(r.texts[Field::Text6]) : std::string_view();
    out.lon = out.converted ? std::string_view(r.texts[Field::Text5]) : std::string_view();
    // The point the row's easting and northing give (a square's centre with
    // --centre), beyond OSTN15's grid too.
    out.place = !figures ? RowPlace{}
                : gridref::E_N_in_Grid(r.GridEast, r.GridNorth)
                    ? RowPlace{RowPlace::Kind::OnTheGrid, r.GridEast, r.GridNorth}
                    : RowPlace{RowPlace::Kind::OutsideTheGrid};
    return out.converted;
}

std::string_view RowConverter::ConvertHeight(const geodesy::LatLong& etrs89,
                                             bool from_ellipsoidal) {
    // Not an error: without the option or a transformer the height texts stay empty and the row
    // can still convert.
    if (!options_.Heights() || datum_.heights == nullptr) {
        return {};
    }
    const std::optional<double> given = ReadHeight(height_);
    if (!given) {
        return kNotAHeight;
    }
    const ostn15::Height other = from_ellipsoidal ? datum_.heights->ToOdn(etrs89, *given)
                                                  : datum_.heights->ToEllipsoidal(etrs89, *given);
    // Only this status has a text of its own in the error column; other failures share the general
    // one.
    if (other.status == ostn15::Status::kOutsideGeoid) {
        return ostn15::StatusText(other.status);
    }
    if (other.status != ostn15::Status::kConverted) {
        return kConversionFailed;
    }
    // Both texts are written only once the other height is known, so a failure leaves both empty.
    // The given one is formatted from its value, so "+12.5" appears as 12.500. On a forward row it
    // is the ellipsoidal height, on a reverse row the ODN one.
    numtext::FormatDigits(*given, kHeightPattern,
                          from_ellipsoidal ? ellipsoidal_height_ : odn_height_);
    numtext::FormatDigits(other.metres, kHeightPattern,
                          from_ellipsoidal ? odn_height_ : ellipsoidal_height_);
    return {};
}

void RowConverter::SetHeights(RowResult& out) const {
    for (const std::size_t i : options_.fields) {
        if (kResultColumns[i].source == ColumnSource::EllipsoidalHeight) {
            // Stores a view of the member string, so this runs after ConvertHeight has finished
            // writing; an empty string gives an empty column.
            out.values[i] = ellipsoidal_height_;
        } else if (kResultColumns[i].source == ColumnSource::OdnHeight) {
            out.values[i] = odn_height_;
        }
    }
}

}  // namespace batch
