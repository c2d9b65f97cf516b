#pragma once

#include "grids/grid_table.h"

// Points and boxes on a grid (the National Grid's unless a grid is named),
// in metres.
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

// The part of a grid a map of it shows: the extent of a grid of lettered
// squares (the National Grid's 700 by 1300 km, the Irish Grid's 500 by
// 500 km), and for Irish Transverse Mercator, which has no extent, the
// 400 by 500 km of its 100 km squares that hold the island of Ireland.
inline constexpr GridBox kItmFrame{400000, 500000, 800000, 1000000};
constexpr GridBox FrameOf(const grids::Grid& grid) {
    if (!grid.extent) {
        return kItmFrame;
    }
    return {0, 0, grid.extent->east, grid.extent->north};
}

// True for the points of the grid that a reference of it names: inside the
// lettered squares of a grid with letters (as InGridSquares), anywhere in
// the frame of a grid of plain eastings and northings.
inline bool InGridSquares(const grids::Grid& grid, GridPoint p) {
    const GridBox frame = FrameOf(grid);
    if (grid.letters == grids::Letters::None) {
        return frame.Contains(p);
    }
    return p.east >= frame.west && p.east < frame.east && p.north >= frame.south &&
           p.north < frame.north;
}

}  // namespace map
