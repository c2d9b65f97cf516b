#pragma once

#include "chains/height_step.h"
#include "ostn15/geoid_heights.h"
#include "ostn15/status.h"

namespace chains {

// The height step by one of Ireland's OSGM15 geoids (Malin Head's or
// Belfast's): ETRS89 ellipsoidal heights to heights on that datum and back.
// It reads the process's one decoded geoid and changes nothing, so one step
// serves every thread. No height outside the geoid.
class GeoidStep final : public HeightStep {
  public:
    // `heights` must outlive the step.
    explicit GeoidStep(const ostn15::GeoidHeights& heights) : heights_(heights) {}

    std::optional<double> ToLocal(const geodesy::LatLong& etrs89,
                                  double ellipsoidal) const override;
    std::optional<double> ToEllipsoidal(const geodesy::LatLong& etrs89,
                                        double local) const override;

  private:
    const ostn15::GeoidHeights& heights_;
};

// A height of a geoid's: none outside it; a geoid that gives no figure at a
// point inside it fails the step (errors::ComputationError).
std::optional<double> HeightOf(const ostn15::Height& height);

}  // namespace chains
