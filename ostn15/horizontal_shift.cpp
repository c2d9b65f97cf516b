#include "ostn15/horizontal_shift.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace ostn15 {
namespace {

constexpr double kRadiansPerArcSecond = kRadiansPerDegree / 3600;

// A point beyond the outer nodes by up to a hundred-thousandth of the two
// spacings together is on the grid, for all the rounding of its degrees.
constexpr double kEdgeMargin = 1e-5;

// A point within this fraction of a spacing beyond the last node is taken to
// the node itself.
constexpr double kEdgeFraction = 1e-4;

// Iterating the inverse ends when the forward shift of the estimate lands
// within this many radians of the target (about 0.006 mm), or after at most
// this many steps.
constexpr double kInverseTolerance = 1e-12;
constexpr int kInverseSteps = 10;

// The node index at or below `cells` (a position counted in spacings from the
// first node) and the fraction past it, with `nodes` nodes on the axis; false
// beyond the nodes.
bool Cell(double cells, int nodes, int& index, double& fraction) {
    index = static_cast<int>(std::lround(std::floor(cells)));
    fraction = cells - index;
    if (index < 0) {
        if (index == -1 && fraction > 1 - kEdgeFraction) {
            index = 0;
            fraction = 0;
            return true;
        }
        return false;
    }
    if (index + 1 >= nodes) {
        if (index + 1 == nodes && fraction < kEdgeFraction) {
            --index;
            fraction = 1;
            return true;
        }
        return false;
    }
    return true;
}

}  // namespace

HorizontalShift::HorizontalShift(GeoRaster&& raster)
    : extent_(raster.west, raster.north, raster.lon_step, raster.lat_step, raster.columns,
              raster.rows),
      columns_(raster.columns),
      rows_(raster.rows) {
    if (raster.bands != 2) {
        throw RasterError("it has not the two bands of a horizontal shift");
    }
    nodes_ = std::move(raster.samples);
    for (float& offset : nodes_) {
        offset = static_cast<float>(offset * kRadiansPerArcSecond);
    }
}

std::optional<GridPoint> HorizontalShift::Offsets(const GridPoint& from_corner) const {
    int ix, iy;
    double fx, fy;
    if (!std::isfinite(from_corner.lam) || !std::isfinite(from_corner.phi) ||
        !Cell(from_corner.lam / extent_.lam_step, columns_, ix, fx) ||
        !Cell(from_corner.phi / extent_.phi_step, rows_, iy, fy)) {
        return std::nullopt;
    }
    // Each node two floats; the row to the north one row earlier.
    const float* sw = &nodes_[(static_cast<std::size_t>(rows_ - 1 - iy) * columns_ + ix) * 2];
    const float* se = sw + 2;
    const float* nw = sw - 2 * static_cast<std::ptrdiff_t>(columns_);
    const float* ne = nw + 2;
    // The weights of the south-west, south-east, north-west and north-east
    // nodes, summed in that order.
    double east = fx;
    double west = 1. - fx;
    const double w_sw = west * (1. - fy);
    const double w_se = east * (1. - fy);
    west *= fy;
    east *= fy;
    const double w_nw = west;
    const double w_ne = east;
    return GridPoint{
        w_sw * sw[1] + w_se * se[1] + w_nw * nw[1] + w_ne * ne[1],
        w_sw * sw[0] + w_se * se[0] + w_nw * nw[0] + w_ne * ne[0],
    };
}

HorizontalShift::Result HorizontalShift::Forward(const GridPoint& osgb36) const {
    if (!extent_.Holds(osgb36, kEdgeMargin)) {
        return {Outcome::kOutside, {}};
    }
    const std::optional<GridPoint> offsets =
        Offsets({osgb36.lam - extent_.west, osgb36.phi - extent_.south});
    if (!offsets) {
        return {Outcome::kOutside, {}};
    }
    return {Outcome::kShifted, {osgb36.lam + offsets->lam, osgb36.phi + offsets->phi}};
}

HorizontalShift::Result HorizontalShift::Inverse(const GridPoint& etrs89) const {
    if (!extent_.Holds(etrs89, kEdgeMargin)) {
        return {Outcome::kOutside, {}};
    }
    // Counted from the south-western node throughout.
    const GridPoint target{etrs89.lam - extent_.west, etrs89.phi - extent_.south};
    const std::optional<GridPoint> first = Offsets(target);
    if (!first) {
        return {Outcome::kOutside, {}};
    }
    GridPoint estimate{target.lam - first->lam, target.phi - first->phi};
    int steps = kInverseSteps;
    GridPoint miss;
    do {
        const std::optional<GridPoint> offsets = Offsets(estimate);
        if (!offsets) {
            // The estimate left the grid at its edge: the last one stands.
            break;
        }
        miss = {estimate.lam + offsets->lam - target.lam, estimate.phi + offsets->phi - target.phi};
        estimate.lam -= miss.lam;
        estimate.phi -= miss.phi;
    } while (--steps &&
             miss.lam * miss.lam + miss.phi * miss.phi > kInverseTolerance * kInverseTolerance);
    if (steps == 0) {
        return {Outcome::kNoConvergence, {}};
    }
    return {Outcome::kShifted, {estimate.lam + extent_.west, estimate.phi + extent_.south}};
}

}  // namespace ostn15
