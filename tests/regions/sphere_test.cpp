// Distances on the sphere: the two ways to the nearest point of an arc, and
// the sphere's radius against the geodesics of the GRS80 ellipsoid.
#include <geodesic.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "regions/irish_waters.h"
#include "regions/sphere.h"

namespace {

using regions::AngleOfChordSquared;
using regions::ChordSquaredToArc;
using regions::UnitVectorOf;

constexpr double kDegree = std::numbers::pi / 180;
// Radians: under a micrometre on the ground, above the rounding of the
// references' arc cosines of numbers near 1.
constexpr double kTolerance = 1e-13;

double AngleToArc(double lat_a, double lon_a, double lat_b, double lon_b, double lat, double lon) {
    const regions::Arc arc =
        regions::ArcBetween(UnitVectorOf(lat_a, lon_a), UnitVectorOf(lat_b, lon_b));
    return AngleOfChordSquared(ChordSquaredToArc(arc, UnitVectorOf(lat, lon)));
}

TEST(ChordSquaredToArc, ToTheFootWithinTheArcElseToTheNearerEnd) {
    // An arc of the equator from 0° to 1° E: a meridian meets it at right angles.
    EXPECT_NEAR(AngleToArc(0, 0, 0, 1, 0.5, 0.5), 0.5 * kDegree, kTolerance);
    EXPECT_NEAR(AngleToArc(0, 0, 0, 1, -0.25, 0.9), 0.25 * kDegree, kTolerance);
    EXPECT_NEAR(AngleToArc(0, 0, 0, 1, 0, 0.3), 0, kTolerance);
    // Beyond either end, the end is nearest, whichever way the arc runs.
    EXPECT_NEAR(AngleToArc(0, 0, 0, 1, 0, 2), 1 * kDegree, kTolerance);
    EXPECT_NEAR(AngleToArc(0, 1, 0, 0, 0, -0.5), 0.5 * kDegree, kTolerance);
    const double corner = std::acos(std::cos(kDegree) * std::cos(kDegree));
    EXPECT_NEAR(AngleToArc(0, 0, 0, 1, 1, -1), corner, kTolerance);
    EXPECT_NEAR(AngleToArc(0, 1, 0, 0, -1, 2), corner, kTolerance);
    // A meridian at 54° N: a point on the parallel 0.1° east of it lies off
    // the meridian by its great-circle distance, sin⁻¹(cos φ sin Δλ).
    EXPECT_NEAR(AngleToArc(53.9, -8, 54.1, -8, 54, -7.9),
                std::asin(std::cos(54 * kDegree) * std::sin(0.1 * kDegree)), kTolerance);
}

TEST(ChordSquaredOfAngle, AndBack) {
    for (const double angle : {0.0, 1e-9, 50000 / regions::kSphereRadius, 0.5}) {
        EXPECT_NEAR(AngleOfChordSquared(regions::ChordSquaredOfAngle(angle)), angle,
                    1e-15 + angle * 1e-14);
    }
}

// Over the island and its waters, 50 km on the sphere lies within 85 m of
// 50 km along the geodesic of the GRS80 ellipsoid, at any azimuth.
TEST(SphereRadius, FiftyKilometresWithin85MetresOfTheGeodesic) {
    geod_geodesic grs80;
    geod_init(&grs80, 6378137.0, 1 / 298.257222101);
    std::mt19937_64 random(54);
    std::uniform_real_distribution<double> lat(51.0, 56.0), lon(-11.0, -5.0), azimuth(0, 360);
    double worst = 0;
    for (int k = 0; k < 2000; ++k) {
        const double lat1 = lat(random), lon1 = lon(random);
        double lat2 = 0, lon2 = 0;
        geod_direct(&grs80, lat1, lon1, azimuth(random), 50000, &lat2, &lon2, nullptr);
        const double on_sphere =
            regions::kSphereRadius * AngleOfChordSquared(regions::ChordSquaredBetween(
                                         UnitVectorOf(lat1, lon1), UnitVectorOf(lat2, lon2)));
        worst = std::max(worst, std::abs(on_sphere - 50000));
    }
    EXPECT_LT(worst, 85.0);
    EXPECT_GT(worst, 40.0);  // the ellipsoid's curvatures differ: no sphere does better
}

}  // namespace
