#pragma once

#include "geodesy/cartesian.h"
#include "geodesy/constants.h"
#include "geodesy/helmert.h"
#include "geodesy/tm_forward.h"
#include "geodesy/tm_inverse.h"

// Both conversion roads with full-precision numbers handed from step to step
// (the window rounds the OSGB36 position to its shown text on the forward
// road; these do not), with the constants the window passes.
namespace geodesy::testing {

struct LatLong {
    double lat;
    double lon;
};

struct Grid {
    double east;
    double north;
};

struct Cartesian {
    double X, Y, Z;
};

inline Cartesian Shifted(const Cartesian& p, const HelmertSet& h) {
    return {Helmert_X(p.X, p.Y, p.Z, h.DX, h.Y_Rot, h.Z_Rot, h.s),
            Helmert_Y(p.X, p.Y, p.Z, h.DY, h.X_Rot, h.Z_Rot, h.s),
            Helmert_Z(p.X, p.Y, p.Z, h.DZ, h.X_Rot, h.Y_Rot, h.s)};
}

inline Cartesian ToCartesian(const LatLong& p, const Ellipsoid& e) {
    return {Lat_Long_H_to_X(p.lat, p.lon, 0, e.a, e.b), Lat_Long_H_to_Y(p.lat, p.lon, 0, e.a, e.b),
            Lat_H_to_Z(p.lat, 0, e.a, e.b)};
}

inline LatLong ToLatLong(const Cartesian& p, const Ellipsoid& e) {
    return {XYZ_to_Lat(p.X, p.Y, p.Z, e.a, e.b), XYZ_to_Long(p.X, p.Y)};
}

// WGS84 latitude and longitude to OSGB36.
inline LatLong WGS84ToOSGB36(const LatLong& wgs84) {
    return ToLatLong(Shifted(ToCartesian(wgs84, WGS84), WGS84_to_OSGB36), OSGB36);
}

// OSGB36 latitude and longitude to WGS84.
inline LatLong OSGB36ToWGS84(const LatLong& osgb36) {
    return ToLatLong(Shifted(ToCartesian(osgb36, OSGB36), OSGB36_to_WGS84), WGS84);
}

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

// The forward road: WGS84 position to National Grid easting and northing.
inline Grid ForwardRoad(const LatLong& wgs84) {
    return Projected(WGS84ToOSGB36(wgs84));
}

// The reverse road: easting and northing to the WGS84 position.
inline LatLong ReverseRoad(const Grid& grid) {
    return OSGB36ToWGS84(Unprojected(grid));
}

}  // namespace geodesy::testing
