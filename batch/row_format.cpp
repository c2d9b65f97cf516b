/*
 * Chooses the writer of the run's output format and gives what rows need on the way out: the
 * starts of properties, an estimate of a row's length, and coordinates as plain decimal text.
 * PropertyStarts and RowBytes each remember the address of the layout they last worked for and do
 * that work again when another address comes. The two point functions put a pair of numbers
 * together with AppendCoordinate, which appends to the row and clears nothing.
 */
#include "batch/row_format.h"

#include <algorithm>
#include <vector>

#include "batch/crs_table.h"
#include "chains/row_columns.h"

namespace batch {

// The header declares none of these, so a change to a factory's parameters has to be made here as
// well; MakeTableFormat is defined in batch/table_format.cpp.
std::unique_ptr<RowFormat> MakeTableFormat(const Options& options);
std::unique_ptr<RowFormat> MakeGeoJsonFormat(const Options& options);
std::unique_ptr<RowFormat> MakeKmlFormat(const Options& options);
std::unique_ptr<RowFormat> MakeGpxFormat(const Options& options);
std::unique_ptr<RowFormat> MakeGeoPackageFormat(const Options& options);

std::unique_ptr<RowFormat> MakeRowFormat(const Options& options) {
    switch (options.format) {
        case Format::GeoJson:
            return MakeGeoJsonFormat(options);
        case Format::Kml:
            return MakeKmlFormat(options);
        case Format::Gpx:
            return MakeGpxFormat(options);
        case Format::GeoPackage:
            return MakeGeoPackageFormat(options);
        // Both leave the switch for the return below it, where a value that matches no case ends
        // up too.
        case Format::Csv:
        case Format::Tsv:
            break;
    }
    return MakeTableFormat(options);
}

PropertyStarts::PropertyStarts(const Options& options, Make make) : make_(make) {
    // Kept in the order of options.fields, which is the order ForEach writes them in. The index i
    // stays with each start because it also finds the column's text in RowResult::values.
    for (const std::size_t i : options.fields) {
        const chains::Value value = chains::kRowColumns[i].value;
        results_.push_back({make_(chains::kRowColumns[i].name),
                            value == chains::Value::Number    ? PropertyKind::Number
                            : value == chains::Value::AnyText ? PropertyKind::Text
                                                              : PropertyKind::Result,
                            i});
    }
}

const std::vector<PropertyStarts::Property>& PropertyStarts::Inputs(const TableLayout& layout) {
    // The layout is known by its address alone: one changed in place would keep the starts of its
    // old keys. A call with another layout refills the vector that earlier calls returned.
    if (&layout != made_for_) {
        made_for_ = &layout;
        inputs_.clear();
        for (std::size_t i = 0; i < layout.keys.size(); ++i) {
            inputs_.push_back({make_(layout.keys[i]),
                               layout.Numeric(i) ? PropertyKind::InputNumber : PropertyKind::Text,
                               0});
        }
    }
    return inputs_;
}

namespace {

// What the results of a row usually hold, in bytes a column.
constexpr std::size_t kResultBytes = 12;

}  // namespace

std::size_t RowFormat::RowBytes(const TableLayout& layout, std::size_t record_bytes,
                                std::size_t results) {
    // One row of empty fields is written to a scratch string and its length kept. With commas, 3
    // input fields and 2 result columns that is 4 separators and a line feed, so a 40-byte record
    // is put at 40 + 5 + 12 * 2 = 69 bytes.
    if (&layout != measured_) {
        measured_ = &layout;
        const std::vector<std::string_view> empty(layout.width);
        RowResult result;
        result.converted = true;
        result.lat = result.lon = "0";
        RowInput input;
        input.fields = empty;
        std::string row;
        Row(layout, input, result, row);
        markup_ = row.size();
    }
    return record_bytes + markup_ + kResultBytes * results;
}

void AppendCoordinate(std::string_view text, std::string& out) {
    // The texts here are the numbers the parser accepted or the chains
    // wrote: a sign, digits, at most one point.
    std::size_t i = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        if (text[0] == '-') {
            out += '-';
        }
        ++i;
    }
    // Without a point this is the end of the text, so all the digits count as whole ones and no
    // fraction is written below.
    const std::size_t point = std::min(text.find('.', i), text.size());
    // For "-000.250" the point is at 4 and i stops at 3, which leaves one zero; the fraction then
    // loses its last zero, and "-0.25" is written.
    while (i + 1 < point && text[i] == '0') {  // leading zeros, but the units' digit
        ++i;
    }
    if (i == point) {
        out += '0';  // ".5"
    } else {
        out.append(text.substr(i, point - i));
    }
    std::size_t end = text.size();
    while (end > point + 1 && text[end - 1] == '0') {
        --end;
    }
    // In "12.000" the end comes back to just after the point, so the point goes too and "12" is
    // written.
    if (end > point + 1) {
        out.append(text.substr(point, end - point));
    }
}

void AppendLonLat(const RowResult& result, std::string& out) {
    AppendCoordinate(result.lon, out);
    out += ',';
    AppendCoordinate(result.lat, out);
}

void AppendPoint(const Options& options, const RowResult& result, std::string& out) {
    // RowRequestOf asks the chains for these two columns in a GIS format even when the user did
    // not choose them, so their texts can be read here.
    const CrsRow& crs = kCrsRows[options.crs];
    AppendCoordinate(result.values[XColumn(crs)], out);
    out += ',';
    AppendCoordinate(result.values[YColumn(crs)], out);
}

}  // namespace batch
