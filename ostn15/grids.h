#pragma once

#include <filesystem>
#include <string_view>

#include "ostn15/errors.h"

// The two grid files of the data folder, found and checked before PROJ is
// given them: OSTN15 (the horizontal OSGB36 <-> ETRS89 transformation) and
// OSGM15 (the geoid from ETRS89 ellipsoidal heights to ODN heights).
namespace ostn15 {

// One grid file as the program was built with it.
struct GridFile {
    std::string_view label;   // "OSTN15 grid", "OSGM15 geoid"
    std::string_view name;    // file name in ostn15/ of the data folder
    std::string_view sha256;  // lower-case hexadecimal, from the build's copy
};

GridFile HorizontalGrid();
GridFile GeoidGrid();

// Throws GridError naming `path` unless it is a regular file that can be read
// whole and whose SHA-256 is `grid.sha256`, or when PROJ could not be handed
// its path (a comma, a double quote, a tab or a line end in it).
void CheckGrid(const std::filesystem::path& path, const GridFile& grid);

// Both grids found in ostn15/ of a data folder and checked: the value that
// one process makes once and every transformer is made from. Copyable and
// immutable, so threads may share it.
class Grids {
  public:
    // Reads both files whole (about 5 MB). Throws GridError naming the first
    // file that is missing, unreadable or not the one built with.
    explicit Grids(const std::filesystem::path& data_folder);

    // Absolute paths.
    const std::filesystem::path& Horizontal() const { return horizontal_; }
    const std::filesystem::path& Geoid() const { return geoid_; }

  private:
    std::filesystem::path horizontal_;
    std::filesystem::path geoid_;
};

}  // namespace ostn15
