#include "batch/row_converter.h"

#include <span>

#include "numtext/text_ops.h"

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

}  // namespace

RowConverter::RowConverter(const RowOptions& options) : options_(options) {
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
}

bool RowConverter::AppendResults(std::string_view text, std::string& out) {
    place_ = {};
    position::ReadPosition(text, read_options_, position_);
    switch (position_.form) {
        case position::Form::DecimalPair:
            return AppendForward(position_.lat, position_.lon, out);
        case position::Form::DmsPair:
            return AppendDegrees(out);
        case position::Form::GridReference:
        case position::Form::EastingNorthing:
            return AppendReverse(out);
        default:  // one coordinate alone is no row's position
            AppendNotAPosition(out);
            return false;
    }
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
    chains::RunForwardChain(lat, lon, forward_);
    AppendColumn(out, lat);
    AppendColumn(out, lon);
    if (forward_.outcome == Outcome::Failed) {
        AppendEmptyColumns(out, kColumnsAfterWgs84);
        return AppendError(out, kConversionFailed);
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
    AppendError(out, {});
    if (options_.all) {
        AppendEmptyColumns(out, kNotationColumns.size());
    }
    return true;
}

bool RowConverter::AppendReverse(std::string& out) {
    const chains::GridReferenceTexts reference = {position_.letters, position_.east,
                                                  position_.north};
    if (options_.all) {  // every output of the chain has a column
        chains::RunReverseChain(reference, reverse_);
    } else {
        chains::RunReverseChain(reference, kReverseColumns, reverse_);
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
    AppendError(out, {});
    if (options_.all) {
        for (const NotationColumn& column : kNotationColumns) {
            AppendColumn(out, texts[column.field]);
        }
    }
    return true;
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
