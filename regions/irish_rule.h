#pragma once

#include <limits>
#include <span>
#include <vector>

#include "regions/ireland.h"
#include "regions/irish_waters.h"
#include "regions/sphere.h"

// The rule of regions/ireland.h over a land outline given whole, every edge
// tried: what the build's index is made from and must answer exactly.
namespace regions {

struct LatLon {
    double lat;  // degrees north
    double lon;  // degrees east
};

// A ring of the outline, closed: its last vertex repeats its first. Its
// edges are straight in latitude and longitude for telling land from sea,
// as GeoJSON draws them, and great-circle arcs between the same vertices for
// distances; the two part by a few metres at most on edges of a few
// kilometres, well inside the outline's own few hundred.
using Ring = std::span<const LatLon>;
using Rings = std::span<const Ring>;

// Whether the edge from `from` to `to` crosses the parallel of `p` east of
// `p`, an edge's lower end counted on it and its upper end not, so that a
// ray through a vertex is counted once.
inline bool CrossesEastOf(LatLon from, LatLon to, LatLon p) {
    return (from.lat > p.lat) != (to.lat > p.lat) &&
           p.lon < from.lon + (p.lat - from.lat) * (to.lon - from.lon) / (to.lat - from.lat);
}

// Whether `p` lies on the land of the rings: inside an odd number of them,
// by the crossings of the ray east of it. No ring of the outline has holes
// or overlaps another.
bool OnLandOf(Rings rings, LatLon p);

// Every edge of the rings as an arc, ring by ring in order.
std::vector<Arc> ArcsOf(Rings rings);

// The nearest Irish and the nearest other coast of a position, as squared
// chords on the unit sphere; infinite where none was tried.
struct NearestCoasts {
    double irish = std::numeric_limits<double>::infinity();
    double other = std::numeric_limits<double>::infinity();
};

// Whether the sea at such a position is Irish: its nearest coast Ireland's
// and within the reach, a squared chord; a tie goes to the other coast.
inline bool IrishWaters(const NearestCoasts& nearest, double reach_chord_squared) {
    return nearest.irish <= reach_chord_squared && nearest.irish < nearest.other;
}

// The squared chord of kIrishWatersReach on the sphere of kSphereRadius.
double ReachChordSquared();

// The land outline split into Ireland's rings and all the others, with
// their edges as arcs.
struct Outline {
    Rings irish;
    Rings other;
    std::vector<Arc> irish_arcs;
    std::vector<Arc> other_arcs;
};

Outline OutlineOf(Rings irish, Rings other);

// The rule, by every ring and every arc of the outline.
IrishPlace ClassifyByOutline(const Outline& outline, double reach_chord_squared, double lat,
                             double lon);

}  // namespace regions
