#pragma once

#include <string>
#include <string_view>

#include "geodesy/roads.h"
#include "gridref/reference_entry.h"
#include "grids/grid_table.h"

// The roads of a grid that do not depend on the transformation, made once
// from its row of the grid table: its projection both ways and its
// references (their letter check, decoding and text).
namespace chains {

// A grid's Transverse Mercator: the National Grid's in the window's own
// series, every other in full precision.
class Projection {
  public:
    virtual ~Projection() = default;
    // Throw errors::ComputationError where no finite result can be given.
    virtual geodesy::Grid Projected(const geodesy::LatLong& local) const = 0;
    virtual geodesy::LatLong Unprojected(const geodesy::Grid& grid) const = 0;
};

// How a grid names its points: letters and figures (the National Grid's
// two letters, the Irish Grid's one), or plain eastings and northings in
// metres for a grid without references.
class References {
  public:
    virtual ~References() = default;
    // Whether the grid has letters at all; without them a "reference" is an
    // easting and a northing, and its letters are not read.
    virtual bool HasLetters() const = 0;
    // True when the letters name no square ("NGR ERROR").
    virtual bool LettersRejected(std::string_view letters) const = 0;
    // Letters that pass the check and two figure texts (or an easting and a
    // northing) to metres. Throws numtext::NumberOutOfRange for figures
    // beyond a double.
    virtual gridref::EastNorth Decode(std::string_view letters, std::string_view east,
                                      std::string_view north) const = 0;
    // The reference of a point in the grid's extent, as the window shows it
    // ("TQ  30028  80380"); empty without letters.
    virtual void Text(double east, double north, std::string& text) const = 0;
};

struct GridRoads {
    const grids::Grid& grid;
    const Projection& projection;
    const References& references;
};

// The roads of a grid of the table, made on first use and kept.
const GridRoads& RoadsOf(const grids::Grid& grid);

}  // namespace chains
