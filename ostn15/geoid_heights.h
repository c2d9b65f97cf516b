#pragma once

#include <filesystem>

#include "geodesy/roads.h"
#include "ostn15/checked_grid.h"
#include "ostn15/geoid.h"
#include "ostn15/grid_files.h"
#include "ostn15/status.h"

// Heights by an OSGM15 geoid: a height on its height datum is the
// ellipsoidal (ETRS89) height less the geoid undulation N at the ETRS89
// position, H = h - N, and back. The undulation is interpolated as PROJ's
// vgridshift step fed by proj_torad does it, bit for bit.
namespace ostn15 {

// The undulation N at an ETRS89 position (decimal degrees); kOutsideGeoid
// beyond the geoid's nodes or where no node of the cell has data, kNoFigure
// where the grid does not decode.
Height UndulationAt(const CheckedGrid<Geoid>& geoid, const geodesy::LatLong& etrs89);

// One geoid file of the data folder (ireland/ for Malin Head's and
// Belfast's), read once and checked now, decoded when first used, shared
// read-only by every thread.
class GeoidHeights {
  public:
    // Throws GridError naming the file when it is missing, unreadable, not
    // the one built with, or not a grid.
    GeoidHeights(const std::filesystem::path& data_folder, const GridFile& file);

    Height ToLocal(const geodesy::LatLong& etrs89, double ellipsoidal_height) const;
    Height ToEllipsoidal(const geodesy::LatLong& etrs89, double local_height) const;

  private:
    CheckedGrid<Geoid> geoid_;
};

// The file `file` of a data folder, by an absolute path. Throws GridError
// when the folder cannot be made absolute.
std::filesystem::path GridPath(const std::filesystem::path& data_folder, const GridFile& file);

}  // namespace ostn15
