#pragma once

#include "grids/grid_table.h"

// Points and boxes on the National Grid, in metres.
namespace map {

struct GridPoint {
    double east = 0;   // metres
    double north = 0;  // metres

    bool operator==(const GridPoint&) const = default;
};

// A box with its edges: west and south below east and north.
struct GridBox {
    double west = 0, south = 0, east = 0, north = 0;

    bool Contains(GridPoint p) const {
        return p.east >= west && p.east <= east && p.north >= south && p.north <= north;
    }
    bool Meets(const GridBox& b) const {
        return b.west <= east && b.east >= west && b.south <= north && b.north >= south;
    }
};

// The National Grid's extent, from its false origin.
inline constexpr double kGridEast = grids::kNationalGrid.extent->east;
inline constexpr double kGridNorth = grids::kNationalGrid.extent->north;
inline constexpr GridBox kGridExtent{0, 0, kGridEast, kGridNorth};

// True for the points that one of the grid's 100 km squares holds: the west
// and south edges of the extent belong to it, the east and north edges to the
// squares beyond, which bear no reference of the grid.
inline bool InGridSquares(GridPoint p) {
    return p.east >= 0 && p.east < kGridEast && p.north >= 0 && p.north < kGridNorth;
}

}  // namespace map
