#pragma once

// The linearised seven-parameter Helmert shift (position-vector rotation
// signs), one function per shifted component. Each takes the unshifted X, Y,
// Z in metres, the translation along its own axis in metres, the rotations
// about the two other axes in arc-seconds and the scale change s in parts per
// million, and returns the shifted component in metres. A point is shifted by
// calling all three with the same unshifted X, Y, Z.
//
// Linearised: the rotation is taken to first order in its angles (1 on the
// diagonal, the angles in radians off it) and the scale adds X·S, Y·S, Z·S
// (S = s · 1e-6), with no product of scale and rotation. With the sets of
// constants.h, on points of Great Britain, the result lies within half a
// millimetre of the exact Helmert transformation (PROJ's exact Helmert step
// of the same set: at most 4e-9 degrees apart after the conversion back to
// latitude and longitude). Negating the seven parameters does not give
// the exact inverse (see OSGB36_to_WGS84).
//
// Pure; no argument is checked. Throws ArithmeticError when the result is not
// finite: a NaN or infinite argument, or an overflow.
namespace geodesy {

double Helmert_X(double X, double Y, double Z, double DX, double Y_Rot, double Z_Rot, double s);
double Helmert_Y(double X, double Y, double Z, double DY, double X_Rot, double Z_Rot, double s);
double Helmert_Z(double X, double Y, double Z, double DZ, double X_Rot, double Y_Rot, double s);

}  // namespace geodesy
