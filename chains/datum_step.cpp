#include "chains/datum_step.h"

#include "chains/grid_roads.h"

namespace chains {
namespace {

class Helmert final : public DatumStep {
  public:
    explicit Helmert(const GridRoads& roads) : roads_(roads) {}
    std::optional<geodesy::LatLong> ToLocal(const geodesy::LatLong& wgs84) const override {
        return roads_.to_local(wgs84);
    }
    std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& local) const override {
        return roads_.to_wgs84(local);
    }
    bool ProjectsShownPosition() const override { return true; }

  private:
    const GridRoads& roads_;
};

}  // namespace

const DatumStep& HelmertDatum() {
    static const Helmert helmert(RoadsOf(grids::kNationalGrid));
    return helmert;
}

}  // namespace chains
