// The land outline as the build projected it, held to the forward road at
// every vertex of the source, read here by a scanner of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <algorithm>
#include <optional>

#include "chains/datum_step.h"
#include "chains/grid_roads.h"
#include "geodesy/roads.h"
#include "gridref/reference_text.h"
#include "map/land.h"
#include "national_grid.h"

namespace {

struct LonLat {
    double lon, lat;
};

// Every ring of positions in a GeoJSON text: a position is "[" two numbers
// "]"; a ring goes on while a comma follows a position and ends at "]".
std::vector<std::vector<LonLat>> ScanRings(const std::string& text) {
    std::vector<std::vector<LonLat>> rings;
    std::vector<LonLat> ring;
    const auto number_start = [](char c) { return c == '-' || (c >= '0' && c <= '9'); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '[') {
            continue;
        }
        std::size_t j = text.find_first_not_of(' ', i + 1);
        if (j == std::string::npos || !number_start(text[j])) {
            continue;
        }
        char* end = nullptr;
        const double lon = std::strtod(text.c_str() + j, &end);
        const double lat = std::strtod(text.c_str() + text.find(',', j) + 1, &end);
        ring.push_back({lon, lat});
        i = text.find(']', static_cast<std::size_t>(end - text.c_str()));
        const std::size_t next = text.find_first_not_of(' ', i + 1);
        if (text[next] == ']') {
            rings.push_back(std::move(ring));
            ring.clear();
        }
    }
    return rings;
}

std::vector<std::vector<LonLat>> SourceRings() {
    std::ifstream in(ZORIDIVOD_LAND_OUTLINE);
    std::ostringstream text;
    text << in.rdbuf();
    return ScanRings(text.str());
}

TEST(LandRings, EveryVertexIsTheForwardRoadOfTheSource) {
    const std::vector<std::vector<LonLat>> source = SourceRings();
    const auto rings = map::LandRings();
    ASSERT_EQ(rings.size(), source.size());
    std::size_t vertices = 0;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        ASSERT_EQ(rings[r].size(), source[r].size()) << "ring " << r;
        for (std::size_t k = 0; k < rings[r].size(); ++k) {
            const LonLat& p = source[r][k];
            const geodesy::Grid road = geodesy::Projected(geodesy::WGS84ToOSGB36({p.lat, p.lon}));
            // Bit for bit: the vertex is the road's double, unrounded.
            ASSERT_EQ(rings[r][k].east, road.east) << "ring " << r << " vertex " << k;
            ASSERT_EQ(rings[r][k].north, road.north) << "ring " << r << " vertex " << k;
        }
        vertices += rings[r].size();
    }
    EXPECT_GT(vertices, 3000u);
}

TEST(LandRings, PlacesKnownLandInItsSquares) {
    // The source's first ring is the Isle of Man, in SC; longitude and
    // latitude the other way round would put it in no square.
    const map::GridPoint first = map::LandRings()[0][0];
    EXPECT_EQ(gridref::E_N_to_NGR(first.east, first.north).substr(0, 2), "SC");
    // Every vertex of the largest ring, Great Britain's, lies in the extent,
    // and the ring reaches from the south coast to the north of Scotland.
    std::span<const map::GridPoint> largest;
    for (const auto ring : map::LandRings()) {
        if (ring.size() > largest.size()) {
            largest = ring;
        }
    }
    double south = map::kGridNorth, north = 0;
    for (const map::GridPoint& p : largest) {
        EXPECT_TRUE(map::kGridExtent.Contains(p)) << p.east << ", " << p.north;
        south = std::min(south, p.north);
        north = std::max(north, p.north);
    }
    EXPECT_LT(south, 30000);   // Lizard Point, 12 km north of the origin
    EXPECT_GT(north, 960000);  // Dunnet Head, 973 km
}

}  // namespace

namespace {

// Ireland's rings in the Irish Grid and ITM: every vertex is the source
// through the grid's road (the polynomial where it is defined, else the
// Helmert set), and the island, its largest ring there, lies where the
// published check points put its ends.
TEST(LandRings, IrelandOnItsOwnGridsIsTheGridsRoadOfTheSource) {
    const std::vector<std::vector<LonLat>> source = SourceRings();
    for (const grids::Grid* grid : {&grids::kIrishGrid, &grids::kIrishTransverseMercator}) {
        const auto rings = map::LandRings(*grid);
        ASSERT_EQ(rings.size(), source.size());
        const chains::DatumStep& step = chains::DatumStepOf(
            *grid, grid->transformations.empty() ? grids::Transformation::Exact
                                                 : grids::Transformation::Polynomial);
        const chains::DatumStep& helmert =
            chains::DatumStepOf(*grid, grids::Transformation::Helmert);
        for (std::size_t r = 0; r < rings.size(); ++r) {
            for (std::size_t k = 0; k < rings[r].size(); ++k) {
                const geodesy::LatLong p{source[r][k].lat, source[r][k].lon};
                std::optional<geodesy::LatLong> local = step.ToLocal(p);
                if (!local) {
                    local = helmert.ToLocal(p);
                }
                const geodesy::Grid road = chains::RoadsOf(*grid).projection.Projected(*local);
                ASSERT_EQ(rings[r][k].east, road.east) << grid->name << " ring " << r;
                ASSERT_EQ(rings[r][k].north, road.north) << grid->name << " ring " << r;
            }
        }
    }
    // On the Irish Grid the island, the largest ring wholly inside the 25
    // squares, spans Mizen Head (23 km north of the false origin) to Malin
    // Head (460 km).
    std::span<const map::GridPoint> island;
    for (const auto ring : map::LandRings(grids::kIrishGrid)) {
        const bool inside = std::all_of(ring.begin(), ring.end(), [](const map::GridPoint& p) {
            return map::FrameOf(grids::kIrishGrid).Contains(p);
        });
        if (inside && ring.size() > island.size()) {
            island = ring;
        }
    }
    double south = 1e9, north = 0;
    for (const map::GridPoint& p : island) {
        south = std::min(south, p.north);
        north = std::max(north, p.north);
    }
    EXPECT_NEAR(south, 23420, 5000);
    EXPECT_NEAR(north, 459553, 5000);
}

}  // namespace
