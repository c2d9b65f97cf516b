#pragma once

#include <string>
#include <string_view>

#include "gridref/reference_entry.h"

// References of the Irish Grid: one letter of the 100 km square, counted
// from the false origin in the letter square A to Z without I ("V" in the
// south-west, "E" in the north-east), then the figures within it. Unlike the
// National Grid's, they are made in plain integer arithmetic on the whole
// metres.
namespace gridref {

// The letter check: true unless the letters are one letter A to Z other
// than I, in either case.
bool IrishLettersRejected(std::string_view letters);

// Decodes a letter and up to five easting and northing figures into metres,
// each figure text read as the window reads it (PaddedFigures). The letter
// must pass the letter check. Throws numtext::NumberOutOfRange for figures
// beyond the range of a double.
EastNorth IrishToEastNorth(std::string_view letter, std::string_view east_digits,
                           std::string_view north_digits);

// The 13-character reference of a point in the squares (the grid's extent):
// the letter, two
// blanks, five easting digits, two blanks, five northing digits, each the
// whole metres within the square, truncated ("O  15900  34671"). Written
// into `text`, whose storage is reused.
void EastNorthToIrish(double E, double N, std::string& text);

}  // namespace gridref
