#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The rings of the polygons of a GeoJSON text (RFC 7946): every Polygon and
// MultiPolygon geometry of a FeatureCollection, a Feature or a bare
// geometry, in the order they come. Other geometries are passed over. For
// the build's projection of the land outline.
namespace map {

struct LonLat {
    double lon;  // degrees east
    double lat;  // degrees north
};

using LonLatRing = std::vector<LonLat>;

class GeoJsonError : public std::runtime_error {
  public:
    explicit GeoJsonError(const std::string& what) : std::runtime_error(what) {}
};

// Throws GeoJsonError for a text that is not JSON, or whose polygons are not
// arrays of rings of positions of at least two numbers.
std::vector<LonLatRing> ReadPolygonRings(std::string_view geojson);

}  // namespace map
