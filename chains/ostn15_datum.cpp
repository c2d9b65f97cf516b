#include "chains/ostn15_datum.h"

#include "chains/geoid_step.h"
#include "errors/computation_error.h"

namespace chains {
namespace {

// A point outside the grid has no position; a grid that gives no figure for
// a point inside it fails the step, as a step that cannot give a finite one.
void FailWithoutFigure(ostn15::Status status) {
    if (status == ostn15::Status::kNoFigure) {
        throw errors::ComputationError("the OSTN15 grid gives no figure");
    }
}

std::optional<geodesy::LatLong> PositionOf(const ostn15::Shifted& shifted) {
    FailWithoutFigure(shifted.status);
    if (shifted.status != ostn15::Status::kConverted) {
        return std::nullopt;
    }
    return shifted.position;
}

}  // namespace

std::optional<geodesy::LatLong> Ostn15Datum::ToLocal(const geodesy::LatLong& wgs84) const {
    return PositionOf(transformer_.ToOsgb36(wgs84));
}

std::optional<geodesy::LatLong> Ostn15Datum::ToWgs84(const geodesy::LatLong& osgb36) const {
    return PositionOf(transformer_.ToEtrs89(osgb36));
}

std::optional<double> Ostn15Datum::ToLocal(const geodesy::LatLong& etrs89,
                                           double ellipsoidal) const {
    return HeightOf(transformer_.ToOdn(etrs89, ellipsoidal));
}

std::optional<double> Ostn15Datum::ToEllipsoidal(const geodesy::LatLong& etrs89,
                                                 double local) const {
    return HeightOf(transformer_.ToEllipsoidal(etrs89, local));
}

}  // namespace chains
