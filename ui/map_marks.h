#pragma once

#include <optional>
#include <string>

#include "grids/grid_table.h"
#include "map/grid_point.h"
#include "map/grid_reference.h"

namespace window {
class Converter;
}

// What the map beside the converter window marks, read from the window as
// it shows itself, so that a mark stands exactly where the shown figures
// put it. Toolkit-free.
namespace ui {

struct MapMarks {
    // The forward position: the easting and northing shown in Label3 and
    // Label4; none while they are blank.
    std::optional<map::GridPoint> forward;
    // The reverse position: the cell that the typed reference names, at its
    // precision; none while the window shows no easting and northing for it.
    std::optional<map::GridCell> reverse;
    // What each mark stands for, in the window's own texts.
    std::string forward_reading;
    std::string reverse_reading;
    // Why a position has no mark, or the reverse position no WGS84 figures
    // ("Outside the National Grid", "NGR ERROR", "Outside the OSTN15 grid",
    // "Conversion failed"), both positions' reasons in one line; empty when
    // nothing is blank.
    std::string note;
    // The grid whose metres the marks are in: the window's.
    const grids::Grid* grid = &grids::kNationalGrid;

    bool operator==(const MapMarks&) const = default;
};

MapMarks MarksOf(const window::Converter& window);

// The size of a cell in words, for a screen reader: "a 100 m square",
// "a 10 m by 100 m cell", "a 100 km square", "a point".
std::string CellWords(const map::GridCell& cell);

}  // namespace ui
