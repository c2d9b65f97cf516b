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
// stage to stage; field text is only ever its output. The window's NGRcalc
// and the batch converter both run it.
namespace chains {

// Every output, in the order the window writes it. A copy (Text13, Text12,
// Text14) comes after the output it copies.
inline constexpr std::array<Field, 23> kReverseOutputs = {
    Field::Label17, Field::Label18, Field::Text4,  Field::Text1,  Field::Text23, Field::Text22,
    Field::Text20,  Field::Text21,  Field::Text19, Field::Text6,  Field::Text5,  Field::Text7,
    Field::Text8,   Field::Text10,  Field::Text9,  Field::Text11, Field::Text13, Field::Text12,
    Field::Text14,  Field::Text16,  Field::Text17, Field::Text15, Field::Text18,
};

// The outputs emptied while the letters name no square, in the order they are
// emptied. The three W/E letters keep their texts.
inline constexpr std::array<Field, 20> kEmptiedOnNgrError = {
    Field::Label17, Field::Label18, Field::Text1,  Field::Text4,  Field::Text20,
    Field::Text21,  Field::Text22,  Field::Text23, Field::Text5,  Field::Text6,
    Field::Text7,   Field::Text8,   Field::Text9,  Field::Text10, Field::Text12,
    Field::Text13,  Field::Text15,  Field::Text16, Field::Text17, Field::Text18,
};

struct GridReferenceTexts {
    std::string_view letters, east, north;  // as typed into NGRletin, NGRein, NGRnin
};

struct ReverseResult {
    Outcome outcome = Outcome::Failed;  // Converted, NgrError, OutsideDatumGrid or Failed
    // Whether the reference was decoded: then GridEast and GridNorth hold its
    // easting and northing in metres, also when the run failed after it.
    bool decoded = false;
    double GridEast = 0;
    double GridNorth = 0;
    FieldTexts texts;  // the texts of the outputs asked for
    // The WGS84 position in full precision, when converted.
    geodesy::LatLong wgs84{0, 0};
};

// Whether an output of the reverse chain shows a part of its WGS84 position:
// the outputs blanked when the datum step's grid does not hold the position.
bool ShowsWgs84(Field output);

// The letter check: true when the letters name no square of the grid.
bool LettersRejected(std::string_view letters);

// Runs the chain on a typed reference and writes the texts of every output
// into `out`. Rejected letters give NgrError; figures beyond the range of a
// double or written with an exponent (such as "12e10", no place in a
// square), or a step that cannot give a finite result, give Failed. Either
// way every output is empty. A position outside the datum step's grid gives
// OutsideDatumGrid: the easting, northing and OSGB36 outputs are written,
// the WGS84 ones are empty.
void RunReverseChain(const GridReferenceTexts& reference, ReverseResult& out,
                     const DatumStep& datum = HelmertDatum());

// The same, writing only `outputs`, a choice of kReverseOutputs.
void RunReverseChain(const GridReferenceTexts& reference, std::span<const Field> outputs,
                     ReverseResult& out, const DatumStep& datum = HelmertDatum());

// The chain from an easting and northing in metres, such as the centre of the
// square a reference names, instead of a typed reference: no letter check
// and no decoding, the road and `outputs` (a choice of kReverseOutputs) as
// from a reference that decodes to that point. GridEast and GridNorth hold
// the point. Converted; OutsideDatumGrid as from a reference; or Failed with
// `outputs` empty where a step cannot give a finite result.
void RunReverseChainAt(double east, double north, std::span<const Field> outputs,
                       ReverseResult& out, const DatumStep& datum = HelmertDatum());

}  // namespace chains
