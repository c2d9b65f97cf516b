// The build's reader of GeoJSON polygons.
#include <gtest/gtest.h>

#include "map/geojson_rings.h"

namespace {

using map::ReadPolygonRings;

// Three features flatten into one list of rings in the order of the text: two from the Polygon,
// none from the Point, and one from each of the MultiPolygon's two polygons, so 2 + 0 + 2 = 4. The
// escaped quotes, the null and the true in the properties must be passed over without losing the
// place.
TEST(ReadPolygonRings, EveryPolygonRingInOrder) {
    const char* text = R"({"type": "FeatureCollection", "name": "x", "features": [
      {"type": "Feature", "properties": {"NAME": "a \"quoted\" name", "n": null, "b": true},
       "geometry": {"type": "Polygon", "coordinates": [[[-4.5, 54.25], [-4, 54], [-4.5, 54.25]],
                                                        [[1e-1, 2E1], [0, 0], [0.1, 20]]]}},
      {"type": "Feature", "properties": {},
       "geometry": {"type": "Point", "coordinates": [1, 2]}},
      {"type": "Feature", "properties": {},
       "geometry": {"type": "MultiPolygon", "coordinates": [[[[3, 4, 100], [5, 6]]], [[[7, 8]]]]}}
    ]})";
    const std::vector<map::LonLatRing> rings = ReadPolygonRings(text);
    ASSERT_EQ(rings.size(), 4u);
    ASSERT_EQ(rings[0].size(), 3u);
    EXPECT_EQ(rings[0][0].lon, -4.5);
    EXPECT_EQ(rings[0][0].lat, 54.25);
    // Exponents are read with either case of the letter: 1e-1 must give the same double as the
    // literal 0.1, and 2E1 gives 20.
    EXPECT_EQ(rings[1][0].lon, 0.1);
    EXPECT_EQ(rings[1][0].lat, 20);
    EXPECT_EQ(rings[2][0].lon, 3);  // a height is passed over
    EXPECT_EQ(rings[2][1].lat, 6);
    EXPECT_EQ(rings[3][0].lon, 7);
    // A bare geometry reads too.
    EXPECT_EQ(ReadPolygonRings(R"({"type":"Polygon","coordinates":[[[1,2]]]})").size(), 1u);
}

TEST(ReadFeaturePolygons, EachFeatureWithItsPolygonsAndProperty) {
    const char* text = R"({"type": "FeatureCollection", "features": [
      {"type": "Feature", "properties": {"NAME": "b", "iso_a2": "GB"},
       "geometry": {"type": "MultiPolygon", "coordinates": [[[[1, 2], [3, 4]], [[5, 6]]],
                                                             [[[7, 8]]]]}},
      {"type": "Feature", "properties": {"iso_a2": 7},
       "geometry": {"type": "Point", "coordinates": [1, 2]}},
      {"type": "Feature", "properties": {"iso_a2": "IE"},
       "geometry": {"type": "Polygon", "coordinates": [[[9, 10]]]}}
    ]})";
    const std::vector<map::FeaturePolygons> features = map::ReadFeaturePolygons(text, "iso_a2");
    // The Point keeps its entry, with no polygons, so the indices of the result match those of the
    // features in the text.
    ASSERT_EQ(features.size(), 3u);
    EXPECT_EQ(features[0].property, "GB");
    ASSERT_EQ(features[0].polygons.size(), 2u);
    ASSERT_EQ(features[0].polygons[0].size(), 2u);  // an outer ring and a hole
    // The indices run polygon, ring, position: the second ring of the first polygon starts at 5,
    // 6.
    EXPECT_EQ(features[0].polygons[0][1][0].lon, 5);
    EXPECT_EQ(features[0].polygons[1][0][0].lat, 8);
    // A property that is no string reads as none; a point is no polygon.
    EXPECT_EQ(features[1].property, "");
    EXPECT_TRUE(features[1].polygons.empty());
    EXPECT_EQ(features[2].property, "IE");
    EXPECT_EQ(features[2].polygons.at(0).at(0).at(0).lon, 9);
    // A text without a list of features is an error here, not an empty result.
    EXPECT_THROW(map::ReadFeaturePolygons(R"({"type": "Polygon"})", "iso_a2"), map::GeoJsonError);
}

TEST(ReadPolygonRings, RefusesWhatIsNotPolygonsOfPositions) {
    // Each text must throw rather than give fewer rings. An empty text is refused too, coordinates
    // one level short ([[1, 2]]) are not taken as a ring, and a member the reader has no use for,
    // such as "x", must still be valid JSON.
    const std::string refused[] = {
        "",
        "{",
        R"({"type": "Polygon", "coordinates": [[[1, 2]]]} trailing)",
        R"({"type": "Polygon", "coordinates": [[[1]]]})",
        R"({"type": "Polygon", "coordinates": [[["1", 2]]]})",
        R"({"type": "Polygon", "coordinates": [[1, 2]]})",
        R"({"type": "Polygon"})",
        R"({"type": "FeatureCollection", "features": {}})",
        R"({"type": "Polygon", "coordinates": [[[1, 2]]],})",
        R"({"type": "Polygon", "coordinates": [[[1, +2]]]})",
        R"({"type": "Polygon", "coordinates": [[[1, 2]]], "x": nul})",
        R"({"type: "Polygon"})",
        std::string(100, '[') + std::string(100, ']'),  // nested too deep
    };
    for (const std::string& text : refused) {
        EXPECT_THROW(ReadPolygonRings(text), map::GeoJsonError) << text;
    }
}

}  // namespace
