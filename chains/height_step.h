#pragma once

#include <optional>

#include "geodesy/roads.h"

namespace chains {

// The height step of a batch row: an ellipsoidal height (ETRS89) to a height
// on the grid's height datum (ODN by the OSGM15 geoid) at a position, and
// back, in metres. A step defined on a grid gives no height (nullopt) at a
// position outside it. Throws errors::ComputationError where it cannot give
// a finite height.
class HeightStep {
  public:
    virtual ~HeightStep() = default;
    virtual std::optional<double> ToLocal(const geodesy::LatLong& etrs89,
                                          double ellipsoidal) const = 0;
    virtual std::optional<double> ToEllipsoidal(const geodesy::LatLong& etrs89,
                                                double local) const = 0;
};

}  // namespace chains
