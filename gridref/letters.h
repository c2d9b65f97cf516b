#pragma once

#include <string_view>

// The 5 × 5 square of grid letters (no "I"), used for both letters of a
// reference: for the first letter each cell is 500 km, for the second 100 km.
namespace gridref {

// Read row by row from the southern row up, each row west to east.
inline constexpr std::string_view GridLettersFromSouth = "VWXYZQRSTULMNOPFGHJKABCDE";
// Read row by row from the northern row down, each row west to east.
inline constexpr std::string_view GridLettersFromNorth = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

}  // namespace gridref
