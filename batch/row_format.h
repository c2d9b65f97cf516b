#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/options.h"
#include "batch/row_maker.h"
#include "batch/table_layout.h"
#include "chains/row_columns.h"

// How rows are written: as a table (CSV, TSV) or as the features of a GIS
// file (GeoJSON, KML, GPX). Each row is written on its own, by the worker
// that converted it, so that the document streams: its start and end are
// written once a run, around the rows.
namespace batch {

struct RowInput {
    std::span<const std::string_view> fields;  // the row's input part: the layout's width
    std::string_view name;                     // what names a placemark or waypoint
    bool first = false;                        // the first row of the run
};

class RowFormat {
  public:
    virtual ~RowFormat() = default;
    // What comes before the rows: the header row of a table (when asked
    // for), the opening of a document.
    virtual void Start(const TableLayout& layout, std::string& out) = 0;
    virtual void Row(const TableLayout& layout, const RowInput& input, const RowResult& result,
                     std::string& out) = 0;
    virtual void End(std::string& out) = 0;
    // Whether a row that did not convert is written (GPX has no place for it).
    virtual bool WritesFailedRows() const { return true; }
    // Whether the fields of --numeric are written as numbers.
    virtual bool TypesFields() const { return false; }
    // How many of a layout's input fields the format has no room for (a
    // GeoPackage layer's most columns).
    virtual std::size_t FieldsLeftOut(const TableLayout&) const { return 0; }

    // About how many bytes the row of a record of `record_bytes` takes: its
    // text, the markup of a row of this layout and the usual length of
    // `results` result columns. The reader sizes its chunks by it, so that
    // the rows of the formats that say more do not take more memory.
    std::size_t RowBytes(const TableLayout& layout, std::size_t record_bytes, std::size_t results);

  private:
    const TableLayout* measured_ = nullptr;
    std::size_t markup_ = 0;  // of a row of empty fields in the layout measured
};

std::unique_ptr<RowFormat> MakeRowFormat(const Options& options);

// How a GIS format writes one property of a row.
enum class PropertyKind {
    Text,         // an input field, or a result of any text: any bytes, escaped
    Result,       // a result column's text, which needs no escaping (see chains::RowColumn)
    Number,       // a numeric result column: its text's number, or null when empty
    InputNumber,  // an input field of --numeric: its number, or null when it holds none
};

// The starts of the properties of a GIS format's rows (a JSON member's, a
// KML SimpleData element's), each name escaped once: those of the result
// columns chosen, and those of a layout's input fields, made again when the
// layout is another.
class PropertyStarts {
  public:
    using Make = std::string (*)(std::string_view name);
    struct Property {
        std::string start;
        PropertyKind kind;
        std::size_t column;  // of chains::kRowColumns, for a result
    };

    PropertyStarts(const Options& options, Make make);

    // Calls write(start, text, kind) for each input field of the row, then
    // for each result column chosen.
    template <typename Write>
    void ForEach(const TableLayout& layout, const RowInput& input, const RowResult& result,
                 Write write) {
        const std::vector<Property>& inputs = Inputs(layout);
        for (std::size_t i = 0; i < input.fields.size(); ++i) {
            write(inputs[i].start, input.fields[i], inputs[i].kind);
        }
        for (const Property& r : results_) {
            write(r.start, result.values[r.column], r.kind);
        }
    }

    // Calls declare(name, number) for each property of a row of the layout, in
    // the order written: the input fields' keys, then the result columns'
    // names; `number` where it is written as a number.
    template <typename Declare>
    void ForEachName(const Options& options, const TableLayout& layout, Declare declare) const {
        for (std::size_t i = 0; i < layout.keys.size(); ++i) {
            declare(std::string_view(layout.keys[i]), layout.Numeric(i));
        }
        for (const std::size_t i : options.fields) {
            declare(chains::kRowColumns[i].name,
                    chains::kRowColumns[i].value == chains::Value::Number);
        }
    }

  private:
    const std::vector<Property>& Inputs(const TableLayout& layout);

    Make make_;
    std::vector<Property> results_;
    const TableLayout* made_for_ = nullptr;
    std::vector<Property> inputs_;
};

// A WGS84 coordinate text as a plain decimal number of JSON, KML and GPX: a
// "+" and leading and trailing zeros dropped ("+051.50" is 51.5, ".5" 0.5),
// every other digit as written, so that it reads back as the double the
// conversion read from the text.
void AppendCoordinate(std::string_view text, std::string& out);
// A converted row's point as "LON,LAT", the order of GeoJSON and KML.
void AppendLonLat(const RowResult& result, std::string& out);
// A converted row's point in the reference system of --crs, "X,Y": the
// numbers of the texts of its two columns.
void AppendPoint(const Options& options, const RowResult& result, std::string& out);

}  // namespace batch
