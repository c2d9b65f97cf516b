#include "batch/row_converter.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include "numtext/number_format.h"
#include "numtext/text_ops.h"
#include "ostn15/transformer.h"

namespace batch {
namespace {

using chains::Field;
using chains::Outcome;

// The reverse chain's outputs that the fixed columns hold, in the chain's
// order: easting, northing, OSGB36 and WGS84 latitude and longitude.
constexpr std::array<Field, 6> kReverseColumns = {
    Field::Label17, Field::Label18, Field::Text4, Field::Text1, Field::Text6, Field::Text5,
};

// Columns after the two WGS84 ones, up to the error column.
constexpr std::size_t kColumnsAfterWgs84 = 5;

constexpr numtext::DigitPattern kHeightPattern = "0.000";  // millimetres

// A height field: a decimal number of metres, blanks around it allowed.
std::optional<double> ReadHeight(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

RowConverter::RowConverter(const RowOptions& options, WorkerDatum datum)
    : options_(options), datum_(datum) {
    read_options_.easting_northing = options.easting_northing;
    read_options_.single_coordinate = false;
}

void RowConverter::AppendColumn(std::string& out, std::string_view text) const {
    out.push_back(options_.separator);
    out.append(text);
}

void RowConverter::AppendEmptyColumns(std::string& out, std::size_t count) const {
    out.append(count, options_.separator);
}

bool RowConverter::AppendError(std::string& out, std::string_view error) const {
    AppendColumn(out, error);
    if (options_.all && !error.empty()) {
        AppendEmptyColumns(out, kNotationColumns.size());
    }
    return error.empty();
}

void RowConverter::AppendNotAPosition(std::string& out) {
    place_ = {};
    AppendEmptyColumns(out, 2 + kColumnsAfterWgs84);
    AppendError(out, kNotAPosition);
    if (options_.heights) {
        AppendEmptyColumns(out, kHeightColumns.size());
    }
}

bool RowConverter::AppendResults(std::string_view text, std::string& out, std::string_view height) {
    place_ = {};
    position::ReadPosition(text, read_options_, position_);
    height_ = height;
    ellipsoidal_height_.clear();
    odn_height_.clear();
    bool converted = false;
    switch (position_.form) {
        case position::Form::DecimalPair:
            converted = AppendForward(position_.lat, position_.lon, out);
            break;
        case position::Form::DmsPair:
            converted = AppendDegrees(out);
            break;
        case position::Form::GridReference:
        case position::Form::EastingNorthing:
            converted = AppendReverse(out);
            break;
        default:  // one coordinate alone is no row's position
            AppendNotAPosition(out);
            return false;
    }
    AppendHeights(out);
    return converted;
}

void RowConverter::AppendHeights(std::string& out) {
    if (options_.heights) {
        AppendColumn(out, ellipsoidal_height_);
        AppendColumn(out, odn_height_);
    }
}

std::string_view RowConverter::ConvertHeight(const geodesy::LatLong& etrs89,
                                             bool from_ellipsoidal) {
    if (!options_.heights || datum_.heights == nullptr) {
        return {};
    }
    const std::optional<double> given = ReadHeight(height_);
    if (!given) {
        return kNotAHeight;
    }
    const ostn15::Height other = from_ellipsoidal ? datum_.heights->ToOdn(etrs89, *given)
                                                  : datum_.heights->ToEllipsoidal(etrs89, *given);
    if (other.status != ostn15::Status::kConverted) {
        return ostn15::StatusText(other.status);
    }
    numtext::FormatDigits(*given, kHeightPattern,
                          from_ellipsoidal ? ellipsoidal_height_ : odn_height_);
    numtext::FormatDigits(other.metres, kHeightPattern,
                          from_ellipsoidal ? odn_height_ : ellipsoidal_height_);
    return {};
}

// The six degree texts and the two picks composed as the window's DMScalc
// composes them into Lat and Lon, then converted from those texts.
bool RowConverter::AppendDegrees(std::string& out) {
    const position::DmsRow& la = position_.latitude;
    const position::DmsRow& lo = position_.longitude;
    chains::ComposeDegrees({la.degrees, la.minutes, la.seconds}, la.hemisphere,
                           {lo.degrees, lo.minutes, lo.seconds}, lo.hemisphere, composed_);
    if (!composed_.longitude) {  // the window blanks Lat, Lon and everything made from them
        AppendEmptyColumns(out, 2 + kColumnsAfterWgs84);
        return AppendError(out, kConversionFailed);
    }
    return AppendForward(composed_.lat, composed_.lon, out);
}

bool RowConverter::AppendForward(std::string_view lat, std::string_view lon, std::string& out) {
    chains::RunForwardChain(lat, lon, forward_, *datum_.step);
    AppendColumn(out, lat);
    AppendColumn(out, lon);
    if (forward_.outcome == Outcome::Failed) {
        AppendEmptyColumns(out, kColumnsAfterWgs84);
        return AppendError(out, kConversionFailed);
    }
    if (forward_.outcome == Outcome::OutsideDatumGrid) {
        // No easting and northing where OSTN15 defines none: off the grid
        // for a map.
        place_.kind = RowPlace::Kind::OutsideTheGrid;
        AppendEmptyColumns(out, kColumnsAfterWgs84);
        return AppendError(out, ostn15::StatusText(ostn15::Status::kOutsideGrid));
    }
    AppendColumn(out, forward_.texts[Field::Text2]);
    AppendColumn(out, forward_.texts[Field::Text3]);
    if (forward_.outcome == Outcome::OutsideTheGrid) {
        place_.kind = RowPlace::Kind::OutsideTheGrid;
        AppendEmptyColumns(out, 3);
        return AppendError(out, kOutsideTheGrid);
    }
    place_ = {RowPlace::Kind::OnTheGrid, forward_.GridEast, forward_.GridNorth};
    AppendColumn(out, forward_.texts[Field::Label3]);
    AppendColumn(out, forward_.texts[Field::Label4]);
    out.push_back(options_.separator);
    numtext::AppendWords(out, forward_.texts[Field::NgrOS]);
    // A height that cannot be converted leaves the horizontal figures.
    const std::string_view error = ConvertHeight(forward_.wgs84, true);
    AppendColumn(out, error);
    if (options_.all) {
        AppendEmptyColumns(out, kNotationColumns.size());
    }
    return error.empty();
}

bool RowConverter::AppendReverse(std::string& out) {
    const chains::GridReferenceTexts reference = {position_.letters, position_.east,
                                                  position_.north};
    if (options_.all) {  // every output of the chain has a column
        chains::RunReverseChain(reference, reverse_, *datum_.step);
    } else {
        chains::RunReverseChain(reference, kReverseColumns, reverse_, *datum_.step);
    }
    const chains::FieldTexts& texts = reverse_.texts;
    switch (reverse_.outcome) {
        case Outcome::NgrError:
            // Letters that the window answers with "NGR ERROR", or an easting
            // and northing that no square holds.
            if (position_.form == position::Form::EastingNorthing) {
                place_.kind = RowPlace::Kind::OutsideTheGrid;
            }
            AppendEmptyColumns(out, 2 + kColumnsAfterWgs84);
            return AppendError(out, kNotAGridSquare);
        case Outcome::Converted:
        case Outcome::OutsideDatumGrid:  // its WGS84 texts empty
            break;
        default:
            AppendEmptyColumns(out, 6);
            AppendGridReference(out);
            return AppendError(out, kConversionFailed);
    }
    place_ = {RowPlace::Kind::OnTheGrid, reverse_.GridEast, reverse_.GridNorth};
    AppendColumn(out, texts[Field::Text6]);  // WGS84
    AppendColumn(out, texts[Field::Text5]);
    AppendColumn(out, texts[Field::Text4]);  // OSGB36
    AppendColumn(out, texts[Field::Text1]);
    AppendColumn(out, texts[Field::Label17]);
    AppendColumn(out, texts[Field::Label18]);
    AppendGridReference(out);
    const std::string_view error = reverse_.outcome == Outcome::OutsideDatumGrid
                                       ? ostn15::StatusText(ostn15::Status::kOutsideGrid)
                                       : ConvertHeight(reverse_.wgs84, false);
    AppendColumn(out, error);
    if (options_.all) {
        for (const NotationColumn& column : kNotationColumns) {
            AppendColumn(out, texts[column.field]);
        }
    }
    return error.empty();
}

// The letters and figures as entered, letters in capitals.
void RowConverter::AppendGridReference(std::string& out) const {
    out.push_back(options_.separator);
    for (const char c : position_.letters) {
        out.push_back(numtext::UpperAscii(c));
    }
    out.push_back(' ');
    out.append(position_.east);
    out.push_back(' ');
    out.append(position_.north);
}

}  // namespace batch
