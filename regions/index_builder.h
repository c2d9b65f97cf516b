#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "regions/irish_index.h"

// The making of the index of regions/irish_index.h from the outline's rings,
// run when the program is built.
namespace regions::index {

// The index's parts, to be written out as a source (index_source.h).
struct BuiltIndex {
    std::vector<LatLon> irish_vertices;
    std::vector<LatLon> other_vertices;
    std::vector<std::size_t> irish_ring_sizes;
    std::vector<std::size_t> other_ring_sizes;
    double reach_chord_squared = 0;
    std::vector<std::uint16_t> cells;
    std::vector<MixedCell> mixed;
    std::vector<std::uint16_t> cell_arcs;
    std::vector<Arc> arcs;
    std::vector<ArcSource> arc_sources;
    std::vector<RowEdges> rows;
    std::vector<std::uint16_t> row_edges;
};

using RingList = std::vector<std::vector<LatLon>>;

// An outline that the index cannot hold: more vertices, arcs or mixed cells
// than its 16-bit numbers reach, or Irish land overlapping other land.
class OutlineError : public std::runtime_error {
  public:
    explicit OutlineError(const std::string& what) : std::runtime_error(what) {}
};

// Classifies every cell of the raster by the rule over these rings (each
// closed), Ireland's and all the others. Throws OutlineError.
BuiltIndex BuildIndex(const RingList& irish, const RingList& other);

}  // namespace regions::index
