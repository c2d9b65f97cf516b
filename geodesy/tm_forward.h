#pragma once

// Transverse Mercator projection of the National Grid, forward by series.
// Angles in decimal degrees, north and east positive, lengths in metres. The
// grid arguments are those of GridConstants: e0 and n0 the false easting and
// northing (metres), f0 the scale factor on the central meridian, PHI0 and
// LAM0 the latitude and longitude of the true origin (degrees; LAM0 is the
// central meridian); a and b are the ellipsoid's axes (metres).
//
// Accuracy: the easting series ends with the fifth power and the northing
// series with the sixth power of the longitude difference, so the error
// grows quickly away from the central meridian. With the Airy 1830 axes and
// the National Grid constants, over latitudes 49.9 to 60.9 N, the easting and
// northing lie within 0.13 mm of PROJ's exact Transverse Mercator up to 4
// degrees from the central meridian (6° W to 2° E) and within 2.2 mm at 6
// degrees west of it (8° W).
//
// Pure; no argument is checked. With those constants every latitude from -90
// to 90 computes without a fault (the 15-digit pi keeps tan of 90° finite).
// Each throws ArithmeticError instead of returning an infinite or undefined
// value: for a NaN or infinite argument, a result that overflows, and an
// axis a or a scale factor f0 of 0 (a division by zero).
namespace geodesy {

// The easting of PHI, LAM. PHI0 is taken but not used: the easting does not
// depend on the latitude of the true origin. It stays so that every
// projection function takes the grid's true origin in the same two slots.
double Lat_Long_to_East(double PHI, double LAM, double a, double b, double e0, double f0,
                        double PHI0, double LAM0);
// The northing of PHI, LAM. e0 is taken but not used: the northing does not
// depend on the false easting. It stays so that the northing takes the
// easting's arguments in the easting's order, with n0 added.
double Lat_Long_to_North(double PHI, double LAM, double a, double b, double e0, double n0,
                         double f0, double PHI0, double LAM0);

// Developed meridional arc from PHI0 to PHI (both radians), in metres, scaled
// by F0: bf0 is b·F0 in metres and N the ratio n = (aF0 - bF0) / (aF0 + bF0)
// (a ratio, not a northing). The series runs to n³, its coefficient 35/24
// taken in single precision. Exactly 0 when PHI equals PHI0; negative south
// of PHI0. Throws ArithmeticError when the result is not finite.
double Marc(double bf0, double N, double PHI0, double PHI);

}  // namespace geodesy
