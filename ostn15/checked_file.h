#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "ostn15/errors.h"
#include "ostn15/grid_files.h"

namespace ostn15 {

// The bytes of the grid file at `path`, read once: a regular file of exactly
// `grid.bytes` bytes (its size is checked before anything is read, so a file
// of the wrong size, however large or sparse, is refused at once) whose
// SHA-256 is `grid.sha256`. These bytes are then the only source of the
// grid: the path is never opened again. Throws GridError naming the file and
// the reason.
std::vector<std::byte> ReadCheckedGrid(const std::filesystem::path& path, const GridFile& grid);

}  // namespace ostn15
