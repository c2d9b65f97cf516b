#pragma once

#include <string_view>

// Geodesy functions that only the tests use: the ellipsoidal height of a
// Cartesian point, for the round trips of points off the ellipsoid, and the
// projection of a latitude and longitude given as field text, the form in
// which the forward chain's projection of the shown OSGB36 position is
// written down.
namespace geodesy::test_support {

// Ellipsoidal height in metres of the Cartesian point X, Y, Z (metres), from
// its latitude by XYZ_to_Lat: within a millimetre for heights up to 10 km.
// Throws ArithmeticError where XYZ_to_Lat does, and where the cosine of the
// latitude is 0.
double XYZ_to_H(double X, double Y, double Z, double a, double b);

// Lat_Long_to_East and Lat_Long_to_North of texts read whole with
// TextAsNumber. Throws numtext::NumberOutOfRange for a text that is not one
// decimal number.
double Lat_Long_to_East(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                        double f0, double PHI0, double LAM0);
double Lat_Long_to_North(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                         double n0, double f0, double PHI0, double LAM0);

}  // namespace geodesy::test_support
