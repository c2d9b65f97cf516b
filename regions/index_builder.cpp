#include "regions/index_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace regions::index {
namespace {

// A cell's bounds, in degrees, widened by kCellMargin.
struct CellBox {
    double south, north, west, east;
};

CellBox CellBoxOf(int row, int column) {
    const double south = kOutlineBox.south + static_cast<double>(row) / kRowsPerDegree;
    const double west = kOutlineBox.west + static_cast<double>(column) / kColumnsPerDegree;
    return {south - kCellMargin, south + 1.0 / kRowsPerDegree + kCellMargin, west - kCellMargin,
            west + 1.0 / kColumnsPerDegree + kCellMargin};
}

LatLon CentreOf(int row, int column) {
    return {kOutlineBox.south + (row + 0.5) / kRowsPerDegree,
            kOutlineBox.west + (column + 0.5) / kColumnsPerDegree};
}

// Whether the straight edge from a to b meets the box (Liang and Barsky's
// clipping of the edge's parameter to each side in turn).
bool EdgeMeetsBox(LatLon a, LatLon b, const CellBox& box) {
    double enter = 0, leave = 1;
    const double d_lon = b.lon - a.lon, d_lat = b.lat - a.lat;
    const double towards[4] = {-d_lon, d_lon, -d_lat, d_lat};
    const double room[4] = {a.lon - box.west, box.east - a.lon, a.lat - box.south,
                            box.north - a.lat};
    for (int side = 0; side < 4; ++side) {
        if (towards[side] == 0) {
            if (room[side] < 0) {
                return false;
            }
        } else if (towards[side] < 0) {
            enter = std::max(enter, room[side] / towards[side]);
        } else {
            leave = std::min(leave, room[side] / towards[side]);
        }
    }
    return enter <= leave;
}

// One kind of land: its flattened vertices, the first vertex of each of its
// edges, and the edges as arcs, in the same order.
struct Land {
    std::vector<LatLon> vertices;
    std::vector<std::size_t> ring_sizes;
    std::vector<std::uint16_t> edges;
    std::vector<Arc> arcs;
};

Land LandOf(const RingList& rings) {
    Land land;
    for (const std::vector<LatLon>& ring : rings) {
        const std::size_t first = land.vertices.size();
        land.vertices.insert(land.vertices.end(), ring.begin(), ring.end());
        land.ring_sizes.push_back(ring.size());
        for (std::size_t k = first; k + 1 < land.vertices.size(); ++k) {
            land.edges.push_back(static_cast<std::uint16_t>(k));
        }
    }
    if (land.vertices.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw OutlineError("more vertices than the index can number");
    }
    std::vector<Ring> spans;
    for (std::size_t first = 0; const std::size_t size : land.ring_sizes) {
        spans.push_back(Ring(land.vertices).subspan(first, size));
        first += size;
    }
    land.arcs = ArcsOf(spans);
    return land;
}

// Which cells some edge of the land crosses.
std::vector<bool> CrossedCells(const Land& land) {
    std::vector<bool> crossed(kRows * kColumns, false);
    const auto clamp_row = [](double lat) {
        return std::clamp(static_cast<int>(std::floor((lat - kOutlineBox.south) * kRowsPerDegree)),
                          0, kRows - 1);
    };
    const auto clamp_column = [](double lon) {
        return std::clamp(
            static_cast<int>(std::floor((lon - kOutlineBox.west) * kColumnsPerDegree)), 0,
            kColumns - 1);
    };
    for (const std::uint16_t edge : land.edges) {
        const LatLon a = land.vertices[edge], b = land.vertices[edge + 1u];
        const int row_lo = clamp_row(std::min(a.lat, b.lat) - kCellMargin);
        const int row_hi = clamp_row(std::max(a.lat, b.lat) + kCellMargin);
        const int column_lo = clamp_column(std::min(a.lon, b.lon) - kCellMargin);
        const int column_hi = clamp_column(std::max(a.lon, b.lon) + kCellMargin);
        for (int row = row_lo; row <= row_hi; ++row) {
            for (int column = column_lo; column <= column_hi; ++column) {
                if (EdgeMeetsBox(a, b, CellBoxOf(row, column))) {
                    crossed[row * kColumns + column] = true;
                }
            }
        }
    }
    return crossed;
}

// The edges of the land that can cross the parallel of a point of the row.
std::vector<std::uint16_t> RowEdgesOf(const Land& land, int row) {
    const CellBox box = CellBoxOf(row, 0);
    std::vector<std::uint16_t> edges;
    for (const std::uint16_t edge : land.edges) {
        const LatLon a = land.vertices[edge], b = land.vertices[edge + 1u];
        if (std::min(a.lat, b.lat) <= box.north && std::max(a.lat, b.lat) >= box.south) {
            edges.push_back(edge);
        }
    }
    return edges;
}

bool OnLandByEdges(const Land& land, const std::vector<std::uint16_t>& edges, LatLon p) {
    bool inside = false;
    for (const std::uint16_t edge : edges) {
        inside ^= CrossesEastOf(land.vertices[edge], land.vertices[edge + 1u], p);
    }
    return inside;
}

double AngleTo(const std::vector<Arc>& arcs, UnitVector p) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const Arc& arc : arcs) {
        nearest = std::min(nearest, ChordSquaredToArc(arc, p));
    }
    return AngleOfChordSquared(nearest);
}

