#pragma once

#include <string_view>

// Transverse Mercator projection of the National Grid, forward by series.
// Angles in decimal degrees, lengths in metres; e0 and n0 are the false
// easting and northing, f0 the central scale factor, PHI0 and LAM0 the true
// origin.
namespace geodesy {

double Lat_Long_to_East(double PHI, double LAM, double a, double b, double e0, double f0,
                        double PHI0, double LAM0);
double Lat_Long_to_North(double PHI, double LAM, double a, double b, double e0, double n0,
                         double f0, double PHI0, double LAM0);

// The same with latitude and longitude given as field text, read whole with
// TextAsNumber: the window projects the OSGB36 position exactly as it shows it.
double Lat_Long_to_East(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                        double f0, double PHI0, double LAM0);
double Lat_Long_to_North(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                         double n0, double f0, double PHI0, double LAM0);

// Developed meridional arc from PHI0 to PHI (radians), scaled by F0: bf0 is
// b·F0 and N the ratio n = (aF0 - bF0) / (aF0 + bF0).
double Marc(double bf0, double N, double PHI0, double PHI);

}  // namespace geodesy
