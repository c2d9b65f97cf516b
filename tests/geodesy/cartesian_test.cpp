#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geodesy/arithmetic_error.h"
#include "geodesy/cartesian.h"
#include "geodesy/constants.h"
#include "national_grid.h"
#include "test_only_steps.h"

namespace geodesy {
namespace {

using test_support::XYZ_to_H;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GeodeticToCartesian, EquatorAtGreenwichIsExactlyTheSemiMajorAxis) {
    const auto [a, b] = WGS84;
    EXPECT_EQ(Lat_Long_H_to_X(0, 0, 0, a, b), 6378137.0);
    EXPECT_EQ(Lat_Long_H_to_Y(0, 0, 0, a, b), 0.0);
    EXPECT_EQ(Lat_H_to_Z(0, 0, a, b), 0.0);
    EXPECT_EQ(Lat_Long_H_to_X(0, 0, 100, a, b), 6378237.0);
}

// 90 degrees converted with the 15-digit pi stays short of a quarter turn.
TEST(GeodeticToCartesian, PoleGivesTheSemiMinorAxisAndATinyDistanceFromTheAxis) {
    for (const Ellipsoid& e : {WGS84, OSGB36}) {
        EXPECT_EQ(Lat_H_to_Z(90, 0, e.a, e.b), e.b);
        const double X = Lat_Long_H_to_X(90, 0, 0, e.a, e.b);
        EXPECT_GT(X, 0.0);
        EXPECT_LT(X, 1e-6);
        EXPECT_GT(Lat_Long_H_to_Y(90, 45, 0, e.a, e.b), 0.0);
    }
    EXPECT_EQ(Lat_H_to_Z(90, 0, WGS84.a, WGS84.b), 6356752.314);
    EXPECT_EQ(Lat_H_to_Z(-90, 0, WGS84.a, WGS84.b), -6356752.314);
}

// Points built on either ellipsoid, at height 0 and off it, come back.
TEST(CartesianToGeodetic, RecoversLatitudeLongitudeAndHeight) {
    for (const Ellipsoid& e : {WGS84, OSGB36}) {
        for (double lat : {-89.9, -45.0, 0.0, 10.5, 49.0, 52.6575703, 60.9, 89.9}) {
            for (double lon : {-170.0, -91.0, -8.0, -2.0, 0.0, 1.7179215, 100.0, 179.5}) {
                for (double H : {0.0, -50.0, 123.4, 10000.0}) {
                    const double X = Lat_Long_H_to_X(lat, lon, H, e.a, e.b);
                    const double Y = Lat_Long_H_to_Y(lat, lon, H, e.a, e.b);
                    const double Z = Lat_H_to_Z(lat, H, e.a, e.b);
                    EXPECT_NEAR(XYZ_to_Lat(X, Y, Z, e.a, e.b), lat, 1e-9)
                        << lat << " " << lon << " " << H;
                    EXPECT_NEAR(XYZ_to_Long(X, Y), lon, 1e-9) << lat << " " << lon;
                    EXPECT_NEAR(XYZ_to_H(X, Y, Z, e.a, e.b), H, 1e-3) << lat << " " << H;
                }
            }
        }
    }
}

// At height 0 the start value is already the geodetic latitude, so the
// result agrees to far better than the iteration's tolerance.
TEST(CartesianToGeodetic, PointOnTheEllipsoidNeedsNoCorrection) {
    const auto [a, b] = OSGB36;
    for (double lat : {0.0, 30.0, 49.5, 55.25, 61.0, 80.0}) {
        const double X = Lat_Long_H_to_X(lat, -3, 0, a, b);
        const double Y = Lat_Long_H_to_Y(lat, -3, 0, a, b);
        const double Z = Lat_H_to_Z(lat, 0, a, b);
        EXPECT_NEAR(XYZ_to_Lat(X, Y, Z, a, b), lat, 1e-12) << lat;
    }
}

// With Z = 0 and a latitude of a few nanoradians, sine and arctangent are the
// identity and nu is a, so each new latitude is exactly e2·PHI1·a/RootXYSqr:
// with a = 1, e2 = 0.5 and RootXYSqr = 1 it is half the previous one. From
// 2e-9 the first step moves by exactly the tolerance, which stops the loop;
// one unit in the last place more makes it take a second step.
TEST(IterateXYZToLat, AStepOfExactlyTheToleranceStops) {
    EXPECT_EQ(Iterate_XYZ_to_Lat(1, 0.5, 2e-9, 0, 1), 1e-9);
    const double above = std::nextafter(2e-9, 1.0);
    EXPECT_EQ(Iterate_XYZ_to_Lat(1, 0.5, above, 0, 1), above / 4);
}

// With e2 = 0 every new latitude is atan(Z / RootXYSqr). A start value
// within the tolerance of it is still replaced by it.
TEST(IterateXYZToLat, AlwaysComputesANewLatitude) {
    const double start = std::atan(1.0) + 5e-10;
    EXPECT_EQ(Iterate_XYZ_to_Lat(1, 0, start, 1, 1), std::atan(1.0));
    EXPECT_EQ(Iterate_XYZ_to_Lat(1, 0, 0.3, 1, 1), std::atan(1.0));
}

// On a prolate body with b = 100·a the latitude of a point off the surface
// does not settle: from the second pass on it swings between about +1.564
// and -1.551 radians for ever.
TEST(IterateXYZToLat, ALatitudeThatCannotSettleIsArithmeticError) {
    const double e2 = 1 - 100.0 * 100.0;
    EXPECT_THROW(Iterate_XYZ_to_Lat(1, e2, 0.005, 50, 1), ArithmeticError);
    EXPECT_THROW(XYZ_to_Lat(1, 0, 50, 1, 100), ArithmeticError);
    // The same body settles for a point on its surface.
    EXPECT_NEAR(XYZ_to_Lat(Lat_Long_H_to_X(30, 0, 0, 1, 100), 0, Lat_H_to_Z(30, 0, 1, 100), 1, 100),
                30, 1e-9);
}

struct LongCase {
    double X, Y, lon;
};

class XYZToLongQuadrants : public testing::TestWithParam<LongCase> {};

TEST_P(XYZToLongQuadrants, GivesTheLongitudeOfTheHalfPlane) {
    const auto [X, Y, lon] = GetParam();
    EXPECT_NEAR(XYZ_to_Long(X, Y), lon, 1e-12) << X << ", " << Y;
}

INSTANTIATE_TEST_SUITE_P(AllQuadrants, XYZToLongQuadrants,
                         testing::Values(LongCase{1, 0, 0}, LongCase{1, 1, 45},
                                         LongCase{1, -1, -45}, LongCase{-1, 1, 135},
                                         LongCase{-1, -1, -135}, LongCase{-1, 0, 180},
                                         LongCase{0, 1, 90}, LongCase{0, -1, -90},
                                         LongCase{0, 6e6, 90}, LongCase{-1e-300, 1, 90},
                                         LongCase{-1, -1e-300, -180}));

TEST(XYZToLong, EastOfTheAxisIsThePlainArctangent) {
    for (double Y : {0.5, -0.25, 3.0, 1e6}) {
        EXPECT_EQ(XYZ_to_Long(1, Y), std::atan(Y) * (180 / PiApprox)) << Y;
    }
    EXPECT_EQ(XYZ_to_Long(1, 0), 0.0);
}

TEST(XYZToLong, UndefinedLongitudeIsArithmeticError) {
    EXPECT_THROW(XYZ_to_Long(0, 0), ArithmeticError);
    EXPECT_THROW(XYZ_to_Long(-0.0, 0), ArithmeticError);
    EXPECT_THROW(XYZ_to_Long(kNaN, 1), ArithmeticError);
    EXPECT_THROW(XYZ_to_Long(1, kNaN), ArithmeticError);
    EXPECT_THROW(XYZ_to_Long(0, kNaN), ArithmeticError);
}

TEST(CartesianToGeodetic, PolarAxisIsArithmeticError) {
    const auto [a, b] = WGS84;
    EXPECT_THROW(XYZ_to_Lat(0, 0, 6356752.314, a, b), ArithmeticError);
    EXPECT_THROW(Iterate_XYZ_to_Lat(a, 0.006, 1.0, 6356752.314, 0), ArithmeticError);
}

TEST(GeodeticCartesian, NonFiniteResultsAreArithmeticError) {
    const auto [a, b] = WGS84;
    EXPECT_THROW(Lat_Long_H_to_X(kNaN, 0, 0, a, b), ArithmeticError);
    EXPECT_THROW(Lat_Long_H_to_Y(0, kNaN, 0, a, b), ArithmeticError);
    EXPECT_THROW(Lat_H_to_Z(45, kNaN, a, b), ArithmeticError);
    EXPECT_THROW(Lat_Long_H_to_X(0, 0, std::numeric_limits<double>::infinity(), a, b),
                 ArithmeticError);
    // A zero semi-major axis divides by zero in the eccentricity.
    EXPECT_THROW(Lat_Long_H_to_X(0, 0, 0, 0, 0), ArithmeticError);
    EXPECT_THROW(XYZ_to_Lat(1, 1, kNaN, a, b), ArithmeticError);
}

}  // namespace
}  // namespace geodesy
