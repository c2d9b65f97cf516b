#pragma once

#include <stdexcept>
#include <string>

namespace ostn15 {

// A grid file that is missing, unreadable, not the file the program was built
// with, or that does not decode as its grid. what() names the file and the
// reason, e.g. "cannot read the OSTN15 grid /usr/share/zoridivod/ostn15/...:
// No such file or directory". No figure is made without both grids intact.
class GridError : public std::runtime_error {
  public:
    explicit GridError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace ostn15
