#include "batch/row_converter.h"

#include <algorithm>

#include "gridref/reference_entry.h"
#include "numtext/number_format.h"
#include "window/chain_failure.h"
#include "window/degree_composition.h"
#include "window/reverse_chain.h"

namespace batch {
namespace {

using window::Field;

// The reverse conversion's outputs that the fixed columns hold, in the order
// of reverse_: easting, northing, OSGB36 and WGS84 latitude and longitude.
constexpr std::array<Field, 6> kReverseColumns = {
    Field::Label17, Field::Label18, Field::Text4, Field::Text1, Field::Text6, Field::Text5,
};

// Columns after the two WGS84 ones, up to the error column.
constexpr std::size_t kColumnsAfterWgs84 = 5;

// "SU  51234  23456" as "SU 51234 23456": the words of a text, one blank
// between them.
void AppendWords(std::string& out, std::string_view text) {
    std::size_t begin = text.find_first_not_of(' ');
    while (begin != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        out.append(text.substr(begin, end - begin));
        begin = text.find_first_not_of(' ', end);
        if (begin != std::string_view::npos) {
            out.push_back(' ');
        }
    }
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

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

void RowConverter::AppendNotAPosition(std::string& out) {
    AppendEmptyColumns(out, 2 + kColumnsAfterWgs84);
    AppendColumn(out, kNotAPosition);
    if (options_.all) {
        AppendEmptyColumns(out, kNotationColumns.size());
    }
}

bool RowConverter::AppendResults(std::string_view text, std::string& out) {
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
    bool composed = false;
    window::RunOrBlank(
        [&] {
            const position::DmsRow& la = position_.latitude;
            const position::DmsRow& lo = position_.longitude;
            const window::DegreeNumbers d = window::ReadDegreeNumbers(
                {la.degrees, la.minutes, la.seconds, lo.degrees, lo.minutes, lo.seconds});
            lat_ = numtext::FormatPattern(window::ComposedLatitude(d, la.hemisphere), "0.0000000");
            lon_ = numtext::FormatPattern(window::ComposedLongitude(d, lo.hemisphere), "0.0000000");
            composed = true;
        },
        [] {});
    if (!composed) {  // the window blanks Lat, Lon and everything made from them
        AppendEmptyColumns(out, 2 + kColumnsAfterWgs84);
        AppendColumn(out, kConversionFailed);
        if (options_.all) {
            AppendEmptyColumns(out, kNotationColumns.size());
        }
        return false;
    }
    return AppendForward(lat_, lon_, out);
}

bool RowConverter::AppendForward(std::string_view lat, std::string_view lon, std::string& out) {
    bool converted = false;
    window::RunOrBlank(
        [&] {
            window::RunForwardChain(lat, lon, forward_);
            converted = true;
        },
        [] {});
    AppendColumn(out, lat);
    AppendColumn(out, lon);
    std::string_view error;
    if (!converted) {
        AppendEmptyColumns(out, kColumnsAfterWgs84);
        error = kConversionFailed;
    } else {
        AppendColumn(out, forward_.Text2);
        AppendColumn(out, forward_.Text3);
        if (window::OnTheGrid(forward_)) {
            AppendColumn(out, forward_.Label3);
            AppendColumn(out, forward_.Label4);
            out.push_back(options_.separator);
            AppendWords(out, forward_.NgrOS);
        } else {
            AppendEmptyColumns(out, 3);
            error = kOutsideTheGrid;
        }
    }
    AppendColumn(out, error);
    if (options_.all) {
        AppendEmptyColumns(out, kNotationColumns.size());
    }
    return error.empty();
}

bool RowConverter::AppendReverse(std::string& out) {
    const std::string& letters = position_.letters;
    // Letters that the window answers with "NGR ERROR", or an easting and
    // northing that no square holds.
    if (letters.empty() || gridref::NGR_Letters_Rejected(letters)) {
        AppendEmptyColumns(out, 2 + kColumnsAfterWgs84);
        AppendColumn(out, kNotAGridSquare);
        if (options_.all) {
            AppendEmptyColumns(out, kNotationColumns.size());
        }
        return false;
    }
    bool converted = false;
    window::RunOrBlank(
        [&] {
            const gridref::EastNorth en =
                gridref::NGR_to_E_N(letters, position_.east, position_.north);
            if (en.written_with_exponent) {
                return;  // the window's reverse chain fails on such figures
            }
            const window::ReverseFigures figures = window::RunReverseChain(en.East, en.North);
            for (std::size_t i = 0; i < kReverseColumns.size(); ++i) {
                window::ReverseOutputText(kReverseColumns[i], figures, reverse_[i]);
            }
            if (options_.all) {
                for (std::size_t i = 0; i < kNotationColumns.size(); ++i) {
                    window::ReverseOutputText(kNotationColumns[i].field, figures, notations_[i]);
                }
            }
            converted = true;
        },
        [] {});
    if (!converted) {
        AppendEmptyColumns(out, 6);
        AppendGridReference(out, letters, position_.east, position_.north);
        AppendColumn(out, kConversionFailed);
        if (options_.all) {
            AppendEmptyColumns(out, kNotationColumns.size());
        }
        return false;
    }
    AppendColumn(out, reverse_[4]);  // Text6, Text5: WGS84
    AppendColumn(out, reverse_[5]);
    AppendColumn(out, reverse_[2]);  // Text4, Text1: OSGB36
    AppendColumn(out, reverse_[3]);
    AppendColumn(out, reverse_[0]);  // Label17, Label18
    AppendColumn(out, reverse_[1]);
    AppendGridReference(out, letters, position_.east, position_.north);
    AppendColumn(out, {});
    if (options_.all) {
        for (const std::string& text : notations_) {
            AppendColumn(out, text);
        }
    }
    return true;
}

void RowConverter::AppendGridReference(std::string& out, std::string_view letters,
                                       std::string_view east, std::string_view north) const {
    out.push_back(options_.separator);
    for (const char c : letters) {
        out.push_back(UpperAscii(c));
    }
    out.push_back(' ');
    out.append(east);
    out.push_back(' ');
    out.append(north);
}

}  // namespace batch
