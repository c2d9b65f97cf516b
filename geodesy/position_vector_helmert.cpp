/*
 * Applies a seven-parameter datum shift and its way back; the constructor converts the set's units
 * once, and both directions read only those stored terms.
 */
#include "geodesy/position_vector_helmert.h"

#include "geodesy/checked_math.h"
#include "geodesy/full_precision_math.h"

namespace geodesy {

using detail::Div;
using detail::Finite;
using detail::kArcSecond;

// Parts per million become a factor: s = 20 gives 1.00002.
PositionVectorHelmert::PositionVectorHelmert(const HelmertSet& h)
    : tx_(h.DX),
      ty_(h.DY),
      tz_(h.DZ),
      rx_(h.X_Rot * kArcSecond),
      ry_(h.Y_Rot * kArcSecond),
      rz_(h.Z_Rot * kArcSecond),
      scale_(1 + h.s * 1e-6) {}

Cartesian PositionVectorHelmert::Forward(const Cartesian& p) const {
    const auto [X, Y, Z] = p;
    return {Finite(tx_ + scale_ * (X - rz_ * Y + ry_ * Z)),
            Finite(ty_ + scale_ * (rz_ * X + Y - rx_ * Z)),
            Finite(tz_ + scale_ * (-ry_ * X + rx_ * Y + Z))};
}

// Translation and scale come off before the rotation, since Forward applies them after it.
Cartesian PositionVectorHelmert::Inverse(const Cartesian& p) const {
    const double X = Div(p.X - tx_, scale_);
    const double Y = Div(p.Y - ty_, scale_);
    const double Z = Div(p.Z - tz_, scale_);
    return {Finite(X + rz_ * Y - ry_ * Z), Finite(-rz_ * X + Y + rx_ * Z),
            Finite(ry_ * X - rx_ * Y + Z)};
}

}  // namespace geodesy
