#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "geodesy/roads.h"
#include "national_grid.h"
#include "proj_reference.h"

// An independent check of signs, units and conventions: our full-precision
// roads against PROJ pipelines written from the published figures of the
// same ellipsoids, Helmert sets (position-vector rotations) and National Grid
// constants. PROJ's Helmert step is exact (+exact: full rotation matrix,
// scale multiplying the rotated vector) where ours is linearised without the
// scale-rotation cross term, about 0.3 mm over Great Britain. PROJ's tmerc
// is the Poder/Engsager algorithm, exact to far below a millimetre here; ours
// is the classic series, whose truncation grows to millimetres six degrees
// from the central meridian.
namespace geodesy::test_support {
namespace {

using proj_reference::Angles;
using proj_reference::Pipeline;
using proj_reference::Shift;
using proj_reference::Toward;

// Two coordinates through a pipeline; a point that PROJ fails on fails the test.
std::pair<double, double> Through(const Pipeline& p, double u, double v) {
    const auto out = p(u, v);
    if (!std::isfinite(out.first) || !std::isfinite(out.second)) {
        throw std::runtime_error("PROJ fails on a point");
    }
    return out;
}

// Degrees in and out.
const Pipeline& DatumForward() {
    static const Pipeline p(proj_reference::DatumShiftPipeline(
        Toward::kOsgb36, Shift::kHelmertExact, Angles::kDegrees));
    return p;
}
const Pipeline& DatumReverse() {
    static const Pipeline p(
        proj_reference::DatumShiftPipeline(Toward::kWgs84, Shift::kHelmertExact, Angles::kDegrees));
    return p;
}
// OSGB36 longitude and latitude in degrees to easting and northing.
const Pipeline& Projection() {
    static const Pipeline p(proj_reference::ProjectionPipeline(Angles::kDegrees));
    return p;
}
// WGS84 longitude and latitude in degrees to easting and northing.
const Pipeline& RoadForward() {
    static const Pipeline p(
        proj_reference::ForwardRoadPipeline(Shift::kHelmertExact, Angles::kDegrees));
    return p;
}
// Easting and northing to WGS84 longitude and latitude in degrees.
const Pipeline& RoadReverse() {
    static const Pipeline p(
        proj_reference::ReverseRoadPipeline(Shift::kHelmertExact, Angles::kDegrees));
    return p;
}

// Latitudes 49.9 to 60.9 and longitudes -8 to 2, every 0.25 degree.
std::vector<LatLong> GreatBritain() {
    std::vector<LatLong> points;
    for (int i = 0; i <= 44; ++i) {
        for (int j = 0; j <= 40; ++j) {
            points.push_back({49.9 + 0.25 * i, -8 + 0.25 * j});
        }
    }
    return points;
}

// Largest difference within 4 degrees of the central meridian (longitude -6
// to 2) and on the western edge beyond it (-8 to -6.25).
struct RegionMaxima {
    double central = 0;
    double west = 0;
};

RegionMaxima Measure(const std::function<double(const LatLong&)>& difference, const char* what) {
    RegionMaxima m;
    for (const LatLong& p : GreatBritain()) {
        double& region = std::fabs(p.lon + 2) <= 4 ? m.central : m.west;
        region = std::max(region, difference(p));
    }
    std::cout << what << ": central " << m.central << ", west " << m.west << '\n';
    return m;
}

double AngleDifference(const LatLong& ours, std::pair<double, double> proj_lon_lat) {
    return std::max(std::fabs(ours.lat - proj_lon_lat.second),
                    std::fabs(ours.lon - proj_lon_lat.first));
}

double GridDifference(const Grid& ours, std::pair<double, double> proj_east_north) {
    return std::hypot(ours.east - proj_east_north.first, ours.north - proj_east_north.second);
}

// 1e-9 degrees is about 0.1 mm on the ground.

TEST(AgreementWithProj, DatumShiftBothWays) {
    // Measured: forward 3.92e-9 / 3.98e-9 degrees, reverse 3.92e-9 / 3.98e-9
    // degrees (central / west), the scale-rotation cross term.
    const RegionMaxima forward = Measure(
        [](const LatLong& p) {
            return AngleDifference(WGS84ToOSGB36(p), Through(DatumForward(), p.lon, p.lat));
        },
        "datum shift WGS84 to OSGB36, degrees");
    EXPECT_LT(forward.central, 4.5e-9);
    EXPECT_LT(forward.west, 4.5e-9);
    const RegionMaxima reverse = Measure(
        [](const LatLong& p) {
            return AngleDifference(OSGB36ToWGS84(p), Through(DatumReverse(), p.lon, p.lat));
        },
        "datum shift OSGB36 to WGS84, degrees");
    EXPECT_LT(reverse.central, 4.5e-9);
    EXPECT_LT(reverse.west, 4.5e-9);
}

TEST(AgreementWithProj, ProjectionBothWays) {
    // Measured: forward 0.131 mm / 2.22 mm; inverse of PROJ's grid position
    // 6.67e-9 / 5.42e-8 degrees (central / west): the truncation of the series.
    const RegionMaxima forward = Measure(
        [](const LatLong& p) {
            return GridDifference(Projected(p), Through(Projection(), p.lon, p.lat));
        },
        "projection, metres");
    EXPECT_LT(forward.central, 0.15e-3);
    EXPECT_LT(forward.west, 2.4e-3);
    const RegionMaxima inverse = Measure(
        [](const LatLong& p) {
            const auto [east, north] = Through(Projection(), p.lon, p.lat);
            const LatLong back = Unprojected({east, north});
            return std::max(std::fabs(back.lat - p.lat), std::fabs(back.lon - p.lon));
        },
        "inverse projection, degrees");
    EXPECT_LT(inverse.central, 7.5e-9);
    EXPECT_LT(inverse.west, 6e-8);
}

TEST(AgreementWithProj, ForwardRoad) {
    // Measured: 0.435 mm within 4 degrees of the central meridian, 1.91 mm on
    // the western edge (at 49.9 N, 8 W).
    const RegionMaxima m = Measure(
        [](const LatLong& p) {
            return GridDifference(ForwardRoad(p), Through(RoadForward(), p.lon, p.lat));
        },
        "forward road, metres");
    EXPECT_LT(m.central, 0.5e-3);
    EXPECT_LT(m.west, 2.1e-3);
}

TEST(AgreementWithProj, ReverseRoad) {
    // From PROJ's grid position of each point. Measured: 1.058e-8 degrees
    // within 4 degrees of the central meridian, 5.82e-8 on the western edge.
    const RegionMaxima m = Measure(
        [](const LatLong& p) {
            const auto [east, north] = Through(RoadForward(), p.lon, p.lat);
            return AngleDifference(ReverseRoad({east, north}), Through(RoadReverse(), east, north));
        },
        "reverse road, degrees");
    EXPECT_LT(m.central, 1.2e-8);
    EXPECT_LT(m.west, 6.5e-8);
}

// Forward then back: the negated Helmert set is not the exact inverse and the
// two series are not exact inverses of each other. Measured 3.3 mm at most
// inside the grid.
TEST(RoundTrip, ForwardThenBackStaysWithinACentimetreInsideTheGrid) {
    double worst = 0;
    int inside = 0;
    for (const LatLong& p : GreatBritain()) {
        const Grid g = ForwardRoad(p);
        if (g.east < 0 || g.east > 700000 || g.north < 0 || g.north > 1300000) {
            continue;
        }
        ++inside;
        const LatLong back = ReverseRoad(g);
        const double metres_per_degree = 6371000 * (PiApprox / 180);
        const double north_m = (back.lat - p.lat) * metres_per_degree;
        const double east_m =
            (back.lon - p.lon) * metres_per_degree * std::cos(p.lat * PiApprox / 180);
        worst = std::max(worst, std::hypot(north_m, east_m));
    }
    std::cout << "round trip inside the grid, metres: " << worst << '\n';
    EXPECT_GT(inside, 1500);
    EXPECT_LT(worst, 0.01);
}

}  // namespace
}  // namespace geodesy::test_support
