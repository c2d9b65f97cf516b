#pragma once

#include <stdexcept>
#include <string>

namespace ostn15 {

// A grid file that is missing, unreadable, not the file the program was built
// with, or that PROJ cannot open. what() names the file and the reason, e.g.
// "cannot read the OSTN15 grid /usr/share/zoridivod/ostn15/...: No such file
// or directory". No figure is made without both grids intact.
class GridError : public std::runtime_error {
  public:
    explicit GridError(const std::string& what) : std::runtime_error(what) {}
};

// PROJ failed on a point for another reason than the point lying outside a
// grid: a fault of this program or of PROJ, never of the point.
class TransformError : public std::runtime_error {
  public:
    explicit TransformError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace ostn15
