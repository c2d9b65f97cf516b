#pragma once

// The facts of the rule that tells a position in Ireland from one in Great
// Britain or beyond: where the land outline ends, how far Irish waters
// reach, and the sphere their distances are measured on.
namespace regions {

// A box of latitude and longitude, in degrees, edges included.
struct Box {
    double south;
    double north;
    double west;
    double east;

    // False for a coordinate that is not finite.
    constexpr bool Contains(double lat, double lon) const {
        return lat >= south && lat <= north && lon >= west && lon <= east;
    }
};

// The land outline is clipped to 11° W – 3° E, 49° N – 61.5° N
// (data/map/README.md): beyond it there is no coast to measure from, so
// nothing there is Irish.
inline constexpr Box kOutlineBox{49.0, 61.5, -11.0, 3.0};

// A position at sea is Irish when the nearest coast is Ireland's and no
// farther than this, in metres.
inline constexpr double kIrishWatersReach = 50000.0;

// Distances are great-circle distances on a sphere of this radius, in
// metres: the Gaussian mean radius sqrt(M N) of the GRS80 ellipsoid at
// 53.5° N, the middle of the island. Over the island and its waters (51° to
// 56° N) a distance of 50 km on it lies within 85 m of the geodesic on the
// ellipsoid, whatever the azimuth: closer than the outline follows the coast.
inline constexpr double kSphereRadius = 6384369.9;

}  // namespace regions
