#pragma once

// Inverse of the National Grid projection: easting and northing in metres to
// latitude and longitude in decimal degrees, through the latitude on the
// central meridian whose meridional arc equals the northing.
namespace geodesy {

double E_N_to_Lat(double East, double North, double a, double b, double e0, double n0, double f0,
                  double PHI0, double LAM0);
double E_N_to_Long(double East, double North, double a, double b, double e0, double n0, double f0,
                   double PHI0, double LAM0);

// The latitude (radians) whose arc from PHI0 matches North - n0 within
// NorthingTolerance. afo and bfo are a·F0 and b·F0, N the ratio n.
// Throws ArithmeticError when the residual has not settled after
// MaxIterationPasses passes (only for absurdly large northings).
double InitialLat(double North, double n0, double afo, double PHI0, double N, double bfo);

}  // namespace geodesy
