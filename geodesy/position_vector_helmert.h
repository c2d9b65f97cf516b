#pragma once

#include "geodesy/constants.h"
#include "geodesy/roads.h"

namespace geodesy {

// The seven-parameter Helmert transformation in the position-vector
// convention (EPSG method 9606) as PROJ's +proj=helmert applies it without
// +exact: X' = T + (1 + S)·R·X, R the small-angle rotation matrix
//
//     |  1   -rz   ry |
//     |  rz   1   -rx |
//     | -ry   rx   1  |
//
// with T the translations (metres), rx, ry, rz the rotations (the set's
// arc-seconds in radians, with the double nearest pi) and S = s·1e-6. The
// way back is PROJ's inverse: X = Rᵀ·(X' − T) / (1 + S), the transpose of R,
// which undoes the way there to second order in the angles (0.09 mm with the
// TM75 set of EPSG:1953 on Ireland's points), not exactly, since R is not
// orthogonal; EPSG's "reverse the signs of the parameters" instead differs
// from it by up to 1.6 mm. Both ways equal PROJ's to the last bits: the same
// operations in the same order.
//
// Pure; Cartesian coordinates in metres. Throws ArithmeticError for a result
// that is not finite (a NaN or infinite coordinate or parameter) and, on the
// way back, for a scale change of -1e6 ppm (a division by zero).
class PositionVectorHelmert {
  public:
    explicit PositionVectorHelmert(const HelmertSet& h);
    Cartesian Forward(const Cartesian& p) const;
    Cartesian Inverse(const Cartesian& p) const;

  private:
    double tx_, ty_, tz_;  // metres
    double rx_, ry_, rz_;  // radians
    double scale_;         // 1 + S
};

}  // namespace geodesy
