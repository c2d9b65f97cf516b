/*
 * Tells which result columns a run writes and words their meaning for help. ColumnOfRun tests a
 * column against the run's grids and height datums, while ColumnMeaning goes back from a column to
 * the output rows behind it for its wording.
 */
#include "chains/row_columns.h"

#include <algorithm>

namespace chains {
namespace {

bool HasHeightDatum(const RunGrids& run, grids::HeightDatum datum) {
    for (const grids::Grid* grid : run.grids) {
        if (grid->heights.empty()) {
            // The run's choice counts only for a grid of several height datums: one with ODN alone
            // has ODN heights even while irish_vertical is Malin.
            continue;
        }
        // A grid of several height datums takes the one chosen.
        const bool chosen = grid->heights.size() == 1 ? grid->heights.front() == datum
                                                      : run.irish_vertical == datum;
        if (chosen) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ColumnOfRun(const RowColumn& column, const RunGrids& run) {
    if (column.grid != nullptr) {
        return std::find(run.grids.begin(), run.grids.end(), column.grid) != run.grids.end();
    }
    if (column.height) {
        return HasHeightDatum(run, *column.height);
    }
    // An empty forward equals no output, so a column filled by reverse rows alone falls through to
    // true.
    if (column.forward == Output::RowGrid || column.forward == Output::RowTransformation) {
        return run.each_row_its_own;
    }
    if (column.forward == Output::RowGridReference) {
        return std::any_of(run.grids.begin(), run.grids.end(),
                           [](const grids::Grid* g) { return g->letters != grids::Letters::None; });
    }
    return true;
}

std::string ColumnMeaning(const RowColumn& column) {
    // MakeColumns sets at least one of the two, so forward holds a value whenever reverse is
    // empty.
    const OutputRow& row = RowOf(column.reverse ? *column.reverse : *column.forward);
    const std::string_view datum =
        column.grid != nullptr ? column.grid->datum : grids::kNationalGrid.datum;
    // The wording may stand on another output's row of the same column and prefix; the first
    // non-empty one wins.
    for (const OutputRow& named : kOutputs) {
        if (named.column == row.column && named.prefix == row.prefix &&
            !named.column_meaning.empty()) {
            std::string meaning(named.column_meaning);
            if (column.grid != nullptr) {
                return std::string(datum) + " " + meaning;
            }
            if (column.height) {
                return std::string(grids::RowOf(*column.height).name) + " " + meaning;
            }
            return meaning;
        }
    }
    return Meaning(row, datum);
}

}  // namespace chains
