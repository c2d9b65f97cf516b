#pragma once

#include <functional>

#include "chains/datum_step.h"

namespace chains::test_support {

// A datum step that does what the test tells it to.
class FakeDatum : public DatumStep {
  public:
    using Step = std::function<geodesy::LatLong(const geodesy::LatLong&)>;
    FakeDatum(Step to_osgb36, Step to_wgs84)
        : to_osgb36_(std::move(to_osgb36)), to_wgs84_(std::move(to_wgs84)) {}
    geodesy::LatLong ToOsgb36(const geodesy::LatLong& p) const override { return to_osgb36_(p); }
    geodesy::LatLong ToWgs84(const geodesy::LatLong& p) const override { return to_wgs84_(p); }

  private:
    Step to_osgb36_, to_wgs84_;
};

}  // namespace chains::test_support
