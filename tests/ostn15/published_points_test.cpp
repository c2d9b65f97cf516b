// The engine against Ordnance Survey's published OSTN15 and OSGM15 test
// points: forward by the grid and then the product's own National Grid
// projection of the unrounded position, back by the product's inverse
// projection and then the grid, and heights each way. The log gives the worst
// and mean distances of this road and of the window's Helmert road from the
// published figures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "build_grids.h"
#include "geodesy/roads.h"
#include "national_grid.h"
#include "ostn15/transformer.h"
#include "test_points.h"

namespace {

using ostn15::Status;
using ostn15_test::ById;
using ostn15_test::GroundMetres;
using ostn15_test::Pair;
using ostn15_test::PointRow;
using ostn15_test::ReadPoints;
using ostn15_test::Spread;

// Held against the straight-line distance, not each axis: 6 mm east and 6 mm north together make
// about 8.5 mm and fail.
constexpr double kPositionTolerance = 0.008;  // metres
constexpr double kHeightTolerance = 0.002;    // metres

double GridMetres(const geodesy::Grid& g, double east, double north) {
    return std::hypot(g.east - east, g.north - north);
}

class PublishedPoints : public testing::Test {
  protected:
    ostn15::Transformer transformer_{ostn15_test::BuildGrids()};
};

// Inputs and published outputs are matched by ID, so the order of rows in the two files doesn't
// matter. Each point is shifted to OSGB36 first and projected after, and the distance is taken on
// the grid plane in metres.
TEST_F(PublishedPoints, EtrsToNationalGridWithinEightMillimetres) {
    const auto outputs = ById(ReadPoints("OSTN15_TestOutput_ETRStoOSGB.txt"));
    Spread ostn15_road, helmert_road;
    for (const PointRow& in : ReadPoints("OSTN15_TestInput_ETRStoOSGB.txt")) {
        SCOPED_TRACE(in.id);
        // Stops the test here, since outputs.at below would throw for an ID the output file lacks.
        ASSERT_EQ(outputs.count(in.id), 1u);
        const auto lat_lon = Pair(in, 0);
        ASSERT_TRUE(lat_lon);
        const geodesy::LatLong etrs89{lat_lon->first, lat_lon->second};
        const ostn15::Shifted osgb36 = transformer_.ToOsgb36(etrs89);
        const auto published = Pair(outputs.at(in.id), 0);
        // A row without both figures is a point OS gives no result for: the engine must refuse it
        // too, and it stays out of both spreads.
        if (!published) {
            EXPECT_EQ(osgb36.status, Status::kOutsideGrid);
            continue;
        }
        // Must hold before the distance is taken, as a refused position holds NaN, which would
        // spoil the mean.
        ASSERT_EQ(osgb36.status, Status::kConverted);
        const double metres =
            GridMetres(geodesy::Projected(osgb36.position), published->first, published->second);
        EXPECT_LE(metres, kPositionTolerance);
        ostn15_road.Add(in.id, metres);
        // The Helmert road starts from the same ETRS89 point and is only logged; no tolerance is
        // applied to it.
        helmert_road.Add(
            in.id, GridMetres(geodesy::ForwardRoad(etrs89), published->first, published->second));
    }
    ostn15_road.Print("ETRS89 to E/N, OSTN15 road:");
    helmert_road.Print("ETRS89 to E/N, Helmert road:");
}

TEST_F(PublishedPoints, NationalGridToEtrsWithinEightMillimetres) {
    const auto outputs = ById(ReadPoints("OSTN15_TestOutput_OSGBtoETRS.txt"));
    Spread ostn15_road, helmert_road;
    for (const PointRow& in : ReadPoints("OSTN15_TestInput_OSGBtoETRS.txt")) {
        SCOPED_TRACE(in.id);
        ASSERT_EQ(outputs.count(in.id), 1u);
        const auto en = Pair(in, 0);
        ASSERT_TRUE(en);
        const geodesy::Grid grid{en->first, en->second};
        // The reverse order of the test above: the grid shift takes latitude and longitude, so
        // easting and northing are unprojected to OSGB36 before it.
        const ostn15::Shifted etrs89 = transformer_.ToEtrs89(geodesy::Unprojected(grid));
        const auto published = Pair(outputs.at(in.id), 0);
        if (!published) {
            EXPECT_EQ(etrs89.status, Status::kOutsideGrid);
            continue;
        }
        ASSERT_EQ(etrs89.status, Status::kConverted);
        const geodesy::LatLong expected{published->first, published->second};
        // Both positions are in degrees here, so the difference is turned into metres on the
        // ground before it meets the tolerance.
        const double metres = GroundMetres(expected, etrs89.position);
        EXPECT_LE(metres, kPositionTolerance);
        ostn15_road.Add(in.id, metres);
        helmert_road.Add(in.id, GroundMetres(expected, geodesy::ReverseRoad(grid)));
    }
    ostn15_road.Print("E/N to ETRS89, OSTN15 road:");
    helmert_road.Print("E/N to ETRS89, Helmert road:");
}

TEST_F(PublishedPoints, HeightsWithinTwoMillimetresBothWays) {
    const auto outputs = ById(ReadPoints("OSTN15_OSGM15_TestOutput_ETRStoOSGB.txt"));
    Spread to_odn, to_ellipsoidal;
    for (const PointRow& in : ReadPoints("OSTN15_OSGM15_TestInput_ETRStoOSGB.txt")) {
        SCOPED_TRACE(in.id);
        ASSERT_EQ(outputs.count(in.id), 1u);
        const auto lat_lon = Pair(in, 0);
        // The size is tested before figures[2] is touched; the third figure is the height, after
        // the two of the position.
        ASSERT_TRUE(lat_lon && in.figures.size() >= 3 && in.figures[2]);
        const geodesy::LatLong etrs89{lat_lon->first, lat_lon->second};
        const double ellipsoidal = *in.figures[2];
        const PointRow& out = outputs.at(in.id);
        const ostn15::Height odn = transformer_.ToOdn(etrs89, ellipsoidal);
        // A row that ends early and one whose third field is no number both mean no published
        // height, and the engine must then report the point outside the geoid.
        if (out.figures.size() < 3 || !out.figures[2]) {
            EXPECT_EQ(odn.status, Status::kOutsideGeoid);
            continue;
        }
        const double published_odn = *out.figures[2];
        ASSERT_EQ(odn.status, Status::kConverted);
        EXPECT_NEAR(odn.metres, published_odn, kHeightTolerance);
        to_odn.Add(in.id, std::fabs(odn.metres - published_odn));
        // Starts from the published ODN height, not from odn.metres: a geoid error of 5 mm would
        // cancel in a round trip, but shows here. The position stays the ETRS89 one in both
        // directions.
        const ostn15::Height back = transformer_.ToEllipsoidal(etrs89, published_odn);
        ASSERT_EQ(back.status, Status::kConverted);
        EXPECT_NEAR(back.metres, ellipsoidal, kHeightTolerance);
        to_ellipsoidal.Add(in.id, std::fabs(back.metres - ellipsoidal));
    }
    to_odn.Print("ellipsoidal to ODN height, OSGM15:");
    to_ellipsoidal.Print("ODN to ellipsoidal height, OSGM15:");
}

}  // namespace
