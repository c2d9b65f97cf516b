#pragma once

#include "geodesy/roads.h"

namespace chains {

// The datum step of both roads: WGS84 to OSGB36 on the forward chain, OSGB36
// back to WGS84 on the reverse. The chains take it as an argument, so that a
// run chooses its transformation. Throws errors::ComputationError where the
// step cannot give a finite position.
class DatumStep {
  public:
    virtual ~DatumStep() = default;
    virtual geodesy::LatLong ToOsgb36(const geodesy::LatLong& wgs84) const = 0;
    virtual geodesy::LatLong ToWgs84(const geodesy::LatLong& osgb36) const = 0;
};

// The published seven-parameter Helmert set and its negation
// (geodesy::WGS84ToOSGB36, geodesy::OSGB36ToWGS84): the window's datum step.
const DatumStep& HelmertDatum();

}  // namespace chains
