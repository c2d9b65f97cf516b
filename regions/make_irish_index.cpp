// Makes the index of regions/irish_index.h from the land outline when the
// program is built, and writes it as a C++ source of the regions library:
//   zoridivod-index-ireland land_outline.geojson irish_index_data.cpp
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "map/geojson_rings.h"
#include "regions/index_builder.h"
#include "regions/index_source.h"

namespace {

using regions::LatLon;
using regions::index::RingList;

std::vector<LatLon> RingOf(const map::LonLatRing& ring) {
    std::vector<LatLon> vertices;
    for (const map::LonLat& vertex : ring) {
        vertices.push_back({vertex.lat, vertex.lon});
    }
    return vertices;
}

// Whether a polygon of the outline's United Kingdom lies on the island of
// Ireland: wholly between 53° and 55.45° N and west of 5.4° W. Of the
// feature's 56 polygons this takes two: Northern Ireland (54.04° to 55.25° N,
// 8.17° to 5.43° W) and Rathlin Island (55.26° to 55.31° N, 6.28° to 6.17° W).
// It leaves the Isles of Scilly (two polygons at 49.9° N, 6.3° W, which the
// southern bound keeps out), Arran (55.43° to 55.72° N and east of 5.4° W),
// Islay, Jura and the other Hebrides (north of 55.58° N), Anglesey and Holy
// Island (east of 4.7° W), Great Britain itself (its largest ring, Kintyre
// and the Mull of Galloway included) and every other island, all north of
// 55.45° N or east of 5.4° W. The outline has no Sanda, Copeland Islands or
// Tory Island. The Isle of Man is a feature of its own, and not Irish.
bool OnIrelandsIsland(const std::vector<map::LonLatRing>& polygon) {
    for (const map::LonLatRing& ring : polygon) {
        for (const map::LonLat& vertex : ring) {
            if (!(vertex.lat > 53.0 && vertex.lat < 55.45 && vertex.lon < -5.4)) {
                return false;
            }
        }
    }
    return true;
}

// The rings of the outline's polygons, Ireland's (its whole feature, and the
// polygons of the United Kingdom that lie on the island) and all others.
void SplitOutline(const std::vector<map::FeaturePolygons>& features, RingList& irish,
                  RingList& other) {
    for (const map::FeaturePolygons& feature : features) {
        for (const std::vector<map::LonLatRing>& polygon : feature.polygons) {
            const bool is_irish =
                feature.property == "IE" || (feature.property == "GB" && OnIrelandsIsland(polygon));
            for (const map::LonLatRing& ring : polygon) {
                (is_irish ? irish : other).push_back(RingOf(ring));
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zoridivod-index-ireland OUTLINE.geojson OUT.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::cerr << "zoridivod-index-ireland: cannot read " << argv[1] << "\n";
        return 2;
    }
    try {
        RingList irish, other;
        SplitOutline(map::ReadFeaturePolygons(text.str(), "iso_a2"), irish, other);
        if (irish.empty() || other.empty()) {
            std::cerr << "zoridivod-index-ireland: " << argv[1]
                      << " holds no Irish land, or nothing else\n";
            return 1;
        }
        const regions::index::BuiltIndex built = regions::index::BuildIndex(irish, other);
        std::ofstream out(argv[2], std::ios::binary);
        out << regions::index::IndexSource(built, "data/map/land_outline.geojson");
        if (!out.flush()) {
            std::cerr << "zoridivod-index-ireland: cannot write " << argv[2] << "\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "zoridivod-index-ireland: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
