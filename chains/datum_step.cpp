#include "chains/datum_step.h"

namespace chains {
namespace {

class WindowHelmert final : public DatumStep {
  public:
    explicit WindowHelmert(const grids::Grid& grid)
        : grid_(grid),
          to_local_(geodesy::WGS84, grid.helmert, grid.ellipsoid),
          to_wgs84_(grid.ellipsoid, geodesy::Negated(grid.helmert), geodesy::WGS84) {}
    std::optional<geodesy::LatLong> ToLocal(const geodesy::LatLong& wgs84) const override {
        return to_local_(wgs84);
    }
    std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& local) const override {
        return to_wgs84_(local);
    }
    bool ProjectsShownPosition() const override { return true; }
    const grids::Grid& Grid() const override { return grid_; }
    grids::Transformation Transformation() const override { return grids::Transformation::Helmert; }

  private:
    const grids::Grid& grid_;
    geodesy::DatumShift to_local_;  // by the published set
    geodesy::DatumShift to_wgs84_;  // by its negation
};

class Exact final : public DatumStep {
  public:
    explicit Exact(const grids::Grid& grid) : grid_(grid) {}
    std::optional<geodesy::LatLong> ToLocal(const geodesy::LatLong& wgs84) const override {
        return wgs84;
    }
    std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& local) const override {
        return local;
    }
    bool ProjectsShownPosition() const override { return false; }
    const grids::Grid& Grid() const override { return grid_; }
    grids::Transformation Transformation() const override { return grids::Transformation::Exact; }

  private:
    const grids::Grid& grid_;
};

}  // namespace

const DatumStep& HelmertDatum() {
    static const WindowHelmert helmert(grids::kNationalGrid);
    return helmert;
}

const DatumStep& ExactDatum(const grids::Grid& grid) {
    static const Exact itm(grids::kIrishTransverseMercator);
    (void)grid;
    return itm;
}

}  // namespace chains
