#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "chains/outputs.h"
#include "grids/grid_table.h"

// Every result column a batch row may have, made from the outputs' rows and
// the grid table: one column an output's column name, filled on rows of a
// WGS84 position by the forward output of that name and on rows of a grid
// reference by the reverse one (a row's own output on both). A column of a
// position on a grid's datum is there once a grid with a datum of its own
// ("osgb36_lat", "tm75_lat"), filled on that grid's rows only; a column of a
// height on a grid's height datum once a datum ("odn_height",
// "malin_height"). A run writes the columns of its grids (RowColumns); the
// default ones first, then the further notations of --all, then the
// heights, each in the outputs' order. A result's text is a number, letters
// A to Z, blanks, or one of the error texts: printable ASCII without
// quotes, backslashes or XML's markup characters, which the GIS formats
// write without escaping; but for the reason, which may quote a character
// of the position's text (Value::AnyText).
namespace chains {

struct RowColumn {
    std::string_view name;
    ColumnSet set;
    // The outputs that fill it; none where a row of that kind leaves it
    // empty (the further notations on rows of a WGS84 position).
    std::optional<Output> forward;
    std::optional<Output> reverse;
    // A column of a grid's datum: the grid whose rows fill it.
    const grids::Grid* grid = nullptr;
    // A column of a height datum's heights: that datum.
    std::optional<grids::HeightDatum> height;
    Value value = Value::Text;  // that of its outputs, which agree
};

namespace detail {

inline constexpr std::size_t kNameRoom = 32;

// A column's name, made when compiling from its output's column and the
// grid's datum or the height datum.
struct ColumnName {
    std::array<char, kNameRoom> text{};
    std::size_t size = 0;

    constexpr void Append(std::string_view part) {
        for (const char c : part) {
            text[size++] = c;
        }
    }
};

// Grids are named by their place in grids::kGrids, kNoGrid for none: a
// compiler may not compare addresses in a constant expression built for
// sanitizers.
inline constexpr std::size_t kNoGrid = grids::kGrids.size();

constexpr ColumnName NameOf(const OutputRow& row, std::size_t grid,
                            std::optional<grids::HeightDatum> height) {
    ColumnName name;
    if (grid != kNoGrid) {
        name.Append(grids::kGrids[grid]->datum_column);
        name.Append("_");
    } else if (height) {
        name.Append(grids::RowOf(*height).batch_name);
        name.Append("_");
    }
    name.Append(row.column);
    return name;
}

// Calls add(row, grid, height) for every column, in the order written: the
// sets in turn; in each the outputs in order, a local output once a grid
// with a datum of its own, the consecutive local outputs of one set grid by
// grid (osgb36_lat, osgb36_lon, tm75_lat, tm75_lon), a height output once a
// height datum.
template <typename Add>
constexpr void ForEachColumn(Add&& add) {
    for (const ColumnSet set : {ColumnSet::Default, ColumnSet::Notation, ColumnSet::Reason,
                                        ColumnSet::Height}) {
        for (std::size_t i = 0; i < kOutputs.size(); ++i) {
            const OutputRow& row = kOutputs[i];
            if (row.set != set) {
                continue;
            }
            if (row.prefix == ColumnPrefix::None) {
                add(row, kNoGrid, std::nullopt);
            } else if (row.prefix == ColumnPrefix::HeightDatum) {
                for (const grids::HeightDatumRow& datum : grids::kHeightDatums) {
                    add(row, kNoGrid, datum.datum);
                }
            } else if (i == 0 || kOutputs[i - 1].prefix != ColumnPrefix::LocalDatum ||
                       kOutputs[i - 1].set != set) {
                // The first of a run of local outputs: the run, grid by grid.
                for (std::size_t g = 0; g < grids::kGrids.size(); ++g) {
                    for (std::size_t k = i;
                         k < kOutputs.size() && kOutputs[k].prefix == ColumnPrefix::LocalDatum &&
                         kOutputs[k].set == set;
                         ++k) {
                        if (!grids::kGrids[g]->datum_column.empty()) {
                            add(kOutputs[k], g, std::nullopt);
                        }
                    }
                }
            }
        }
    }
}

constexpr bool SameName(const ColumnName& a, const ColumnName& b) {
    if (a.size != b.size) {
        return false;
    }
    for (std::size_t i = 0; i < a.size; ++i) {
        if (a.text[i] != b.text[i]) {
            return false;
        }
    }
    return true;
}

constexpr std::size_t CountColumns() {
    std::array<ColumnName, 128> names{};
    std::size_t count = 0;
    ForEachColumn(
        [&](const OutputRow& row, std::size_t grid, std::optional<grids::HeightDatum> height) {
            const ColumnName name = NameOf(row, grid, height);
            for (std::size_t k = 0; k < count; ++k) {
                if (SameName(names[k], name)) {
                    return;
                }
            }
            names[count++] = name;
        });
    return count;
}

inline constexpr std::size_t kColumnCount = CountColumns();

struct Columns {
    std::array<ColumnName, kColumnCount> names{};
    std::array<RowColumn, kColumnCount> columns{};
    std::array<std::size_t, kColumnCount> grids{};  // by place in grids::kGrids
};

constexpr Columns MakeColumns() {
    Columns made;
    std::size_t count = 0;
    ForEachColumn(
        [&](const OutputRow& row, std::size_t grid, std::optional<grids::HeightDatum> height) {
            const ColumnName name = NameOf(row, grid, height);
            std::size_t at = 0;
            while (at < count && !SameName(made.names[at], name)) {
                ++at;
            }
            if (at == count) {
                made.names[count] = name;
                made.columns[count] = {{}, row.set, std::nullopt, std::nullopt, nullptr, height, row.value};
                made.grids[count] = grid;
                ++count;
            }
            if (row.made != Made::Reverse) {
                made.columns[at].forward = row.output;
            }
            if (row.made != Made::Forward) {
                made.columns[at].reverse = row.output;
            }
        });
    return made;
}

inline constexpr Columns kMadeColumns = MakeColumns();

constexpr std::array<RowColumn, kColumnCount> NamedColumns() {
    std::array<RowColumn, kColumnCount> columns = kMadeColumns.columns;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        columns[i].name =
            std::string_view(kMadeColumns.names[i].text.data(), kMadeColumns.names[i].size);
        if (kMadeColumns.grids[i] != kNoGrid) {
            columns[i].grid = grids::kGrids[kMadeColumns.grids[i]];
        }
    }
    return columns;
}

}  // namespace detail

