/*
 * Answers geoid undulations from a raster whose samples the constructor takes over by move.
 * Undulation turns a position into fractional node coordinates counted from the west and south,
 * and blends the four nodes around it.
 */
#include "ostn15/geoid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ostn15 {

Geoid::Geoid(GeoRaster&& raster)
    : extent_(raster.west, raster.north, raster.lon_step, raster.lat_step, raster.columns,
              raster.rows),
      nodes_per_lam_(1 / extent_.lam_step),
      nodes_per_phi_(1 / extent_.phi_step),
      columns_(raster.columns),
      rows_(raster.rows) {
    if (raster.bands != 1) {
        throw RasterError("it has not the one band of a geoid");
    }
    if (raster.nodata) {
        // Narrowed to float to match the samples it is compared with: 0.1 as a double does not
        // equal 0.1 as a float.
        nodata_ = static_cast<float>(*raster.nodata);
    }
    nodes_ = std::move(raster.samples);
}

std::optional<double> Geoid::Undulation(const GridPoint& etrs89) const {
    // Unlike the shift's, the geoid's extent has no margin beyond its nodes.
    if (!extent_.Holds(etrs89, 0)) {
        return std::nullopt;
    }
    double x = (etrs89.lam - extent_.west) * nodes_per_lam_;
    double y = (etrs89.phi - extent_.south) * nodes_per_phi_;
    // On the outer nodes' line a point takes the last cell.
    const int ix = std::max(0, static_cast<int>(std::lround(std::floor(x))));
    const int iy = std::max(0, static_cast<int>(std::lround(std::floor(y))));
    x -= ix;
    y -= iy;
    // In the last column or row the neighbour would lie outside the grid, so it is clamped to the
    // node itself.
    const int ix2 = std::min(ix + 1, columns_ - 1);
    const int iy2 = std::min(iy + 1, rows_ - 1);
    const float node[4] = {Node(ix, iy), Node(ix2, iy), Node(ix, iy2), Node(ix2, iy2)};
    // South-west, south-east, north-west, north-east, in that order.
    const double xy = x * y;
    // For x = 0.25 and y = 0.5 the weights are 0.375, 0.125, 0.375 and 0.125, which sum to 1.
    const double weight[4] = {1.0 - x - y + xy, x - xy, y - xy, xy};
    double value = 0;
    double total = 0;
    int used = 0;
    for (int i = 0; i < 4; ++i) {
        if (nodata_ && node[i] == *nodata_) {
            continue;
        }
        value += node[i] * weight[i];
        total += weight[i];
        ++used;
    }
    if (used == 0) {
        return std::nullopt;
    }
    if (used != 4) {
        value /= total;
    }
    return value;
}

}  // namespace ostn15
