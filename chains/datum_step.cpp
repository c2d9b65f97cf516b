/*
 * Adapts the geodesy Helmert conversions to the DatumStep interface through one stateless object,
 * built on the first call to HelmertDatum and shared by its callers from then on.
 */
#include "chains/datum_step.h"

namespace chains {
namespace {

class Helmert final : public DatumStep {
  public:
    std::optional<geodesy::LatLong> ToOsgb36(const geodesy::LatLong& wgs84) const override {
        return geodesy::WGS84ToOSGB36(wgs84);
    }
    std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& osgb36) const override {
        return geodesy::OSGB36ToWGS84(osgb36);
    }
    bool ProjectsShownPosition() const override { return true; }
};

}  // namespace

const DatumStep& HelmertDatum() {
    static const Helmert helmert;
    return helmert;
}

}  // namespace chains
