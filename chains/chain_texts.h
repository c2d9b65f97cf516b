#pragma once

#include <array>
#include <string>

#include "chains/outputs.h"

namespace chains {

// How a run of a chain ended.
enum class Outcome {
    Converted,       // every output written
    Failed,          // a number or a step of the road failed: its outputs blank
    NgrError,        // the grid letters name no square: "NGR ERROR"
    OutsideTheGrid,  // a WGS84 position whose easting and northing lie off the grid
    // The datum step's grid (OSTN15) does not hold the position: the outputs
    // that would come from it are blank.
    OutsideDatumGrid,
};

// The texts a chain writes, by output; their strings keep their storage
// from one run to the next.
class OutputTexts {
  public:
    std::string& operator[](Output o) { return texts_[IndexOf(o)]; }
    const std::string& operator[](Output o) const { return texts_[IndexOf(o)]; }

  private:
    std::array<std::string, kOutputCount> texts_;
};

}  // namespace chains
