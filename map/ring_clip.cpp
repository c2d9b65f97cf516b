/*
 * Cuts a ring down to a box by clipping it against the four edges in turn, each pass working on
 * the vertices the one before left. The ring's bounds settle the easy cases first: a ring clear of
 * the box yields nothing, and one wholly inside is copied unchanged.
 */
#include "map/ring_clip.h"

#include <algorithm>

namespace map {
namespace {

// One side of the box: a point is inside when its coordinate on that axis
// lies on the box's side of `edge`.
struct Side {
    bool east_axis;  // the edge is a line of constant easting
    double edge;
    bool keep_above;  // inside means a coordinate at or above the edge

    bool Inside(GridPoint p) const {
        const double v = east_axis ? p.east : p.north;
        return keep_above ? v >= edge : v <= edge;
    }
    // Needs a and b on opposite sides of the edge, so that their coordinates on its axis differ
    // and the divisor is not zero. With the edge at 4, going from 0 to 10 gives t = 0.4.
    GridPoint Crossing(GridPoint a, GridPoint b) const {
        if (east_axis) {
            const double t = (edge - a.east) / (b.east - a.east);
            return {edge, a.north + t * (b.north - a.north)};
        }
        const double t = (edge - a.north) / (b.north - a.north);
        return {a.east + t * (b.east - a.east), edge};
    }
};

void ClipAgainst(const Side& side, const std::vector<GridPoint>& in, std::vector<GridPoint>& out) {
    out.clear();
    if (in.empty()) {
        return;
    }
    // Starting from the last vertex takes in the segment that closes the ring.
    GridPoint previous = in.back();
    for (const GridPoint& current : in) {
        const bool current_in = side.Inside(current);
        // The crossing goes in before the current vertex, which keeps the output in the ring's
        // order.
        if (current_in != side.Inside(previous)) {
            out.push_back(side.Crossing(previous, current));
        }
        if (current_in) {
            out.push_back(current);
        }
        previous = current;
    }
}

}  // namespace

GridBox BoundsOf(std::span<const GridPoint> ring) {
    if (ring.empty()) {
        return {};
    }
    GridBox box{ring[0].east, ring[0].north, ring[0].east, ring[0].north};
    for (const GridPoint& p : ring) {
        box.west = std::min(box.west, p.east);
        box.east = std::max(box.east, p.east);
        box.south = std::min(box.south, p.north);
        box.north = std::max(box.north, p.north);
    }
    return box;
}

void ClipRing(std::span<const GridPoint> ring, const GridBox& box, std::vector<GridPoint>& out) {
    const GridBox bounds = BoundsOf(ring);
    // An empty ring has the bounds of a single point at 0, 0, which the box may hold, so it is
    // tested for separately.
    if (ring.empty() || !box.Meets(bounds)) {
        out.clear();
        return;
    }
    out.assign(ring.begin(), ring.end());
    if (box.Contains({bounds.west, bounds.south}) && box.Contains({bounds.east, bounds.north})) {
        return;  // wholly inside
    }
    std::vector<GridPoint> scratch;
    const Side sides[] = {{true, box.west, true},
                          {true, box.east, false},
                          {false, box.south, true},
                          {false, box.north, false}};
    for (const Side& side : sides) {
        ClipAgainst(side, out, scratch);
        out.swap(scratch);
    }
}

}  // namespace map
