#pragma once

// Inverse of the National Grid projection: easting and northing in metres to
// latitude and longitude in decimal degrees (north and east positive),
// through the footpoint: the latitude on the central meridian whose
// meridional arc equals the northing less n0. The other arguments are those
// of the forward projection (tm_forward.h): the axes a and b in metres, the
// false easting e0 and northing n0 in metres, the scale factor f0, the true
// origin PHI0, LAM0 in degrees. Each function finds the footpoint itself.
//
// Accuracy: the latitude series ends with the sixth and the longitude series
// with the seventh power of the distance from the central meridian, so the
// error grows quickly away from it. With the Airy 1830 axes and the National
// Grid constants, over latitudes 49.9 to 60.9 N, the position that PROJ's
// exact Transverse Mercator projects to a point comes back within 7e-9
// degrees (under a millimetre) up to 4 degrees from the central meridian and
// within 5.5e-8 degrees (about 6 mm) at 6 degrees west of it. The forward and
// inverse series are not exact inverses of each other.
//
// Pure; no argument is checked. Each throws ArithmeticError instead of
// returning an infinite or undefined value: for a NaN or infinite argument, a
// result that overflows, an axis a or a scale factor f0 of 0 (a division by
// zero), and a footpoint that does not settle (InitialLat). Northings up to
// 4e7 m settle; from about 2^36 m (7e10 m) beyond n0 they may not.
namespace geodesy {

// The latitude of East, North. LAM0 is taken but not used: the latitude does
// not depend on the central meridian. It stays so that both inverse functions
// take the same arguments in the same order.
double E_N_to_Lat(double East, double North, double a, double b, double e0, double n0, double f0,
                  double PHI0, double LAM0);
// The longitude of East, North; exactly LAM0 where East equals e0.
double E_N_to_Long(double East, double North, double a, double b, double e0, double n0, double f0,
                   double PHI0, double LAM0);

// The footpoint latitude (radians) whose arc from PHI0 (radians) matches
// North - n0 (metres) within NorthingTolerance (metres). afo and bfo are a·F0
// and b·F0 in metres, N the ratio n (not a northing). Exactly PHI0 when North
// equals n0. Throws ArithmeticError when afo is 0, for a result that is not
// finite, and when the residual has not settled after MaxIterationPasses
// passes (only for absurdly large northings, from about 2^36 m beyond n0).
double InitialLat(double North, double n0, double afo, double PHI0, double N, double bfo);

}  // namespace geodesy
