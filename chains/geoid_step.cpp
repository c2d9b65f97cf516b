/*
 * Maps a geoid lookup's status to the height step's three results: a height, nullopt outside the
 * geoid, or an exception.
 */
#include "chains/geoid_step.h"

#include "errors/computation_error.h"

namespace chains {

std::optional<double> HeightOf(const ostn15::Height& height) {
    // Tested first, because the next test would turn this status into nullopt and hide the
    // failure.
    if (height.status == ostn15::Status::kNoFigure) {
        throw errors::ComputationError("the geoid gives no figure");
    }
    if (height.status != ostn15::Status::kConverted) {
        return std::nullopt;
    }
    return height.metres;
}

std::optional<double> GeoidStep::ToLocal(const geodesy::LatLong& etrs89, double ellipsoidal) const {
    return HeightOf(heights_.ToLocal(etrs89, ellipsoidal));
}

std::optional<double> GeoidStep::ToEllipsoidal(const geodesy::LatLong& etrs89, double local) const {
    return HeightOf(heights_.ToEllipsoidal(etrs89, local));
}

}  // namespace chains