inline constexpr std::size_t kRowColumnCount = detail::kColumnCount;
inline constexpr std::array<RowColumn, kRowColumnCount> kRowColumns = detail::NamedColumns();

namespace detail {
constexpr bool OneValueAColumn() {
    for (const OutputRow& row : kOutputs) {
        for (const RowColumn& column : kRowColumns) {
            if (row.set != ColumnSet::None && column.name == row.column &&
                column.value != row.value) {
                return false;
            }
        }
    }
    return true;
}
}  // namespace detail
static_assert(detail::OneValueAColumn(), "the outputs of a column are typed alike");

// The index in kRowColumns of the column of this name; none when there is
// none.
constexpr std::optional<std::size_t> FindRowColumn(std::string_view name) {
    for (std::size_t i = 0; i < kRowColumns.size(); ++i) {
        if (kRowColumns[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// The index of the column that an output fills on every grid.
constexpr std::size_t ColumnOf(Output o) {
    for (std::size_t i = 0; i < kRowColumns.size(); ++i) {
        if (kRowColumns[i].forward == o || kRowColumns[i].reverse == o) {
            return i;
        }
    }
    return kRowColumns.size();
}

// The grids of a run and their heights: one grid, or with --grid auto the
// National Grid and the Irish Grid, each row on its own.
struct RunGrids {
    std::span<const grids::Grid* const> grids;
    bool each_row_its_own = false;  // --grid auto: the grid and transformation columns
    grids::HeightDatum irish_vertical = grids::HeightDatum::Malin;  // --vertical
};

// Whether a run on `run` writes the column: a column of a grid's datum or
// a height datum when the run's grids have it, the grid and transformation
// of each row when each row has its own, grid_ref when a grid has letters.
bool ColumnOfRun(const RowColumn& column, const RunGrids& run);

// What a column holds, for --help: "WGS84 latitude, decimal degrees",
// "OSGB36 latitude minutes, 6 decimals".
std::string ColumnMeaning(const RowColumn& column);

}  // namespace chains