// The farthest any point of the cell lies from its centre, in radians: the
// distance from a fixed point along a parallel or a meridian grows towards
// the ends of the cell's sides, so it is greatest at a corner.
double CellRadius(const CellBox& box, UnitVector centre) {
    double radius = 0;
    for (const double lat : {box.south, box.north}) {
        for (const double lon : {box.west, box.east}) {
            radius = std::max(
                radius, AngleOfChordSquared(ChordSquaredBetween(centre, UnitVectorOf(lat, lon))));
        }
    }
    return radius;
}

// Slack on every distance bound, in radians (about 0.6 m): far above the
// rounding of the distances, far below the cells.
constexpr double kSlack = 1e-7;

std::uint16_t Narrow(std::size_t n, const char* what) {
    if (n > std::numeric_limits<std::uint16_t>::max()) {
        throw OutlineError(std::string("more ") + what + " than the index can number");
    }
    return static_cast<std::uint16_t>(n);
}

// What a cell is: a kind, or mixed with the arcs it needs (as numbers of
// each land's arcs) and the land tests its points need.
struct Verdict {
    std::uint16_t kind = kNotIrish;
    bool mixed = false;
    bool irish_land = false;
    bool other_land = false;
    std::vector<std::size_t> irish_arcs;
    std::vector<std::size_t> other_arcs;
};

Verdict Whole(std::uint16_t kind) {
    Verdict verdict;
    verdict.kind = kind;
    return verdict;
}

class Classifier {
  public:
    Classifier(const RingList& irish, const RingList& other, double reach_chord_squared)
        : irish_(LandOf(irish)),
          other_(LandOf(other)),
          crossed_irish_(CrossedCells(irish_)),
          crossed_other_(CrossedCells(other_)),
          reach_(AngleOfChordSquared(reach_chord_squared)) {
        for (int row = 0; row < kRows; ++row) {
            row_irish_.push_back(RowEdgesOf(irish_, row));
            row_other_.push_back(RowEdgesOf(other_, row));
        }
    }

    const Land& Irish() const { return irish_; }
    const Land& Other() const { return other_; }
    const std::vector<std::uint16_t>& RowIrish(int row) const { return row_irish_[row]; }
    const std::vector<std::uint16_t>& RowOther(int row) const { return row_other_[row]; }

    Verdict Classify(int row, int column) const {
        const int cell = row * kColumns + column;
        const LatLon centre = CentreOf(row, column);
        const bool crosses_irish = crossed_irish_[cell], crosses_other = crossed_other_[cell];
        // Where no edge of a land crosses the cell, every point of it lies on
        // that land as its centre does, or off it. A cell wholly on one land
        // that an edge of the other crosses would be an overlap of the two,
        // which the rule's order of tests would have to settle point by point.
        const bool all_irish_land =
            !crosses_irish && OnLandByEdges(irish_, row_irish_[row], centre);
        const bool all_other_land =
            !crosses_other && OnLandByEdges(other_, row_other_[row], centre);
        if ((all_irish_land && crosses_other) || (all_other_land && crosses_irish)) {
            throw OutlineError("Irish land overlaps other land");
        }
        if (all_irish_land) {
            return Whole(kIrishLand);
        }
        if (all_other_land) {
            return Whole(kNotIrish);
        }
        // Some point of the cell is at sea. Its distance to a coast differs
        // from the centre's by no more than the cell's radius.
        const UnitVector c = UnitVectorOf(centre.lat, centre.lon);
        const double radius = CellRadius(CellBoxOf(row, column), c) + kSlack;
        const double to_irish = AngleTo(irish_.arcs, c);
        if (!crosses_irish && to_irish - radius > reach_) {
            return Whole(kNotIrish);  // all beyond Irish waters
        }
        const double to_other = AngleTo(other_.arcs, c);
        if (!crosses_other && to_irish + radius <= reach_ &&
            to_irish + radius < to_other - radius) {
            return Whole(crosses_irish ? kIrishEither : kIrishWaters);
        }
        if (!crosses_irish && to_other + radius < to_irish - radius) {
            return Whole(kNotIrish);  // all nearer another coast
        }
        // Mixed. An arc farther from the centre than the nearest coast, or
        // than the reach, by more than twice the radius is nearer no point of
        // the cell within the reach.
        const double limit = std::min(std::min(to_irish, to_other) + radius, reach_) + radius;
        return {kFirstMixed,
                true,
                crosses_irish,
                crosses_other,
                ArcsWithin(irish_, c, limit),
                ArcsWithin(other_, c, limit)};
    }

