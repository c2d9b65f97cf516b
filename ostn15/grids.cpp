/*
 * Ties each grid member to its file under one data folder.
 */
#include "ostn15/grids.h"

#include "ostn15/geoid_heights.h"

namespace ostn15 {

// Member declaration order, not this list, makes OSTN15 load first.
Grids::Grids(const std::filesystem::path& data_folder)
    : horizontal_(GridPath(data_folder, HorizontalGrid()), HorizontalGrid()),
      geoid_(GridPath(data_folder, GeoidGrid()), GeoidGrid()) {}

}  // namespace ostn15
