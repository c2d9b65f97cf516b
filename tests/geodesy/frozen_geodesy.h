/*
 * Converts positions between latitude and longitude, Cartesian axes and grid coordinates, and
 * shifts Cartesian points from one datum to another. Each conversion returns a single coordinate,
 * so a whole point takes two or three calls with the same inputs. No state is kept between calls.
 * Positions are in degrees and Helmert rotations in arc-seconds, while Marc, InitialLat and
 * Iterate_XYZ_to_Lat work in radians.
 */
#pragma once

#include <string_view>

// The geodesy functions as they were before their restructuring for speed,
// with the same signatures; see frozen_geodesy.cpp.
namespace geodesy_frozen {

double Lat_Long_H_to_X(double PHI, double LAM, double H, double a, double b);
double Lat_Long_H_to_Y(double PHI, double LAM, double H, double a, double b);
double Lat_H_to_Z(double PHI, double H, double a, double b);
double XYZ_to_Lat(double X, double Y, double Z, double a, double b);
// PHI1 is the start value; e2 and RootXYSqr must come from the same axes and point as a and Z.
double Iterate_XYZ_to_Lat(double a, double e2, double PHI1, double Z, double RootXYSqr);
double XYZ_to_Long(double X, double Y);
double XYZ_to_H(double X, double Y, double Z, double a, double b);

double Helmert_X(double X, double Y, double Z, double DX, double Y_Rot, double Z_Rot, double s);
double Helmert_Y(double X, double Y, double Z, double DY, double X_Rot, double Z_Rot, double s);
double Helmert_Z(double X, double Y, double Z, double DZ, double X_Rot, double Y_Rot, double s);

double Lat_Long_to_East(double PHI, double LAM, double a, double b, double e0, double f0,
                        double PHI0, double LAM0);
double Lat_Long_to_North(double PHI, double LAM, double a, double b, double e0, double n0,
                         double f0, double PHI0, double LAM0);
double Lat_Long_to_East(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                        double f0, double PHI0, double LAM0);
double Lat_Long_to_North(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                         double n0, double f0, double PHI0, double LAM0);
double Marc(double bf0, double N, double PHI0, double PHI);

double E_N_to_Lat(double East, double North, double a, double b, double e0, double n0, double f0,
                  double PHI0, double LAM0);
double E_N_to_Long(double East, double North, double a, double b, double e0, double n0, double f0,
                   double PHI0, double LAM0);
// afo and bfo are the axes already multiplied by the scale factor, and N is their difference over
// their sum.
double InitialLat(double North, double n0, double afo, double PHI0, double N, double bfo);

}  // namespace geodesy_frozen
