// The degree entry's composition of Lat and Lon from the six degree texts
// and the two picks.
#include "chains/degree_composition.h"

#include <gtest/gtest.h>

namespace chains {
namespace {

TEST(ComposeDegrees, AddsMinutesAndSecondsAndNegatesForSouthOrWest) {
    ComposedDegrees c;
    ComposeDegrees({"51", "30", "36"}, 0, {"1", "30", "0"}, 1, c);
    EXPECT_TRUE(c.latitude && c.longitude);
    EXPECT_EQ(c.lat, "51.5100000");
    EXPECT_EQ(c.lon, "-1.5000000");
    // Nothing picked leaves the sign; a typed minus is kept and added to.
    ComposeDegrees({"-50", "30", ""}, -1, {"001", "", "x"}, -1, c);
    EXPECT_EQ(c.lat, "-49.5000000");
    EXPECT_EQ(c.lon, "1.0000000");
}

TEST(ComposeDegrees, ANumberBeyondADoubleComposesNeitherAngle) {
    ComposedDegrees c;
    ComposeDegrees({"51", "0", "0"}, 0, {"0", "0", "1e999"}, 1, c);
    EXPECT_FALSE(c.latitude);
    EXPECT_FALSE(c.longitude);
    EXPECT_EQ(c.lat, "");
    EXPECT_EQ(c.lon, "");
}

// The latitude is written before the longitude is composed, so a longitude
// that overflows leaves the latitude composed.
TEST(ComposeDegrees, ALongitudeThatOverflowsLeavesTheLatitude) {
    ComposedDegrees c;
    ComposeDegrees({"51", "0", "0"}, 0, {"1.79e308", "1e308", "0"}, 1, c);
    EXPECT_TRUE(c.latitude);
    EXPECT_FALSE(c.longitude);
    EXPECT_EQ(c.lat, "51.0000000");
    EXPECT_EQ(c.lon, "");
}

TEST(ComposeAngle, OneRowAsTheDegreeEntryComposesIt) {
    std::string text;
    EXPECT_TRUE(ComposeAngle({"51", "30", "26.64"}, 0, Output::Wgs84Lat, text));
    EXPECT_EQ(text, "51.5074000");
    EXPECT_TRUE(ComposeAngle({"0", "7", "39.12"}, 1, Output::Wgs84Lon, text));
    EXPECT_EQ(text, "-0.1275333");
    EXPECT_FALSE(ComposeAngle({"1.79e308", "1e308", "0"}, 0, Output::Wgs84Lat, text));
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace chains
