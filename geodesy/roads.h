#pragma once

#include "geodesy/cartesian.h"
#include "geodesy/constants.h"
#include "geodesy/helmert.h"
#include "geodesy/tm_forward.h"
#include "geodesy/tm_inverse.h"

// The steps of both conversion roads, each calling the geodesy functions in
// their fixed order (X, Y, Z; latitude, longitude; easting, northing) with
// the same inputs, and the two roads built from them with full precision
// handed from step to step. Ellipsoidal height is 0 throughout.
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

inline Cartesian ToCartesian(const LatLong& p, const Ellipsoid& e) {
    return {Lat_Long_H_to_X(p.lat, p.lon, 0, e.a, e.b), Lat_Long_H_to_Y(p.lat, p.lon, 0, e.a, e.b),
            Lat_H_to_Z(p.lat, 0, e.a, e.b)};
}

// Every component from the unshifted point.
inline Cartesian Shifted(const Cartesian& p, const HelmertSet& h) {
    return {Helmert_X(p.X, p.Y, p.Z, h.DX, h.Y_Rot, h.Z_Rot, h.s),
            Helmert_Y(p.X, p.Y, p.Z, h.DY, h.X_Rot, h.Z_Rot, h.s),
            Helmert_Z(p.X, p.Y, p.Z, h.DZ, h.X_Rot, h.Y_Rot, h.s)};
}

inline LatLong ToLatLong(const Cartesian& p, const Ellipsoid& e) {
    return {XYZ_to_Lat(p.X, p.Y, p.Z, e.a, e.b), XYZ_to_Long(p.X, p.Y)};
}

// A position moved from one datum to the other through the Helmert shift.
inline LatLong ShiftedDatum(const LatLong& p, const Ellipsoid& from, const HelmertSet& h,
                            const Ellipsoid& to) {
    return ToLatLong(Shifted(ToCartesian(p, from), h), to);
}

inline LatLong WGS84ToOSGB36(const LatLong& wgs84) {
    return ShiftedDatum(wgs84, WGS84, WGS84_to_OSGB36, OSGB36);
}

inline LatLong OSGB36ToWGS84(const LatLong& osgb36) {
    return ShiftedDatum(osgb36, OSGB36, OSGB36_to_WGS84, WGS84);
}

// The OSGB36 position on the National Grid, and back.
inline Grid Projected(const LatLong& osgb36) {
    const GridConstants& g = NationalGrid;
    return {
        Lat_Long_to_East(osgb36.lat, osgb36.lon, OSGB36.a, OSGB36.b, g.e0, g.f0, g.PHI0, g.LAM0),
        Lat_Long_to_North(osgb36.lat, osgb36.lon, OSGB36.a, OSGB36.b, g.e0, g.n0, g.f0, g.PHI0,
                          g.LAM0)};
}

inline LatLong Unprojected(const Grid& grid) {
    const GridConstants& g = NationalGrid;
    return {
        E_N_to_Lat(grid.east, grid.north, OSGB36.a, OSGB36.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0),
        E_N_to_Long(grid.east, grid.north, OSGB36.a, OSGB36.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0)};
}

// WGS84 position to easting and northing, without rounding to shown text.
inline Grid ForwardRoad(const LatLong& wgs84) {
    return Projected(WGS84ToOSGB36(wgs84));
}

// Easting and northing to the WGS84 position.
inline LatLong ReverseRoad(const Grid& grid) {
    return OSGB36ToWGS84(Unprojected(grid));
}

}  // namespace geodesy
