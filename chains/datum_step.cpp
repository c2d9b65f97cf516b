/*
 * Supplies the step between WGS84 and a grid's own datum in four forms: two Helmert shifts, a
 * polynomial and an identity. A caller picks a step by grid and transformation through
 * DatumStepOf, then works through the virtual ToLocal and ToWgs84. The steps are function-local
 * statics, built on the first call and kept until the program ends, so callers hold a reference
 * and own nothing. A step that takes a grid stores a reference to it, so that grid must outlive
 * the step.
 */
#include "chains/datum_step.h"

#include "geodesy/helmert_datum.h"
#include "geodesy/latlong_polynomial.h"
#include "grids/datums.h"

namespace chains {
namespace {

// Both directions are shifts of their own: the way back applies the negated parameters with the
// ellipsoids swapped. Negating a Helmert set is a close approximation to its inverse, not the
// exact one, so a round trip can miss its start slightly.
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

// A grid's Helmert set in full precision: the set's own way by PROJ's
// Helmert step between the two ellipsoids, and its inverse the other way.
class FullHelmert final : public DatumStep {
  public:
    // The road is built in the direction the set is published for. With helmert_to_local true it
    // runs from GRS80 to the grid's figure, otherwise from the figure to GRS80; the parameters are
    // not negated in either case.
    explicit FullHelmert(const grids::Grid& grid)
        : grid_(grid),
          road_(grid.helmert_to_local ? grids::kGrs80 : grid.figure, grid.helmert,
                grid.helmert_to_local ? grid.figure : grids::kGrs80) {}
    std::optional<geodesy::LatLong> ToLocal(const geodesy::LatLong& wgs84) const override {
        // Forward means the published direction, not towards the grid. For a set published from
        // local to WGS84, reaching the local datum is therefore the Backward run, and ToWgs84
        // mirrors this choice.
        return grid_.helmert_to_local ? road_.Forward(wgs84) : road_.Backward(wgs84);
    }
    std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& local) const override {
        return grid_.helmert_to_local ? road_.Backward(local) : road_.Forward(local);
    }
    bool ProjectsShownPosition() const override { return false; }
    const grids::Grid& Grid() const override { return grid_; }
    grids::Transformation Transformation() const override { return grids::Transformation::Helmert; }

  private:
    const grids::Grid& grid_;
    geodesy::HelmertDatum road_;
};

// The OSi/OSNI polynomial from TM75 to ETRS89 (WGS84 taken as ETRS89) and
// its way back by iteration; no position outside its area of use, where it
// extrapolates badly, and never another transformation's there.
class Polynomial final : public DatumStep {
  public:
    std::optional<geodesy::LatLong> ToLocal(const geodesy::LatLong& wgs84) const override {
        // The area is tested before the iteration starts, so a position outside it yields nullopt,
        // which the forward chain reports as OutsideDatumGrid and not as a failure.
        if (!geodesy::Contains(grids::kTm75ToEtrs89PolynomialArea, wgs84)) {
            return std::nullopt;
        }
        return geodesy::PolynomialReverse(wgs84, grids::kTm75ToEtrs89Polynomial);
    }
    std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& local) const override {
        if (!geodesy::Contains(grids::kTm75ToEtrs89PolynomialArea, local)) {
            return std::nullopt;
        }
        return geodesy::PolynomialForward(local, grids::kTm75ToEtrs89Polynomial);
    }
    bool ProjectsShownPosition() const override { return false; }
    const grids::Grid& Grid() const override { return grids::kIrishGrid; }
    grids::Transformation Transformation() const override {
        return grids::Transformation::Polynomial;
    }
};

// The identity step, for grids whose own datum is taken as WGS84: both directions return the
// position unchanged and nullopt does not arise.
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

// The transformation is consulted for the Irish Grid alone; the other grids have one step here
// whatever t says.
const DatumStep& DatumStepOf(const grids::Grid& grid, grids::Transformation t) {
    static const FullHelmert irish_helmert(grids::kIrishGrid);
    static const Polynomial polynomial;
    static const Exact itm(grids::kIrishTransverseMercator);
    static const Exact jersey(grids::kJerseyTransverseMercator);
    static const Exact guernsey(grids::kGuernseyGrid);
    // Grids are told apart by address, so the argument must be the table's own object; a copy with
    // equal contents would fall through to the last return.
    if (&grid == &grids::kNationalGrid) {
        return HelmertDatum();
    }
    if (&grid == &grids::kIrishGrid) {
        // The two steps are sibling classes with no common type for the conditional operator, so
        // one is cast to the base and the other converts to it. Both stay references and nothing
        // is copied.
        return t == grids::Transformation::Helmert ? static_cast<const DatumStep&>(irish_helmert)
                                                   : polynomial;
    }
    if (&grid == &grids::kJerseyTransverseMercator) {
        return jersey;
    }
    if (&grid == &grids::kGuernseyGrid) {
        return guernsey;
    }
    return itm;
}

}  // namespace chains
