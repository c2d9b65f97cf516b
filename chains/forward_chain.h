#pragma once

#include <array>
#include <string_view>

#include "chains/chain_texts.h"
#include "chains/datum_step.h"

// The forward chain as a function of the two texts of a WGS84 position in
// decimal degrees, as typed or composed: every text it writes, the easting
// and northing it leaves (the window's GridEast and GridNorth), and how it
// ended. The window's update and the batch converter both run it.
namespace chains {

// Its outputs, in the order it writes them.
inline constexpr std::array<Output, 5> kForwardOutputs = {
    Output::LocalLat, Output::LocalLon, Output::Easting, Output::Northing, Output::GridReference,
};

// The outputs blanked when the position lies off the grid: the easting and
// northing empty, the grid reference one blank.
inline constexpr std::array<Output, 3> kBlankedOffTheGrid = {
    Output::Easting,
    Output::Northing,
    Output::GridReference,
};

struct ForwardResult {
    Outcome outcome = Outcome::Failed;  // Converted, OutsideTheGrid, OutsideDatumGrid or Failed
    OutputTexts texts;                  // the texts of kForwardOutputs
    // The WGS84 position read from the texts; set unless a number failed.
    geodesy::LatLong wgs84{0, 0};
    // The easting and northing as shown, read back; not set when it failed.
    double GridEast = 0;
    double GridNorth = 0;
};

// Converts the WGS84 position of the texts `lat` and `lon` into `out`, whose
// strings are reused. The datum step gives the position on the grid's datum
// (OSGB36), shown to 7 decimals; the projection works on that position as
// shown (Helmert) or on the step's unrounded position (OSTN15), as the step
// says; the grid reference on the easting and northing as shown.
//
// Off the grid's extent the local position stays, the easting and northing
// are empty and the grid reference is one blank. Outside the datum step's
// grid, or when a number or a step fails, every output is blank
// (FailForward).
void RunForwardChain(std::string_view lat, std::string_view lon, ForwardResult& out,
                     const DatumStep& datum = HelmertDatum());

// The outputs of a failed run: empty, the grid reference one blank.
void FailForward(ForwardResult& out);

}  // namespace chains
