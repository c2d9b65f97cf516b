#pragma once

#include <optional>

#include "geodesy/roads.h"

namespace chains {

// The datum step of both roads: WGS84 to the grid's datum (OSGB36) on the
// forward chain, and back to WGS84 on the reverse. The chains take it as an argument, so that a
// run chooses its transformation. A step defined on a grid gives no position
// (nullopt) for one outside that grid: its own outcome, neither a figure nor
// a failure. Throws errors::ComputationError where the step cannot give a
// finite position.
class DatumStep {
  public:
    virtual ~DatumStep() = default;
    virtual std::optional<geodesy::LatLong> ToLocal(const geodesy::LatLong& wgs84) const = 0;
    virtual std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& local) const = 0;
    // Whether the forward chain projects the local position as shown, to 7
    // decimals (the window's Helmert road), or the step's unrounded position
    // (the National Grid as OSTN15 defines it).
    virtual bool ProjectsShownPosition() const = 0;
};

// The National Grid's published seven-parameter Helmert set and its
// negation: the window's datum step, defined everywhere, projecting the
// shown position.
const DatumStep& HelmertDatum();

}  // namespace chains
