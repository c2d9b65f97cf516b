#pragma once

#include <span>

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

}  // namespace map
