#include "position/grid_square.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "gridref/letters.h"

namespace position::detail {
namespace {

constexpr std::uint32_t kSquare = 100000;      // metres of a 100 km square
constexpr std::uint32_t kBigSquare = 500000;   // metres of a 500 km square
constexpr std::uint32_t kNoSquare = 10000000;  // beyond every square

// The whole metres before the point, or kNoSquare for 10000000 and more
// (any length of leading zeros is fine).
std::uint32_t WholeMetres(std::string_view text, std::size_t point) {
    std::uint32_t metres = 0;
    for (std::size_t i = 0; i < point; ++i) {
        metres = metres * 10 + static_cast<std::uint32_t>(text[i] - '0');
        // Checked at each digit so that a long run cannot overflow: metres stays below 10000000
        // before the next multiplication. The text before the point must be digits only, without a
        // sign.
        if (metres >= kNoSquare) {
            return kNoSquare;
        }
    }
    return metres;
}

// Replaces the whole metres by their five low-order digits.
void KeepFiveDigits(std::string& text, std::size_t point, std::uint32_t metres) {
    char digits[5];
    std::uint32_t within = metres % kSquare;
    for (int k = 4; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + within % 10);
        within /= 10;
    }
    text.replace(0, point, digits, 5);
}

}  // namespace

bool ToSquareFigures(std::string& east, std::string& north, std::string& letters) {
    const std::size_t east_point = std::min(east.find('.'), east.size());
    const std::size_t north_point = std::min(north.find('.'), north.size());
    const std::uint32_t e = WholeMetres(east, east_point);
    const std::uint32_t n = WholeMetres(north, north_point);
    if (e >= 2 * kBigSquare || n >= 3 * kBigSquare) {
        return false;
    }
    // The first letter names the 500 km square: S and T south of 500 km, N
    // and O to 1000 km, H and J beyond; the second the 100 km square in it.
    // Both come from the letter square read from the south, whose cell S
    // holds the grid's origin (column 2, row 1).
    const std::uint32_t column1 = 2 + e / kBigSquare;
    const std::uint32_t row1 = 1 + n / kBigSquare;
    const std::uint32_t column2 = (e % kBigSquare) / kSquare;
    const std::uint32_t row2 = (n % kBigSquare) / kSquare;
    letters.clear();
    letters += gridref::GridLettersFromSouth[5 * row1 + column1];
    letters += gridref::GridLettersFromSouth[5 * row2 + column2];
    KeepFiveDigits(east, east_point, e);
    KeepFiveDigits(north, north_point, n);
    return true;
}

}  // namespace position::detail
