#pragma once

#include <filesystem>

#include "ostn15/checked_grid.h"
#include "ostn15/errors.h"
#include "ostn15/geoid.h"
#include "ostn15/horizontal_shift.h"

// The two grids of the data folder, each read once and checked, and decoded
// in memory from the checked bytes: OSTN15 (the horizontal OSGB36 <-> ETRS89
// transformation) and OSGM15 (the geoid from ETRS89 ellipsoidal heights to
// ODN heights).
namespace ostn15 {

// Both grids found in ostn15/ of a data folder: the value that one process
// makes once and shares, read-only, with every thread that converts. Both
// files are read whole and checked when it is made (the OSTN15 grid first);
// each is decoded from those bytes when first used. The files are not opened
// again, so a grid removed or replaced afterwards changes no figure.
class Grids {
  public:
    // Throws GridError naming the first file that is missing, unreadable, not
    // the one built with, or not a grid.
    explicit Grids(const std::filesystem::path& data_folder);

    // Decoded when first asked for; each throws GridError naming the file
    // should it not inflate.
    const HorizontalShift& Horizontal() const { return horizontal_.Get(); }
    const Geoid& GeoidModel() const { return geoid_.Get(); }
    // The checked geoid itself, decoded or not.
    const CheckedGrid<ostn15::Geoid>& CheckedGeoid() const { return geoid_; }

  private:
    CheckedGrid<HorizontalShift> horizontal_;
    CheckedGrid<Geoid> geoid_;
};

}  // namespace ostn15
