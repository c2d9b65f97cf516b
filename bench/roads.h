#pragma once

#include "geodesy/cartesian.h"
#include "geodesy/constants.h"
#include "geodesy/helmert.h"
#include "geodesy/tm_forward.h"
#include "geodesy/tm_inverse.h"

// The two conversion roads without any text: the geodesy functions called in
// the window's order with the window's constants, full precision from step
// to step.
namespace bench {

struct GridPoint {
    double east;
    double north;
};

struct GeoPoint {
    double lat;  // degrees
    double lon;
};

// WGS84 latitude and longitude to National Grid easting and northing.
inline GridPoint ForwardRoad(double lat, double lon) {
    using namespace geodesy;
    const double X = Lat_Long_H_to_X(lat, lon, 0, WGS84.a, WGS84.b);
    const double Y = Lat_Long_H_to_Y(lat, lon, 0, WGS84.a, WGS84.b);
    const double Z = Lat_H_to_Z(lat, 0, WGS84.a, WGS84.b);
    const HelmertSet& h = WGS84_to_OSGB36;
    const double X2 = Helmert_X(X, Y, Z, h.DX, h.Y_Rot, h.Z_Rot, h.s);
    const double Y2 = Helmert_Y(X, Y, Z, h.DY, h.X_Rot, h.Z_Rot, h.s);
    const double Z2 = Helmert_Z(X, Y, Z, h.DZ, h.X_Rot, h.Y_Rot, h.s);
    const double phi = XYZ_to_Lat(X2, Y2, Z2, OSGB36.a, OSGB36.b);
    const double lam = XYZ_to_Long(X2, Y2);
    const GridConstants& g = NationalGrid;
    return {Lat_Long_to_East(phi, lam, OSGB36.a, OSGB36.b, g.e0, g.f0, g.PHI0, g.LAM0),
            Lat_Long_to_North(phi, lam, OSGB36.a, OSGB36.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0)};
}

// Easting and northing to the WGS84 latitude and longitude.
inline GeoPoint ReverseRoad(double east, double north) {
    using namespace geodesy;
    const GridConstants& g = NationalGrid;
    const double phi =
        E_N_to_Lat(east, north, OSGB36.a, OSGB36.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0);
    const double lam =
        E_N_to_Long(east, north, OSGB36.a, OSGB36.b, g.e0, g.n0, g.f0, g.PHI0, g.LAM0);
    const double X = Lat_Long_H_to_X(phi, lam, 0, OSGB36.a, OSGB36.b);
    const double Y = Lat_Long_H_to_Y(phi, lam, 0, OSGB36.a, OSGB36.b);
    const double Z = Lat_H_to_Z(phi, 0, OSGB36.a, OSGB36.b);
    const HelmertSet& h = OSGB36_to_WGS84;
    const double X2 = Helmert_X(X, Y, Z, h.DX, h.Y_Rot, h.Z_Rot, h.s);
    const double Y2 = Helmert_Y(X, Y, Z, h.DY, h.X_Rot, h.Z_Rot, h.s);
    const double Z2 = Helmert_Z(X, Y, Z, h.DZ, h.X_Rot, h.Y_Rot, h.s);
    return {XYZ_to_Lat(X2, Y2, Z2, WGS84.a, WGS84.b), XYZ_to_Long(X2, Y2)};
}

}  // namespace bench
