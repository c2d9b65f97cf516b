#pragma once

#include <span>

#include "grids/grid_table.h"
#include "map/grid_point.h"

// The land of Great Britain and its neighbours (Natural Earth, public
// domain; data/map/), projected onto the National Grid when the program is
// built, through the forward road: the unrounded WGS84 position shifted to
// OSGB36 by the Helmert set, then projected. The vertices are the road's
// doubles as they are, not rounded.
namespace map {

// Every ring of the outline, closed (its last vertex repeats its first), in
// the order of the source: the polygons of each country, outer ring first.
// No polygon of the source has holes, and none overlaps another, so filling
// the rings by the even-odd rule draws the land.
std::span<const std::span<const GridPoint>> LandRings();

// The same outline projected onto any grid of the table at build time: the
// National Grid's as above; the Irish Grid's through WGS84 to TM75 by the
// OSi/OSNI polynomial where it is defined and by the Helmert set EPSG:1953
// elsewhere (a picture, where the polynomial's edge moves no line that can
// be seen); Irish Transverse Mercator's of the WGS84 position itself.
std::span<const std::span<const GridPoint>> LandRings(const grids::Grid& grid);

}  // namespace map