  private:
    static std::vector<std::size_t> ArcsWithin(const Land& land, UnitVector c, double limit) {
        std::vector<std::size_t> arcs;
        for (std::size_t k = 0; k < land.arcs.size(); ++k) {
            if (AngleOfChordSquared(ChordSquaredToArc(land.arcs[k], c)) <= limit) {
                arcs.push_back(k);
            }
        }
        return arcs;
    }

    Land irish_, other_;
    std::vector<bool> crossed_irish_, crossed_other_;
    std::vector<std::vector<std::uint16_t>> row_irish_, row_other_;
    double reach_;  // radians
};

// Every arc of the land that some mixed cell needs, added to `arcs` in the
// order of its edge; returns the number in `arcs` of each arc of the land.
std::vector<std::size_t> NumberNeeded(const Land& land, const std::vector<Verdict>& mixed,
                                      bool irish, BuiltIndex& built) {
    std::vector<bool> used(land.arcs.size(), false);
    for (const Verdict& verdict : mixed) {
        for (const std::size_t k : irish ? verdict.irish_arcs : verdict.other_arcs) {
            used[k] = true;
        }
    }
    std::vector<std::size_t> number(land.arcs.size(), 0);
    for (std::size_t k = 0; k < land.arcs.size(); ++k) {
        if (used[k]) {
            number[k] = built.arcs.size();
            built.arcs.push_back(land.arcs[k]);
            built.arc_sources.push_back({irish, land.edges[k]});
        }
    }
    return number;
}

}  // namespace

BuiltIndex BuildIndex(const RingList& irish_rings, const RingList& other_rings) {
    BuiltIndex built;
    built.reach_chord_squared = ReachChordSquared();
    const Classifier classifier(irish_rings, other_rings, built.reach_chord_squared);
    const Land& irish = classifier.Irish();
    const Land& other = classifier.Other();
    built.irish_vertices = irish.vertices;
    built.other_vertices = other.vertices;
    built.irish_ring_sizes = irish.ring_sizes;
    built.other_ring_sizes = other.ring_sizes;

    for (int row = 0; row < kRows; ++row) {
        const auto& row_irish = classifier.RowIrish(row);
        const auto& row_other = classifier.RowOther(row);
        built.rows.push_back({static_cast<std::uint32_t>(built.row_edges.size()),
                              Narrow(row_irish.size(), "edges in a row"),
                              Narrow(row_other.size(), "edges in a row")});
        built.row_edges.insert(built.row_edges.end(), row_irish.begin(), row_irish.end());
        built.row_edges.insert(built.row_edges.end(), row_other.begin(), row_other.end());
    }

    std::vector<Verdict> mixed;
    built.cells.assign(kRows * kColumns, kNotIrish);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Verdict verdict = classifier.Classify(row, column);
            std::uint16_t& cell = built.cells[row * kColumns + column];
            cell = verdict.kind;
            if (verdict.mixed) {
                cell = Narrow(kFirstMixed + mixed.size(), "mixed cells");
                mixed.push_back(std::move(verdict));
            }
        }
    }

    const std::vector<std::size_t> irish_number = NumberNeeded(irish, mixed, true, built);
    const std::vector<std::size_t> other_number = NumberNeeded(other, mixed, false, built);
    Narrow(built.arcs.size(), "arcs");
    for (const Verdict& verdict : mixed) {
        built.mixed.push_back({static_cast<std::uint32_t>(built.cell_arcs.size()),
                               Narrow(verdict.irish_arcs.size(), "arcs in a cell"),
                               Narrow(verdict.other_arcs.size(), "arcs in a cell"),
                               verdict.irish_land, verdict.other_land});
        for (const std::size_t k : verdict.irish_arcs) {
            built.cell_arcs.push_back(static_cast<std::uint16_t>(irish_number[k]));
        }
        for (const std::size_t k : verdict.other_arcs) {
            built.cell_arcs.push_back(static_cast<std::uint16_t>(other_number[k]));
        }
    }
    return built;
}

}  // namespace regions::index
