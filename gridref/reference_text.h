#pragma once

#include <string>
#include <string_view>

namespace gridref {

// True when the easting and northing (metres) lie in the National Grid's
// extent, both ends included.
bool E_N_in_Grid(double E, double N);

// The 16-character reference of a point inside the grid: two letters, two
// blanks, five easting digits, two blanks, five northing digits. The digits
// are the whole metres within the 100 km square, truncated.
std::string E_N_to_NGR(double E, double N);
// The same written into `text`, whose storage is reused.
void E_N_to_NGR(double E, double N, std::string& text);

// A reference text with `figures` figures in all (2, 4, 6, 8 or 10): its
// letters and each figure group cut to half of them, so truncated, never
// rounded, parted by single blanks: "TQ  30028  80380" with 6 is
// "TQ 300 803". Written into `out`, whose storage is reused.
void ShortReference(std::string_view reference, int figures, std::string& out);

}  // namespace gridref
