/*
 * Shifts one Cartesian component per function, by adding scale, rotation and translation terms to
 * the unshifted value. The order of the additions matters to the last bit: ShiftedBy in
 * datum_road.cpp repeats it to get the same doubles.
 */
#include "geodesy/helmert.h"

#include "geodesy/checked_math.h"

namespace geodesy {
namespace {

using detail::DegToRad;
using detail::Finite;

// The result is a change to add, not a multiplier: 20.4894 ppm gives 0.0000204894, and 0 leaves
// the size unchanged.
double ScaleFactor(double s) {
    return s * 0.000001;
}
// Arc-seconds to degrees, then to radians.
double Radians(double arc_seconds) {
    return (arc_seconds / 3600) * DegToRad;
}

}  // namespace

double Helmert_X(double X, double Y, double Z, double DX, double Y_Rot, double Z_Rot, double s) {
    const double S = ScaleFactor(s);
    const double RY = Radians(Y_Rot);
    const double RZ = Radians(Z_Rot);
    return Finite((((X + X * S) - Y * RZ) + Z * RY) + DX);
}

double Helmert_Y(double X, double Y, double Z, double DY, double X_Rot, double Z_Rot, double s) {
    const double S = ScaleFactor(s);
    const double RX = Radians(X_Rot);
    const double RZ = Radians(Z_Rot);
    return Finite(((((X * RZ) + Y) + Y * S) - Z * RX) + DY);
}

double Helmert_Z(double X, double Y, double Z, double DZ, double X_Rot, double Y_Rot, double s) {
    const double S = ScaleFactor(s);
    const double RX = Radians(X_Rot);
    const double RY = Radians(Y_Rot);
    return Finite((((((-1 * X) * RY) + Y * RX) + Z) + Z * S) + DZ);
}

}  // namespace geodesy
