#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "geodesy/latlong_polynomial.h"
#include "geodesy/roads.h"

// Positions drawn uniformly in a box of latitude and longitude, the same on
// every run (a fixed seed), for the agreements with PROJ.
namespace geodesy::test_support {

inline std::vector<LatLong> RandomPositions(const LatLongBox& box, int count,
                                            unsigned seed = 20260101) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> lat(box.south, box.north);
    std::uniform_real_distribution<double> lon(box.west, box.east);
    std::vector<LatLong> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double phi = lat(rng);
        out.push_back({phi, lon(rng)});
    }
    return out;
}

// Ireland with a margin: the extent of the tests of its grids.
inline constexpr LatLongBox kIreland = {51.2, 55.6, -11.0, -5.0};

// The distance between two nearby positions in metres on the ground, near
// enough for tolerances (a sphere of 6371 km).
inline double GroundMetres(const LatLong& a, const LatLong& b) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    constexpr double kMetresPerDegree = 6371000 * kRadiansPerDegree;
    const double north = (a.lat - b.lat) * kMetresPerDegree;
    const double east = (a.lon - b.lon) * kMetresPerDegree * std::cos(a.lat * kRadiansPerDegree);
    return std::hypot(north, east);
}

}  // namespace geodesy::test_support
