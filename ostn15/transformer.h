#pragma once

#include <string_view>

#include "geodesy/roads.h"
#include "ostn15/grids.h"
#include "ostn15/status.h"

// OSTN15 and OSGM15 on the decoded grids: ETRS89 and OSGB36 latitude and
// longitude each way by the OSTN15 grid, ellipsoidal and ODN heights each way
// by the OSGM15 geoid. Positions are geodesy::LatLong in decimal degrees,
// north and east positive; heights in metres.
namespace ostn15 {

// The conversions on one process's Grids. It holds nothing but the grids'
// address and changes nothing, so one transformer serves every thread. A
// point outside a grid is a status, not an exception, since a batch may hold
// many.
class Transformer {
  public:
    // `grids` must outlive the transformer.
    explicit Transformer(const Grids& grids) : grids_(&grids) {}

    // By the OSTN15 grid (its inverse for ETRS89 to OSGB36).
    Shifted ToOsgb36(const geodesy::LatLong& etrs89) const;
    Shifted ToEtrs89(const geodesy::LatLong& osgb36) const;

    // By the OSGM15 geoid undulation N at the ETRS89 position:
    // ODN height = ellipsoidal height - N, and back.
    Height ToOdn(const geodesy::LatLong& etrs89, double ellipsoidal_height) const;
    Height ToEllipsoidal(const geodesy::LatLong& etrs89, double odn_height) const;

  private:
    const Grids* grids_;
};

}  // namespace ostn15
