#pragma once

#include <functional>
#include <optional>

#include "chains/datum_step.h"

namespace chains::test_support {

// A datum step that does what the test tells it to: a position, nothing for
// one outside its grid, or an error; projecting the shown position or its
// own.
class FakeDatum : public DatumStep {
  public:
    using Step = std::function<std::optional<geodesy::LatLong>(const geodesy::LatLong&)>;
    FakeDatum(Step to_local, Step to_wgs84, bool projects_shown = true)
        : to_local_(std::move(to_local)),
          to_wgs84_(std::move(to_wgs84)),
          projects_shown_(projects_shown) {}
    std::optional<geodesy::LatLong> ToLocal(const geodesy::LatLong& p) const override {
        return to_local_(p);
    }
    std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& p) const override {
        return to_wgs84_(p);
    }
    bool ProjectsShownPosition() const override { return projects_shown_; }
    const grids::Grid& Grid() const override { return grids::kNationalGrid; }
    grids::Transformation Transformation() const override { return grids::Transformation::Helmert; }

  private:
    Step to_local_, to_wgs84_;
    bool projects_shown_;
};

}  // namespace chains::test_support
