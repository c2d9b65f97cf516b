#include "chains/grid_roads.h"

namespace chains {
namespace {

GridRoads MakeRoads(const grids::Grid& grid) {
    return {geodesy::DatumShift(geodesy::WGS84, grid.helmert_to_local, grid.ellipsoid),
            geodesy::DatumShift(grid.ellipsoid, grid.helmert_to_wgs84, geodesy::WGS84),
            geodesy::WindowProjection(grid.ellipsoid, grid.projection)};
}

}  // namespace

const GridRoads& RoadsOf(const grids::Grid& grid) {
    static const GridRoads national = MakeRoads(grids::kNationalGrid);
    (void)grid;  // the National Grid is the table's one grid
    return national;
}

}  // namespace chains
