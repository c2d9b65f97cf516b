#pragma once

#include <string>

#include "regions/index_builder.h"

namespace regions::index {

// The C++ source that defines TheIrishIndex() with these parts, every double
// written as the shortest text that reads back as the same double. `from`
// names the outline in the source's first line.
std::string IndexSource(const BuiltIndex& built, const std::string& from);

}  // namespace regions::index
