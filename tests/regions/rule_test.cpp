// The rule on a small outline of two square islands, where the distances
// are known: the land test, the reach of Irish waters and the nearer coast.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "regions/irish_rule.h"

namespace {

using regions::IrishPlace;
using regions::LatLon;
using regions::Ring;

// Degrees of latitude for a distance along a meridian on the rule's sphere.
double DegreesNorth(double metres) {
    return metres / regions::kSphereRadius * 180 / std::numbers::pi;
}

class TwoIslands : public ::testing::Test {
  protected:
    // An Irish island from 54° to 54.2° N, 8.2° to 8° W, and another 0.8° of
    // longitude (52 km) east of it.
    const std::vector<LatLon> irish_island_{
        {54.0, -8.2}, {54.0, -8.0}, {54.2, -8.0}, {54.2, -8.2}, {54.0, -8.2}};
    const std::vector<LatLon> other_island_{
        {54.0, -7.2}, {54.0, -7.0}, {54.2, -7.0}, {54.2, -7.2}, {54.0, -7.2}};
    const std::vector<Ring> irish_{Ring(irish_island_)};
    const std::vector<Ring> other_{Ring(other_island_)};
    const regions::Outline outline_ = regions::OutlineOf(irish_, other_);

    IrishPlace At(double lat, double lon) const {
        return regions::ClassifyByOutline(outline_, regions::ReachChordSquared(), lat, lon);
    }
};

TEST_F(TwoIslands, LandOfEachIsland) {
    EXPECT_EQ(At(54.1, -8.1), IrishPlace::OnLand);
    EXPECT_EQ(At(54.1, -7.1), IrishPlace::NotIrish);
}

TEST_F(TwoIslands, IrishWatersReachFiftyKilometresOnTheSphere) {
    // Due south of the Irish island's south coast, the other island far off.
    const double coast = 54.0;
    EXPECT_EQ(At(coast - DegreesNorth(1000), -8.1), IrishPlace::AtSea);
    EXPECT_EQ(At(coast - DegreesNorth(49900), -8.1), IrishPlace::AtSea);
    EXPECT_EQ(At(coast - DegreesNorth(50100), -8.1), IrishPlace::NotIrish);
}

TEST_F(TwoIslands, TheSeaBetweenGoesToTheNearerCoast) {
    // 0.4° of longitude is 26 km here, 0.6° is 39 km: both within the reach.
    EXPECT_EQ(At(54.1, -7.6), IrishPlace::AtSea);
    EXPECT_EQ(At(54.1, -7.4), IrishPlace::NotIrish);
}

TEST_F(TwoIslands, NothingBeyondTheOutlinesBoxIsIrish) {
    // An Irish coast at 10.97° W, 2 km inside the box's west edge: the sea
    // 1.3 km off it is Irish, the sea just beyond the edge is not.
    const std::vector<LatLon> west_island{
        {54.0, -10.97}, {54.0, -10.9}, {54.2, -10.9}, {54.2, -10.97}, {54.0, -10.97}};
    const std::vector<Ring> west{Ring(west_island)};
    const regions::Outline outline = regions::OutlineOf(west, other_);
    const double reach = regions::ReachChordSquared();
    EXPECT_EQ(regions::ClassifyByOutline(outline, reach, 54.1, -10.99), IrishPlace::AtSea);
    EXPECT_EQ(regions::ClassifyByOutline(outline, reach, 54.1, -11.001), IrishPlace::NotIrish);
}

TEST(OnLandOf, ARayThroughAVertexCountsOnce) {
    // A diamond whose east and west corners lie on the parallel of the points.
    const std::vector<LatLon> diamond{
        {54.2, -8.1}, {54.1, -8.0}, {54.0, -8.1}, {54.1, -8.2}, {54.2, -8.1}};
    const std::vector<Ring> rings{Ring(diamond)};
    EXPECT_TRUE(regions::OnLandOf(rings, {54.1, -8.1}));   // the ray passes the east corner
    EXPECT_FALSE(regions::OnLandOf(rings, {54.1, -8.3}));  // and both corners
    EXPECT_FALSE(regions::OnLandOf(rings, {54.1, -7.9}));  // none
    EXPECT_TRUE(regions::OnLandOf(rings, {54.15, -8.1}));
    EXPECT_FALSE(regions::OnLandOf(rings, {54.19, -8.19}));  // in the box, off the diamond
}

}  // namespace
