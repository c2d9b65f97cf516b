#pragma once

#include <optional>
#include <string_view>

namespace grids {

// The datum transformation that a run of the chains uses between WGS84 and
// OSGB36: the published seven-parameter Helmert set (the window's own, and
// the default everywhere), or Ordnance Survey's OSTN15 grid, which defines
// the National Grid and takes WGS84 positions as ETRS89.
enum class Transformation { Helmert, Ostn15 };

// The name on the command lines and in scripts: "helmert", "ostn15".
std::string_view OptionNameOf(Transformation t);
std::optional<Transformation> TransformationNamed(std::string_view option_name);

// The name in copied results and descriptions: "Helmert", "OSTN15".
std::string_view ShortNameOf(Transformation t);

// The transformation in words: "the seven-parameter Helmert shift", "OSTN15".
std::string_view LongNameOf(Transformation t);

}  // namespace grids
