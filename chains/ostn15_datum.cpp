#include "chains/ostn15_datum.h"

#include "errors/computation_error.h"

namespace chains {
namespace {

// A point outside the grid has no position; a grid that gives no figure for
// a point inside it fails the step, as a step that cannot give a finite one.
std::optional<geodesy::LatLong> PositionOf(const ostn15::Shifted& shifted) {
    if (shifted.status == ostn15::Status::kNoFigure) {
        throw errors::ComputationError("the OSTN15 grid gives no figure");
    }
    if (shifted.status != ostn15::Status::kConverted) {
        return std::nullopt;
    }
    return shifted.position;
}

}  // namespace

std::optional<geodesy::LatLong> Ostn15Datum::ToOsgb36(const geodesy::LatLong& wgs84) const {
    return PositionOf(transformer_.ToOsgb36(wgs84));
}

std::optional<geodesy::LatLong> Ostn15Datum::ToWgs84(const geodesy::LatLong& osgb36) const {
    return PositionOf(transformer_.ToEtrs89(osgb36));
}

}  // namespace chains
