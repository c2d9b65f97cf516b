/*
 * Tells whether a position is Irish by looking up its one cell in the raster, going on to edge and
 * arc tests only where the cell's kind leaves the answer open. Both public functions share one
 * template, which either tells land from sea in a wholly Irish cell or skips that work. The index
 * is only read here.
 */
#include "regions/ireland.h"

#include <algorithm>

#include "regions/irish_index.h"

namespace regions {
namespace {

using index::IrishIndex;

// The land test of a position by the edges of its row alone; the same
// crossings, in the same order of vertices, as OnLandOf over all rings.
bool OnLandByRow(std::span<const std::uint16_t> edges, std::span<const LatLon> vertices, LatLon p) {
    bool inside = false;
    for (const std::uint16_t edge : edges) {
        // Each crossing flips the answer, so two crossings east of `p` cancel out. An edge ends at
        // the next vertex of the flattened list, so a ring's last vertex must not be listed as an
        // edge.
        inside ^= CrossesEastOf(vertices[edge], vertices[edge + 1u], p);
    }
    return inside;
}

double NearestOf(const IrishIndex& index, std::span<const std::uint16_t> arcs, UnitVector p) {
    // Stays infinite for an empty list, so in a cell with no other arcs IrishWaters turns on the
    // reach alone.
    double nearest = std::numeric_limits<double>::infinity();
    for (const std::uint16_t arc : arcs) {
        nearest = std::min(nearest, ChordSquaredToArc(index.arcs[arc], p));
    }
    return nearest;
}

// The rule for a position in a mixed cell: the land tests its cell needs,
// then its nearest coasts among the arcs that can be nearest there.
IrishPlace InMixedCell(const IrishIndex& index, const index::MixedCell& cell, int row, LatLon p) {
    const index::RowEdges& edges = index.rows[row];
    const auto row_edges = index.row_edges.subspan(edges.first);
    if (cell.irish_land && OnLandByRow(row_edges.first(edges.irish), index.irish_vertices, p)) {
        return IrishPlace::OnLand;
    }
    if (cell.other_land &&
        OnLandByRow(row_edges.subspan(edges.irish, edges.other), index.other_vertices, p)) {
        return IrishPlace::NotIrish;
    }
    if (cell.irish_arcs == 0) {
        return IrishPlace::NotIrish;
    }
    const UnitVector v = UnitVectorOf(p.lat, p.lon);
    const auto arcs = index.cell_arcs.subspan(cell.first_arc);
    const NearestCoasts nearest{
        NearestOf(index, arcs.first(cell.irish_arcs), v),
        NearestOf(index, arcs.subspan(cell.irish_arcs, cell.other_arcs), v)};
    return IrishWaters(nearest, index.reach_chord_squared) ? IrishPlace::AtSea
                                                           : IrishPlace::NotIrish;
}

template <bool kTellLandFromSea>
IrishPlace Classify(double lat, double lon) {
    // Must come before the cell lookup: it keeps out NaN, whose conversion to int is undefined,
    // and positions whose cell would fall outside the raster.
    if (!kOutlineBox.Contains(lat, lon)) {
        return IrishPlace::NotIrish;
    }
    const IrishIndex& index = index::TheIrishIndex();
    const int row = index::RowOf(lat);
    // For 53.5, -8.0 the row is 4.5 × 32 = 144 and the column 3 × 16 = 48, giving cell 144 × 224 +
    // 48 = 32304.
    const std::uint16_t kind = index.cells[row * index::kColumns + index::ColumnOf(lon)];
    switch (kind) {
        case index::kNotIrish:
            return IrishPlace::NotIrish;
        case index::kIrishLand:
            return IrishPlace::OnLand;
        case index::kIrishWaters:
            return IrishPlace::AtSea;
        case index::kIrishEither: {
            // OnLand stands here for Irish of either kind, which is enough for InIreland, as it
            // only compares with NotIrish.
            if (!kTellLandFromSea) {
                return IrishPlace::OnLand;
            }
            const index::RowEdges& edges = index.rows[row];
            return OnLandByRow(index.row_edges.subspan(edges.first, edges.irish),
                               index.irish_vertices, {lat, lon})
                       ? IrishPlace::OnLand
                       : IrishPlace::AtSea;
        }
        default:
            return InMixedCell(index, index.mixed[kind - index::kFirstMixed], row, {lat, lon});
    }
}

}  // namespace

IrishPlace WhereInIreland(double lat, double lon) {
    return Classify<true>(lat, lon);
}

bool InIreland(double lat, double lon) {
    return Classify<false>(lat, lon) != IrishPlace::NotIrish;
}

}  // namespace regions
