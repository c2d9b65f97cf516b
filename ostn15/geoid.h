#pragma once

#include <optional>
#include <vector>

#include "ostn15/geotiff_raster.h"
#include "ostn15/grid_point.h"

namespace ostn15 {

// A geoid model (OSGM15): the undulation N in metres at each node,
// interpolated bilinearly between the four nodes around a point. A node with
// the file's no-data value carries no weight: the undulation of a cell with
// some of its nodes missing is the mean of the others by their weights, and a
// cell with none has none. Immutable once made, so any number of threads may
// share one.
class Geoid {
  public:
    static constexpr int kBands = 1;

    // From a raster of one band of undulations. Throws RasterError otherwise.
    explicit Geoid(GeoRaster&& raster);

    // N at an ETRS89 position; none beyond the nodes or where no node of the
    // cell has data.
    std::optional<double> Undulation(const GridPoint& etrs89) const;

  private:
    GridExtent extent_;
    double nodes_per_lam_, nodes_per_phi_;  // the inverse spacings
    int columns_, rows_;
    std::optional<float> nodata_;
    // Per node, row by row from the northern one as the file holds them.
    std::vector<float> nodes_;

    float Node(int x, int y_from_south) const {
        return nodes_[static_cast<std::size_t>(rows_ - 1 - y_from_south) * columns_ + x];
    }
};

}  // namespace ostn15
