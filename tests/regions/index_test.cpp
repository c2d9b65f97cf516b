// The index made at build time against the rule over the whole outline, and
// its data against the outline's source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "map/geojson_rings.h"
#include "regions/ireland.h"
#include "regions/irish_index.h"

namespace {

using regions::IrishPlace;
using regions::LatLon;
namespace index = regions::index;

// The tests here look at one index from three sides. The fixture rebuilds the outline from the
// index's rings and compares indexed answers with the rule's, point by point; the later tests hold
// those rings against the source file and the arcs against the index's own vertices.
const index::IrishIndex& Index() {
    return index::TheIrishIndex();
}

// GoogleTest makes a new fixture for each test, so the generator restarts from the same seed and
// the count of disagreements from zero.
class IndexAgainstRule : public ::testing::Test {
  protected:
    // Built from the index's own rings, so agreement here says nothing of whether those rings
    // match the source; the ring test below settles that.
    const regions::Outline outline_ = regions::OutlineOf(Index().irish_rings, Index().other_rings);
    const double reach_ = regions::ReachChordSquared();
    std::mt19937_64 random_{20261222};
    int disagreements_ = 0;

    // Counts a point once, whether WhereInIreland, InIreland or both differ from the rule.
    // InIreland must be true for OnLand and AtSea alike.
    void Check(double lat, double lon) {
        const IrishPlace rule = regions::ClassifyByOutline(outline_, reach_, lat, lon);
        const IrishPlace indexed = regions::WhereInIreland(lat, lon);
        const bool in_ireland = regions::InIreland(lat, lon);
        if (indexed != rule || in_ireland != (rule != IrishPlace::NotIrish)) {
            // Only the first ten points are printed, but counting goes on, so the closing
            // expectation of each test reports the full total. Seventeen significant digits let a
            // printed coordinate be read back as the same double.
            if (++disagreements_ <= 10) {
                ADD_FAILURE() << std::setprecision(17) << lat << ", " << lon << ": rule "
                              << static_cast<int>(rule) << ", index " << static_cast<int>(indexed)
                              << ", InIreland " << in_ireland;
            }
        }
    }

    // Points in a cell: its corners, the middles of its sides, and random ones.
    void CheckCell(int row, int column, int random_points) {
        // Rows count north from the box's south edge and columns east from its west edge.
        const double south = regions::kOutlineBox.south + double(row) / index::kRowsPerDegree;
        const double west = regions::kOutlineBox.west + double(column) / index::kColumnsPerDegree;
        const double height = 1.0 / index::kRowsPerDegree, width = 1.0 / index::kColumnsPerDegree;
        // Nine fixed points. Those at 1.0 lie on the side shared with the next row or column,
        // where a lookup may land in the neighbouring cell.
        for (const double v : {0.0, 0.5, 1.0}) {
            for (const double u : {0.0, 0.5, 1.0}) {
                Check(south + v * height, west + u * width);
            }
        }
        std::uniform_real_distribution<double> unit(0, 1);
        for (int k = 0; k < random_points; ++k) {
            Check(south + unit(random_) * height, west + unit(random_) * width);
        }
    }

