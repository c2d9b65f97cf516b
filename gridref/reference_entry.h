#pragma once

#include <string_view>

#include "numtext/number_parse.h"

namespace gridref {

// The letter check of a typed grid reference: true when the letters must be
// rejected ("NGR ERROR"). Accepted are, in either case, a first letter S, T,
// N, O, H or J followed by a letter A to Z other than I (no square bears I).
bool NGR_Letters_Rejected(std::string_view letters);

struct EastNorth {
    double East;
    double North;
    // A padded figure text read as a number written with an exponent ("12e1"
    // pads to "12e10", "1e" to "1e000"): no figures of a square, and the
    // reverse conversion refuses to go on from them.
    bool written_with_exponent = false;
};

// A figure text of a reference as the window reads it: padded with zeros to
// five characters, so "12" is 12000 m into the square and "" is 0, then
// read by the leading-number rule. Throws numtext::NumberOutOfRange for
// figures beyond the range of a double.
numtext::LeadingNumber PaddedFigures(std::string_view digits);

// Decodes typed letters and up to five easting and northing figures into
// metres. Each figure text is padded with zeros to five characters, so "12"
// means 12 km into the square; an empty text means 0. Throws
// numtext::NumberOutOfRange for figures beyond the range of a double.
EastNorth NGR_to_E_N(std::string_view letters, std::string_view eastDigits,
                     std::string_view northDigits);

}  // namespace gridref
