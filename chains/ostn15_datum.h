#pragma once

#include "chains/datum_step.h"
#include "chains/height_step.h"
#include "ostn15/transformer.h"

namespace chains {

// The datum step by Ordnance Survey's OSTN15 grid: WGS84 taken as ETRS89 to
// OSGB36 and back; and the height step by its OSGM15 geoid, ETRS89
// ellipsoidal heights to ODN heights and back. It reads the process's one
// decoded ostn15::Grids and changes nothing, so one step serves every
// thread. A position outside the grid has no position on the other datum.
// The forward chain projects its unrounded OSGB36 position.
class Ostn15Datum final : public DatumStep, public HeightStep {
  public:
    // `grids` must outlive the step.
    explicit Ostn15Datum(const ostn15::Grids& grids) : transformer_(grids) {}

    std::optional<geodesy::LatLong> ToLocal(const geodesy::LatLong& wgs84) const override;
    std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& osgb36) const override;
    bool ProjectsShownPosition() const override { return false; }

    std::optional<double> ToLocal(const geodesy::LatLong& etrs89,
                                  double ellipsoidal) const override;
    std::optional<double> ToEllipsoidal(const geodesy::LatLong& etrs89,
                                        double local) const override;

  private:
    ostn15::Transformer transformer_;
};

}  // namespace chains