    // Cells are stored row by row. Values from kFirstMixed upwards all mark mixed cells and are
    // folded into kFirstMixed, so the result can index an array of kFirstMixed + 1 counts.
    index::CellKind KindOf(int row, int column) const {
        const std::uint16_t kind = Index().cells[row * index::kColumns + column];
        return kind >= index::kFirstMixed ? index::kFirstMixed : index::CellKind(kind);
    }
};

TEST_F(IndexAgainstRule, RandomPointsOverTheBox) {
    std::uniform_real_distribution<double> lat(regions::kOutlineBox.south,
                                               regions::kOutlineBox.north),
        lon(regions::kOutlineBox.west, regions::kOutlineBox.east);
    for (int k = 0; k < 50000; ++k) {
        Check(lat(random_), lon(random_));
    }
    EXPECT_EQ(disagreements_, 0);
}

// Every cell that is not wholly not Irish, and every cell beside one: where
// the index decides by its bounds and where it runs the rule on a few arcs.
TEST_F(IndexAgainstRule, EveryCellNearIrishLandOrWaters) {
    int cells = 0;
    int kinds[index::kFirstMixed + 1] = {};
    for (int row = 0; row < index::kRows; ++row) {
        for (int column = 0; column < index::kColumns; ++column) {
            bool near = false;
            // The clamps keep the three by three window inside the grid: at row 0, r runs from 0
            // to 1. The window includes the cell itself and its diagonal neighbours.
            for (int r = std::max(row - 1, 0); r <= std::min(row + 1, index::kRows - 1); ++r) {
                for (int c = std::max(column - 1, 0);
                     c <= std::min(column + 1, index::kColumns - 1); ++c) {
                    near = near || KindOf(r, c) != index::kNotIrish;
                }
            }
            if (near) {
                ++kinds[KindOf(row, column)];
                ++cells;
                // A mixed cell gets 9 + 40 = 49 points, any other 9 + 4 = 13.
                CheckCell(row, column, KindOf(row, column) == index::kFirstMixed ? 40 : 4);
            }
        }
    }
    EXPECT_EQ(disagreements_, 0) << "in " << cells << " cells";
    // Each kind of cell is met.
    for (const int count : kinds) {
        // Without this, a kind that never occurred would pass the comparison untested. Cells
        // wholly not Irish are counted too, as neighbours of the others.
        EXPECT_GT(count, 0);
    }
}

TEST(IrishIndex, ItsRingsAreTheOutlinesPolygonsEachOnce) {
    std::ifstream in(ZORIDIVOD_LAND_OUTLINE);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<map::LonLatRing> source;
    for (const map::FeaturePolygons& feature : map::ReadFeaturePolygons(text.str(), "iso_a2")) {
        for (const auto& polygon : feature.polygons) {
            // Flattens each polygon into its rings, keeping the file's order, which the walk below
            // relies on.
            source.insert(source.end(), polygon.begin(), polygon.end());
        }
    }
    // The source's rings, in order, are the Irish and the other rings merged.
    std::size_t irish = 0, other = 0;
    for (const map::LonLatRing& ring : source) {
        // Compares coordinates exactly, with no tolerance. The bound on k matters once one list is
        // used up while source rings remain for the other.
        const auto same = [&](regions::Rings rings, std::size_t k) {
            if (k >= rings.size() || rings[k].size() != ring.size()) {
                return false;
            }
            for (std::size_t v = 0; v < ring.size(); ++v) {
                if (rings[k][v].lat != ring[v].lat || rings[k][v].lon != ring[v].lon) {
                    return false;
                }
            }
            return true;
        };
        // Two cursors walk the two lists. With irish at 2 and other at 5, source ring 7 must equal
        // Irish ring 2 or other ring 5; whichever matches moves on by one.
        if (same(Index().irish_rings, irish)) {
            ++irish;
        } else {
            ASSERT_TRUE(same(Index().other_rings, other)) << "ring " << irish + other;
            ++other;
        }
    }
    // Both cursors must end at the end of their lists, or the index would hold rings that the
    // source lacks.
    EXPECT_EQ(irish, Index().irish_rings.size());
    EXPECT_EQ(other, Index().other_rings.size());
    // The Irish rings: Ireland's seven polygons, Northern Ireland's and Rathlin's.
    EXPECT_EQ(irish, 9u);
}

TEST(IrishIndex, ItsArcsAreThoseOfTheirEdges) {
    const auto& index = Index();
    // Asserted, not expected, because the loop uses one subscript for both arrays.
    ASSERT_EQ(index.arcs.size(), index.arc_sources.size());
    for (std::size_t k = 0; k < index.arcs.size(); ++k) {
        const index::ArcSource source = index.arc_sources[k];
        const auto vertices = source.irish ? index.irish_vertices : index.other_vertices;
        // An edge is numbered by its first vertex in the flat list: edge 7 joins vertices 7 and 8.
        const LatLon a = vertices[source.edge], b = vertices[source.edge + 1u];
        const regions::Arc arc = regions::ArcBetween(regions::UnitVectorOf(a.lat, a.lon),
                                                     regions::UnitVectorOf(b.lat, b.lon));
        // Bit for bit: the arc the rule measures to.
        EXPECT_EQ(std::memcmp(&arc, &index.arcs[k], sizeof arc), 0) << "arc " << k;
    }
    EXPECT_EQ(index.reach_chord_squared, regions::ReachChordSquared());
}

}  // namespace
