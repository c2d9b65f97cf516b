#pragma once

// The linearised seven-parameter Helmert shift (position-vector rotation
// signs), one function per shifted component. Each takes the unshifted X, Y,
// Z in metres, the translation along its own axis in metres, the rotations
// about the two other axes in arc-seconds and the scale change in ppm.
namespace geodesy {

double Helmert_X(double X, double Y, double Z, double DX, double Y_Rot, double Z_Rot, double s);
double Helmert_Y(double X, double Y, double Z, double DY, double X_Rot, double Z_Rot, double s);
double Helmert_Z(double X, double Y, double Z, double DZ, double X_Rot, double Y_Rot, double s);

}  // namespace geodesy
