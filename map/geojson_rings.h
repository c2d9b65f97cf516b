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

// The polygons of one Feature, beside the text of one of its properties.
struct FeaturePolygons {
    std::string property;                           // empty when the feature has no such string
    std::vector<std::vector<LonLatRing>> polygons;  // each polygon's rings, outer ring first
};

// The Features of a FeatureCollection (or a lone Feature) in the order they
// come, each with its polygons and the named property, for a build step
// that tells one country's land from another's. A feature without
// polygons is kept, with none. Throws GeoJsonError as ReadPolygonRings does.
std::vector<FeaturePolygons> ReadFeaturePolygons(std::string_view geojson,
                                                 std::string_view property);

}  // namespace map
