#pragma once

#include <cstdint>
#include <span>

#include "regions/irish_rule.h"

// The index that answers the rule quickly, made from the land outline when
// the program is built (zoridivod-index-ireland) and compiled in as data.
//
// A raster of cells over the outline's box, each classified as wholly Irish
// land, wholly Irish waters, wholly Irish of either kind, wholly not Irish, or
// mixed. A cell is wholly of a kind only when every point of it is, by the
// rule, proven with bounds on its distances to the coasts that err on the
// safe side; only a mixed cell runs the rule, and then only on the edges and
// arcs that can decide it there.
namespace regions::index {

// Cells of 1/32° of latitude by 1/16° of longitude (about 3.5 by 4 km): the
// position's offset from the box's corner, times these powers of two, is
// exact, and so is the cell it falls in. Each cell is classified over its
// rectangle widened by kCellMargin, so that a position on a cell's edge is
// answered rightly by either cell.
inline constexpr int kRowsPerDegree = 32;
inline constexpr int kColumnsPerDegree = 16;
inline constexpr int kRows = 400;            // 12.5° of latitude
inline constexpr int kColumns = 224;         // 14° of longitude
inline constexpr double kCellMargin = 1e-9;  // degrees

static_assert((kOutlineBox.north - kOutlineBox.south) * kRowsPerDegree == kRows);
static_assert((kOutlineBox.east - kOutlineBox.west) * kColumnsPerDegree == kColumns);

// The cell of a position inside the box; the box's north and east edges
// fall in the last row and column.
inline int RowOf(double lat) {
    const int row = static_cast<int>((lat - kOutlineBox.south) * kRowsPerDegree);
    return row < kRows ? row : kRows - 1;
}
inline int ColumnOf(double lon) {
    const int column = static_cast<int>((lon - kOutlineBox.west) * kColumnsPerDegree);
    return column < kColumns ? column : kColumns - 1;
}

// A cell's entry in the raster: one of these kinds, or kFirstMixed plus the
// number of its MixedCell.
enum CellKind : std::uint16_t {
    kNotIrish = 0,
    kIrishLand = 1,    // every point on Irish land
    kIrishWaters = 2,  // every point in Irish waters
    kIrishEither = 3,  // every point Irish, on land or at sea by Ireland's coast
    kFirstMixed = 4,
};

// What decides a mixed cell. Its arcs are those that can be the nearest
// coast of one of its points within the reach: the Irish ones first, then
// the others. Where no edge of a kind of land crosses the cell, no point
// of it lies on that land, and its land test is left out.
struct MixedCell {
    std::uint32_t first_arc;  // in `cell_arcs`
    std::uint16_t irish_arcs;
    std::uint16_t other_arcs;
    bool irish_land;  // some Irish edge crosses the cell: test for Irish land
    bool other_land;  // some other edge crosses it: test for other land
};

// The edges of one row of cells, by the number of their first vertex in the
// flattened rings: every edge that can cross the parallel of a point of the
// row, so that the land test of such a point needs no other.
struct RowEdges {
    std::uint32_t first;  // in `row_edges`
    std::uint16_t irish;
    std::uint16_t other;
};

// Where an arc of `arcs` comes from: the edge of the flattened Irish or other
// rings that starts at vertex `edge`.
struct ArcSource {
    bool irish;
    std::uint16_t edge;
};

struct IrishIndex {
    // The outline's rings in degrees, each kind flattened in order (a ring's
    // last vertex is followed by the next ring's first), and as rings.
    std::span<const LatLon> irish_vertices;
    std::span<const LatLon> other_vertices;
    Rings irish_rings;
    Rings other_rings;
    double reach_chord_squared;            // ReachChordSquared() when the index was made
    std::span<const std::uint16_t> cells;  // kRows × kColumns, row by row from the south-west
    std::span<const MixedCell> mixed;
    std::span<const std::uint16_t> cell_arcs;  // numbers in `arcs`
    std::span<const Arc> arcs;                 // every arc some mixed cell needs
    std::span<const ArcSource> arc_sources;    // one for each of `arcs`
    std::span<const RowEdges> rows;            // kRows of them
    std::span<const std::uint16_t> row_edges;
};

// Made at build time from data/map/land_outline.geojson.
const IrishIndex& TheIrishIndex();

}  // namespace regions::index
