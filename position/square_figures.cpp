/*
 * Splits metre coordinates into a square's letters and the figures inside it, working on the digit
 * text so that the fraction is never parsed or rounded. Both converters find the points, read the
 * whole metres, test the range, and only then write letters and figures, so a false return leaves
 * the three strings untouched.
 */
#include "position/square_figures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "grids/grid_table.h"

namespace position::detail {
namespace {

constexpr const grids::LetterSquare& kLetters = grids::kNationalGrid.square;
constexpr std::uint32_t kBigSquareMetres = kLetters.big_square_metres;
constexpr std::uint32_t kSquareMetres = kLetters.square_metres;
constexpr std::uint32_t kNoSquare = 10000000;  // beyond every square

// The whole metres before the point, or kNoSquare for 10000000 and more
// (any length of leading zeros is fine).
std::uint32_t WholeMetres(std::string_view text, std::size_t point) {
    std::uint32_t metres = 0;
    for (std::size_t i = 0; i < point; ++i) {
        // Here metres is still under 10000000, so the result stays under 100000000 and fits 32
        // bits however long the text is.
        metres = metres * 10 + static_cast<std::uint32_t>(text[i] - '0');
        if (metres >= kNoSquare) {
            return kNoSquare;
        }
    }
    return metres;
}

// Replaces the whole metres by their five low-order digits.
void KeepFiveDigits(std::string& text, std::size_t point, std::uint32_t metres) {
    char digits[5];
    std::uint32_t within = metres % kSquareMetres;
    // Filled from the right to keep leading zeros: 500012 leaves 12, written 00012.
    for (int k = 4; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + within % 10);
        within /= 10;
    }
    // Only the part before the point is replaced, so 500012.75 becomes 00012.75.
    text.replace(0, point, digits, 5);
}

}  // namespace

bool ToSquareFigures(std::string& east, std::string& north, std::string& letters) {
    const std::size_t east_point = std::min(east.find('.'), east.size());
    const std::size_t north_point = std::min(north.find('.'), north.size());
    const std::uint32_t e = WholeMetres(east, east_point);
    const std::uint32_t n = WholeMetres(north, north_point);
    // kNoSquare lies above both limits, so an overlong number is refused here as well.
    if (e >= kLetters.big_columns * kBigSquareMetres || n >= kLetters.big_rows * kBigSquareMetres) {
        return false;
    }
    // Whole division counts squares from the origin: 530047 east and 180422 north give column 5
    // and row 1.
    const std::array<char, 2> square =
        grids::SquareLetters(kLetters, e / kSquareMetres, n / kSquareMetres);
    letters.assign(square.begin(), square.end());
    KeepFiveDigits(east, east_point, e);
    KeepFiveDigits(north, north_point, n);
    return true;
}

bool ToIrishSquareFigures(std::string& east, std::string& north, std::string& letters) {
    constexpr const grids::LetterSquare& kIrish = grids::kIrishGrid.square;
    const std::size_t east_point = std::min(east.find('.'), east.size());
    const std::size_t north_point = std::min(north.find('.'), north.size());
    const std::uint32_t e = WholeMetres(east, east_point);
    const std::uint32_t n = WholeMetres(north, north_point);
    // One side serves both directions because the grid has 5 squares each way: 5 times 100000 is
    // 500000 metres.
    const std::uint32_t side = kIrish.square_metres * static_cast<std::uint32_t>(kIrish.columns);
    if (e >= side || n >= side) {
        return false;
    }
    letters.assign(1, grids::SquareLetter(kIrish, e / kIrish.square_metres,
                                          n / kIrish.square_metres));
    KeepFiveDigits(east, east_point, e);
    KeepFiveDigits(north, north_point, n);
    return true;
}

}  // namespace position::detail
