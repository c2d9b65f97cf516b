#include "chains/ostn15_datum.h"

#include "errors/computation_error.h"

namespace chains {
namespace {

// A point outside the grid has no position; a failure of PROJ on any other
// account ends the run as a failed step.
std::optional<geodesy::LatLong> PositionOf(const ostn15::Shifted& shifted) {
    if (shifted.status != ostn15::Status::kConverted) {
        return std::nullopt;
    }
    return shifted.position;
}

std::optional<double> HeightOf(const ostn15::Height& height) {
    if (height.status != ostn15::Status::kConverted) {
        return std::nullopt;
    }
    return height.metres;
}

template <typename Step>
auto Run(Step&& step) {
    try {
        return step();
    } catch (const ostn15::TransformError& e) {
        throw errors::ComputationError(e.what());
    }
}

}  // namespace

std::optional<geodesy::LatLong> Ostn15Datum::ToLocal(const geodesy::LatLong& wgs84) const {
    return PositionOf(Run([&] { return transformer_.ToOsgb36(wgs84); }));
}

std::optional<geodesy::LatLong> Ostn15Datum::ToWgs84(const geodesy::LatLong& osgb36) const {
    return PositionOf(Run([&] { return transformer_.ToEtrs89(osgb36); }));
}

std::optional<double> Ostn15Datum::ToLocal(const geodesy::LatLong& etrs89,
                                           double ellipsoidal) const {
    return HeightOf(Run([&] { return transformer_.ToOdn(etrs89, ellipsoidal); }));
}

std::optional<double> Ostn15Datum::ToEllipsoidal(const geodesy::LatLong& etrs89,
                                                 double local) const {
    return HeightOf(Run([&] { return transformer_.ToEllipsoidal(etrs89, local); }));
}

}  // namespace chains
