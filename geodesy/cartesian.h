#pragma once

// Geodetic coordinates (degrees, metres) on an ellipsoid given by its axes a
// and b, and Earth-centred Cartesian coordinates (metres): Z along the polar
// axis, X in the plane of longitude 0, Y in that of longitude +90.
//
// Every function is pure and takes the axes a and b in metres (the squared
// eccentricity e² = (a² − b²) / a² is derived on each call). None checks its
// arguments; each throws ArithmeticError instead of returning an infinite or
// undefined value: for a NaN or infinite argument, for a result that
// overflows, and for an axis a of 0 (a division by zero in e²).
namespace geodesy {

// The Cartesian X, Y and Z of the point at latitude PHI and longitude LAM
// (decimal degrees, north and east positive) and ellipsoidal height H
// (metres), in metres. Any latitude and longitude: angles outside ±90 and
// ±180 are taken as the sine and cosine take them. Lat_H_to_Z needs no
// longitude. At PHI = ±90 X and Y are a tiny distance from the polar axis,
// not 0 (see PiApprox).
double Lat_Long_H_to_X(double PHI, double LAM, double H, double a, double b);
double Lat_Long_H_to_Y(double PHI, double LAM, double H, double a, double b);
double Lat_H_to_Z(double PHI, double H, double a, double b);

// Geodetic latitude in decimal degrees, -90 to 90, of the Cartesian point
// X, Y, Z (metres), by iteration from the latitude that is exact for a point
// on the ellipsoid (Iterate_XYZ_to_Lat): within 1e-9 degrees (0.1 mm) for
// points from 50 m below the surface to 10 km above it. Throws
// ArithmeticError on the polar axis (X = Y = 0 divides by zero) and when the
// iteration does not settle.
double XYZ_to_Lat(double X, double Y, double Z, double a, double b);
// Fixed-point iteration on the latitude, radians in and out: PHI1 is the
// start value, e2 the squared eccentricity, Z and RootXYSqr (the distance
// from the polar axis, √(X² + Y²)) in metres, a in metres. Always computes
// at least one new latitude and returns the newest once it moves by no more
// than LatTolerance. Throws ArithmeticError when RootXYSqr is 0, for a result
// that is not finite, and when it has not settled after MaxIterationPasses
// new latitudes (a point far from the surface of a strangely shaped
// ellipsoid can make it cycle).
double Iterate_XYZ_to_Lat(double a, double e2, double PHI1, double Z, double RootXYSqr);
// Longitude in decimal degrees, -180 to 180, of the point X, Y (metres);
// the quadrant follows the signs of X and Y. Throws ArithmeticError on the
// polar axis (X = Y = 0) and when X or Y is NaN.
double XYZ_to_Long(double X, double Y);

}  // namespace geodesy
