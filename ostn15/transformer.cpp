#include "ostn15/transformer.h"

#include "ostn15/geoid_heights.h"

#include <cmath>
#include <limits>
#include <optional>

namespace ostn15 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Degrees go into the grids' radians and come out as the unit conversions
// around a grid step take them: forward (OSGB36 to ETRS89) each angle times
// the radians per degree in and times the degrees per radian out; the inverse
// divides by the same factors. The figures are those of PROJ's pipeline
// "unitconvert deg to rad, hgridshift, unitconvert rad to deg" bit for bit
// (ostn15_tests holds them to it).
constexpr double kDegreesPerRadian = 1 / kRadiansPerDegree;

Shifted Result(const HorizontalShift::Result& r, bool forward) {
    switch (r.outcome) {
        case HorizontalShift::Outcome::kShifted:
            if (forward) {
                return {Status::kConverted,
                        {r.point.phi * kDegreesPerRadian, r.point.lam * kDegreesPerRadian}};
            }
            return {Status::kConverted,
                    {r.point.phi / kRadiansPerDegree, r.point.lam / kRadiansPerDegree}};
        case HorizontalShift::Outcome::kOutside:
            return {Status::kOutsideGrid, {kNaN, kNaN}};
        case HorizontalShift::Outcome::kNoConvergence:
            break;
    }
    return {Status::kNoFigure, {kNaN, kNaN}};
}

}  // namespace

Shifted Transformer::ToOsgb36(const geodesy::LatLong& etrs89) const {
    try {
        return Result(grids_->Horizontal().Inverse(
                          {etrs89.lon / kDegreesPerRadian, etrs89.lat / kDegreesPerRadian}),
                      false);
    } catch (const GridError&) {
        return {Status::kNoFigure, {kNaN, kNaN}};
    }
}

Shifted Transformer::ToEtrs89(const geodesy::LatLong& osgb36) const {
    try {
        return Result(grids_->Horizontal().Forward(
                          {osgb36.lon * kRadiansPerDegree, osgb36.lat * kRadiansPerDegree}),
                      true);
    } catch (const GridError&) {
        return {Status::kNoFigure, {kNaN, kNaN}};
    }
}

Height Transformer::ToOdn(const geodesy::LatLong& etrs89, double ellipsoidal_height) const {
    const Height n = UndulationAt(grids_->CheckedGeoid(), etrs89);
    return n.status == Status::kConverted ? Height{n.status, ellipsoidal_height - n.metres} : n;
}

Height Transformer::ToEllipsoidal(const geodesy::LatLong& etrs89, double odn_height) const {
    const Height n = UndulationAt(grids_->CheckedGeoid(), etrs89);
    return n.status == Status::kConverted ? Height{n.status, odn_height + n.metres} : n;
}

}  // namespace ostn15
