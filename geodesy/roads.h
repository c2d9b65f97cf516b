#pragma once

#include "geodesy/cartesian.h"
#include "geodesy/constants.h"
#include "geodesy/helmert.h"
#include "geodesy/tm_forward.h"
#include "geodesy/tm_inverse.h"

// The two roads and their steps. Each step gives, bit for bit and
// fault for fault, what the single geodesy functions give when called in
// their fixed order (X, Y, Z; latitude, longitude; easting, northing) with
// the same inputs, but works out what those functions share only once: the
// sine, cosine and radii of one latitude, the footpoint latitude of the
// inverse projection, the constants of the ellipsoid and of the grid.
// Full precision is handed from step to step; ellipsoidal height is 0
// throughout. Every step raises ArithmeticError where one of the single
// functions would.
namespace geodesy {

struct LatLong {
    double lat;  // decimal degrees, north positive
    double lon;  // decimal degrees, east positive
};

struct Grid {
    double east;   // metres
    double north;  // metres
};

struct Cartesian {
    double X, Y, Z;  // metres
};

// Lat_Long_H_to_X, Lat_Long_H_to_Y and Lat_H_to_Z at height 0.
Cartesian ToCartesian(const LatLong& p, const Ellipsoid& e);

// Helmert_X, Helmert_Y and Helmert_Z, every component from the unshifted
// point.
Cartesian Shifted(const Cartesian& p, const HelmertSet& h);

// XYZ_to_Lat and XYZ_to_Long.
LatLong ToLatLong(const Cartesian& p, const Ellipsoid& e);

// A position moved from one datum to the other through the Helmert shift.
LatLong ShiftedDatum(const LatLong& p, const Ellipsoid& from, const HelmertSet& h,
                     const Ellipsoid& to);

LatLong WGS84ToOSGB36(const LatLong& wgs84);
LatLong OSGB36ToWGS84(const LatLong& osgb36);

// The OSGB36 position on the National Grid (Lat_Long_to_East and
// Lat_Long_to_North), and back (E_N_to_Lat and E_N_to_Long).
Grid Projected(const LatLong& osgb36);
LatLong Unprojected(const Grid& grid);

// WGS84 position to easting and northing, without rounding to shown text.
inline Grid ForwardRoad(const LatLong& wgs84) {
    return Projected(WGS84ToOSGB36(wgs84));
}

// Easting and northing to the WGS84 position.
inline LatLong ReverseRoad(const Grid& grid) {
    return OSGB36ToWGS84(Unprojected(grid));
}

}  // namespace geodesy
