#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "chains/outputs.h"

// The result columns of a batch row, made from the outputs' rows: one column
// a name of kOutputs, filled on rows of a WGS84 position by the forward
// output of that name and on rows of a grid reference by the reverse one (a
// row's own output on both). The default columns come first, then the
// further notations of --all, then the heights, each in the outputs' order.
// A result's text is a number, letters A to Z, blanks, or one of the error
// texts: printable ASCII without quotes, backslashes or XML's markup
// characters, which the formats write without escaping; but for the reason,
// which may quote a character of the position's text (Value::AnyText).
namespace chains {

struct RowColumn {
    std::string_view name;
    ColumnSet set;
    // The outputs that fill it; none where a row of that kind leaves it
    // empty (the further notations on rows of a WGS84 position).
    std::optional<Output> forward;
    std::optional<Output> reverse;
    Value value = Value::Text;  // that of its outputs, which agree
};

namespace detail {

constexpr std::size_t CountColumns() {
    std::size_t count = 0;
    for (std::size_t i = 0; i < kOutputs.size(); ++i) {
        bool first = kOutputs[i].set != ColumnSet::None;
        for (std::size_t k = 0; first && k < i; ++k) {
            first = kOutputs[k].column != kOutputs[i].column;
        }
        count += first ? 1 : 0;
    }
    return count;
}

template <std::size_t N>
constexpr std::array<RowColumn, N> MakeColumns() {
    std::array<RowColumn, N> columns{};
    std::size_t count = 0;
    for (const ColumnSet set :
         {ColumnSet::Default, ColumnSet::Notation, ColumnSet::Reason, ColumnSet::Height}) {
        for (const OutputRow& row : kOutputs) {
            if (row.set != set) {
                continue;
            }
            std::size_t at = 0;
            while (at < count && columns[at].name != row.column) {
                ++at;
            }
            if (at == count) {
                columns[count++] = {row.column, set, std::nullopt, std::nullopt, row.value};
            }
            if (row.made != Made::Reverse) {
                columns[at].forward = row.output;
            }
            if (row.made != Made::Forward) {
                columns[at].reverse = row.output;
            }
        }
    }
    return columns;
}

}  // namespace detail

inline constexpr std::size_t kRowColumnCount = detail::CountColumns();
inline constexpr std::array<RowColumn, kRowColumnCount> kRowColumns =
    detail::MakeColumns<kRowColumnCount>();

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

// The index of the column that an output fills.
constexpr std::size_t ColumnOf(Output o) {
    return *FindRowColumn(RowOf(o).column);
}

// What a column holds, for --help: "WGS84 latitude, decimal degrees",
// "OSGB36 latitude minutes, 6 decimals".
std::string ColumnMeaning(const RowColumn& column);

}  // namespace chains
