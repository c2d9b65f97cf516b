#pragma once

#include "geodesy/roads.h"
#include "grids/grid_table.h"

// The roads of a grid, made once from its row of the grid table: its
// Helmert shifts each way between WGS84 and its datum, and its projection.
namespace chains {

struct GridRoads {
    geodesy::DatumShift to_local;  // WGS84 to the grid's datum by its Helmert set
    geodesy::DatumShift to_wgs84;  // and back by the set of the way back
    geodesy::WindowProjection projection;
};

// The roads of a grid of the table, made on first use and kept.
const GridRoads& RoadsOf(const grids::Grid& grid);

}  // namespace chains
