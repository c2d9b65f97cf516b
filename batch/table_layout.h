#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/options.h"
#include "batch/table_fields.h"

// The shape of every row of a run, fixed by its first record: how many input
// fields a row holds, which of them hold the position and the name, and the
// names they are written under.
namespace batch {

struct TableLayout {
    // Fields of every row's input part: the header's count, or the first
    // record's; 1 in line mode.
    std::size_t width = 1;
    std::vector<std::size_t> positions;  // the position's field or fields, from 0
    std::optional<std::size_t> name;     // --name's field, from 0
    std::optional<std::size_t> height;   // --height's field, from 0
    // The header's fields (empty without a header), and the names of the
    // input fields as properties of GeoJSON and KML: the header's, each made
    // unique ("name_2"), none of them a result column's name; "field_N"
    // without a header; "input" in line mode.
    std::vector<std::string> header;
    std::vector<std::string> keys;
    // The fields of --numeric, by index; empty without it.
    std::vector<bool> numeric;

    bool Numeric(std::size_t field) const { return field < numeric.size() && numeric[field]; }
};

// The layout of a line-mode run: one field, "input". Returns the usage error
// of a --name other than it.
std::optional<std::string> MakeLineLayout(const Options& options, TableLayout& out);

// The layout of a table whose first record has these fields (its header
// when options.header). Returns the usage error of a field named but not in
// the header, or named ambiguously.
std::optional<std::string> MakeTableLayout(const Options& options, const TableFields& first,
                                           TableLayout& out);

}  // namespace batch
