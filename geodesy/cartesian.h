#pragma once

// Geodetic coordinates (degrees, metres) on an ellipsoid given by its axes a
// and b, and Earth-centred Cartesian coordinates (metres): Z along the polar
// axis, X in the plane of longitude 0, Y in that of longitude +90.
namespace geodesy {

double Lat_Long_H_to_X(double PHI, double LAM, double H, double a, double b);
double Lat_Long_H_to_Y(double PHI, double LAM, double H, double a, double b);
double Lat_H_to_Z(double PHI, double H, double a, double b);

// Latitude in degrees of a Cartesian point, by iteration from the latitude
// that is exact for a point on the ellipsoid.
double XYZ_to_Lat(double X, double Y, double Z, double a, double b);
// Fixed-point iteration on the latitude, radians in and out. Throws
// ArithmeticError when it has not settled after MaxIterationPasses new
// latitudes.
double Iterate_XYZ_to_Lat(double a, double e2, double PHI1, double Z, double RootXYSqr);
// Longitude in degrees, -180 to 180. Throws ArithmeticError on the polar axis.
double XYZ_to_Long(double X, double Y);
double XYZ_to_H(double X, double Y, double Z, double a, double b);

}  // namespace geodesy
