#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "batch/options.h"
#include "batch/row_converter.h"
#include "batch/table_layout.h"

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
};

std::unique_ptr<RowFormat> MakeRowFormat(const Options& options);

// A WGS84 coordinate text as the shortest decimal without exponent that
// reads back as its double: a number of JSON, KML and GPX.
void AppendCoordinate(std::string_view text, std::string& out);

}  // namespace batch
