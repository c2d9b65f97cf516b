#pragma once

#include "ostn15/grids.h"

namespace ostn15_test {

// The grids found and checked once for the whole test program, in the data
// folder of the build tree beside it, as a program of the package finds them.
const ostn15::Grids& BuildGrids();

}  // namespace ostn15_test
