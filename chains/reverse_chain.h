#pragma once

#include <array>
#include <span>
#include <string_view>

#include "chains/chain_texts.h"
#include "chains/datum_step.h"

// The reverse chain as a function of the three texts of a typed grid
// reference: the letter check, the decoding into an easting and northing,
// the inverse projection and the datum step, every output it writes and how
// it ended. Unlike the forward chain it hands full-precision numbers from
// stage to stage; text is only ever its output. The window's NGRcalc and the
// batch converter both run it.
namespace chains {

// Every output, in the order the chain writes them. A copy (the degrees and
// hemisphere of the WGS84 degrees, minutes and seconds) comes after the
// output it copies.
inline constexpr std::array<Output, 23> kReverseOutputs = {
    Output::RefEasting,
    Output::RefNorthing,
    Output::RefLocalLat,
    Output::RefLocalLon,
    Output::LocalLatDegrees,
    Output::LocalLatMinutes,
    Output::LocalLonDegrees,
    Output::LocalLonMinutes,
    Output::LocalLonHemisphere,
    Output::RefWgs84Lat,
    Output::RefWgs84Lon,
    Output::Wgs84LatDegrees,
    Output::Wgs84LatMinutes,
    Output::Wgs84LonDegrees,
    Output::Wgs84LonMinutes,
    Output::Wgs84LonHemisphere,
    Output::Wgs84LatDmsDegrees,
    Output::Wgs84LonDmsDegrees,
    Output::Wgs84LonDmsHemisphere,
    Output::Wgs84LatDmsMinutes,
    Output::Wgs84LatDmsSeconds,
    Output::Wgs84LonDmsMinutes,
    Output::Wgs84LonDmsSeconds,
};

struct GridReferenceTexts {
    std::string_view letters, east, north;  // the letters and the two figure groups, as typed
};

struct ReverseResult {
    Outcome outcome = Outcome::Failed;  // Converted, NgrError, OutsideDatumGrid or Failed
    // Whether the reference was decoded: then GridEast and GridNorth hold its
    // easting and northing in metres, also when the run failed after it.
    bool decoded = false;
    double GridEast = 0;
    double GridNorth = 0;
    OutputTexts texts;  // the texts of the outputs asked for
    // The WGS84 position in full precision, when converted.
    geodesy::LatLong wgs84{0, 0};
};

// The letter check: true when the letters name no square of the grid.
bool LettersRejected(const grids::Grid& grid, std::string_view letters);

// Runs the chain on a typed reference and writes the texts of every output
// into `out`. Rejected letters give NgrError; figures beyond the range of a
// double or written with an exponent (such as "12e10", no place in a
// square), or a step that cannot give a finite result, give Failed. Either
// way every output is empty. A position outside the datum step's grid gives
// OutsideDatumGrid: the easting, northing and local outputs are written,
// the WGS84 ones (ShowsWgs84) are empty.
void RunReverseChain(const GridReferenceTexts& reference, ReverseResult& out,
                     const DatumStep& datum = HelmertDatum());

// The same, writing only `outputs`, a choice of kReverseOutputs.
void RunReverseChain(const GridReferenceTexts& reference, std::span<const Output> outputs,
                     ReverseResult& out, const DatumStep& datum = HelmertDatum());

// The chain from an easting and northing in metres, such as the centre of the
// square a reference names, instead of a typed reference: no letter check
// and no decoding, the road and `outputs` (a choice of kReverseOutputs) as
// from a reference that decodes to that point. GridEast and GridNorth hold
// the point. Converted; OutsideDatumGrid as from a reference; or Failed with
// `outputs` empty where a step cannot give a finite result.
void RunReverseChainAt(double east, double north, std::span<const Output> outputs,
                       ReverseResult& out, const DatumStep& datum = HelmertDatum());

}  // namespace chains
