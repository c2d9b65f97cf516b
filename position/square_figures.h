#pragma once

#include <string>

namespace position::detail {

// Turns an easting and a northing in metres, each written as digits with at
// most one point, into the letters of the 100 km square that holds them and
// the figures within it, by text arithmetic alone: the five low-order digits
// of the whole metres, zero-padded, then the fraction as written. The
// figures replace the texts in place. Only the squares below S T, N O and
// H J are known to the decoding: an easting of 1000000 m or more or a
// northing of 1500000 m or more lies in none, and then false is returned with
// the texts left as they were.
bool ToSquareFigures(std::string& east, std::string& north, std::string& letters);

// The same with the Irish Grid's one letter: only its 25 squares, below
// 500000 m each way, are known.
bool ToIrishSquareFigures(std::string& east, std::string& north, std::string& letters);

}  // namespace position::detail
