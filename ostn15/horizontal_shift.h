#pragma once

#include <optional>
#include <vector>

#include "ostn15/geotiff_raster.h"
#include "ostn15/grid_point.h"

namespace ostn15 {

// A horizontal shift grid (OSTN15): at each node the latitude and longitude
// offsets from the grid's datum (OSGB36) to the other (ETRS89), interpolated
// bilinearly between the four nodes around a point. Immutable once made, so
// any number of threads may share one.
class HorizontalShift {
  public:
    static constexpr int kBands = 2;

    enum class Outcome { kShifted, kOutside, kNoConvergence };
    struct Result {
        Outcome outcome;
        GridPoint point;  // only when shifted
    };

    // From a raster of two bands, the latitude and the longitude offset in
    // arc-seconds, longitude positive east. Throws RasterError otherwise.
    explicit HorizontalShift(GeoRaster&& raster);

    // OSGB36 to ETRS89: the point plus the offsets at it.
    Result Forward(const GridPoint& osgb36) const;
    // ETRS89 to OSGB36: the point whose forward shift lands on `etrs89`,
    // found by iteration from the point less the offsets at `etrs89`.
    Result Inverse(const GridPoint& etrs89) const;

  private:
    // The offsets at a point given from the south-western node, in radians;
    // none beyond the nodes.
    std::optional<GridPoint> Offsets(const GridPoint& from_corner) const;

    GridExtent extent_;
    int columns_, rows_;
    // Per node, row by row from the northern one as the file holds them:
    // latitude offset, longitude offset, in radians as single-precision
    // numbers.
    std::vector<float> nodes_;
};

}  // namespace ostn15
