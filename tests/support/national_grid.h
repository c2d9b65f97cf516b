#pragma once

#include "geodesy/roads.h"
#include "grids/grid_table.h"

// The National Grid's constants as geodesy takes them, from its row of the
// grid table, and its two roads with the window's arithmetic, for the tests
// of geodesy's functions on the grid the window uses.
namespace geodesy {

inline constexpr Ellipsoid OSGB36 = grids::kNationalGrid.ellipsoid;
inline constexpr HelmertSet WGS84_to_OSGB36 = grids::kNationalGrid.helmert;
inline constexpr HelmertSet OSGB36_to_WGS84 = Negated(WGS84_to_OSGB36);
inline constexpr GridConstants NationalGrid = grids::kNationalGrid.projection;

inline LatLong WGS84ToOSGB36(const LatLong& wgs84) {
    static const DatumShift shift(WGS84, WGS84_to_OSGB36, OSGB36);
    return shift(wgs84);
}
inline LatLong OSGB36ToWGS84(const LatLong& osgb36) {
    static const DatumShift shift(OSGB36, OSGB36_to_WGS84, WGS84);
    return shift(osgb36);
}
inline const WindowProjection& NationalGridProjection() {
    static const WindowProjection projection(OSGB36, NationalGrid);
    return projection;
}
inline Grid Projected(const LatLong& osgb36) {
    return NationalGridProjection().Projected(osgb36);
}
inline LatLong Unprojected(const Grid& grid) {
    return NationalGridProjection().Unprojected(grid);
}
inline Grid ForwardRoad(const LatLong& wgs84) {
    return Projected(WGS84ToOSGB36(wgs84));
}
inline LatLong ReverseRoad(const Grid& grid) {
    return OSGB36ToWGS84(Unprojected(grid));
}

}  // namespace geodesy
