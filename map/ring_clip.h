#pragma once

#include <span>
#include <vector>

#include "map/grid_point.h"

namespace map {

// The part of a ring inside `box`, as one ring (Sutherland-Hodgman): where
// the ring leaves the box and comes back, the piece between runs along the
// box's edge, so a fill of the result covers exactly the ring's area inside
// the box. A view clips the land to a box a little larger than itself, so
// that no coordinate handed to the painter is far beyond its pixels, and the
// pieces along the edges fall outside what is seen. Empty when nothing of
// the ring lies inside; `out` is replaced, its storage reused.
void ClipRing(std::span<const GridPoint> ring, const GridBox& box, std::vector<GridPoint>& out);

// The smallest box that holds every vertex of the ring.
GridBox BoundsOf(std::span<const GridPoint> ring);

}  // namespace map
