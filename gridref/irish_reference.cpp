/*
 * Converts Irish Grid references to metres and back, with the letters and square size taken from
 * the shared grid table. Decoding splits the letter's index into column and row and adds the
 * figures; encoding divides whole metres into square and remainder. Decoding doesn't repeat the
 * letter check, so callers run it first.
 */
#include "gridref/irish_reference.h"

#include <cmath>
#include <cstdint>

#include "grids/grid_table.h"
#include "numtext/text_ops.h"

namespace gridref {
namespace {

constexpr const grids::LetterSquare& kSquare = grids::kIrishGrid.square;
constexpr std::int64_t kSquareMetres = kSquare.square_metres;
constexpr std::int64_t kColumns = kSquare.columns;

// The index in the letter square of a capital letter; none for another.
std::size_t IndexOf(char letter) {
    return kSquare.from_south.find(letter);
}

// Filled from the last digit back, so 42 gives "00042"; value must lie in 0 to 99999, as higher
// digits are dropped.
void AppendFiveDigits(std::int64_t value, std::string& text) {
    char digits[5];
    for (int k = 4; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    text.append(digits, 5);
}

}  // namespace

bool IrishLettersRejected(std::string_view letters) {
    // The size test comes first, so letters[0] is never read from an empty text.
    return letters.size() != 1 ||
           IndexOf(numtext::UpperAscii(letters[0])) == std::string_view::npos;
}

EastNorth IrishToEastNorth(std::string_view letter, std::string_view east_digits,
                           std::string_view north_digits) {
    const std::size_t index = IndexOf(numtext::UpperAscii(letter.front()));
    // With five columns, index 13 is column 3, row 2.
    const double column = static_cast<double>(static_cast<std::int64_t>(index) % kColumns);
    const double row = static_cast<double>(static_cast<std::int64_t>(index) / kColumns);
    // Padding is on the right: "7" counts as 70000 m.
    const numtext::LeadingNumber east = PaddedFigures(east_digits);
    const numtext::LeadingNumber north = PaddedFigures(north_digits);
    return {column * static_cast<double>(kSquareMetres) + east.value,
            row * static_cast<double>(kSquareMetres) + north.value,
            east.written_with_exponent || north.written_with_exponent};
}

void EastNorthToIrish(double E, double N, std::string& text) {
    // With 100 km squares, E = 315900.7 floors to 315900: column 3, remainder 15900.
    const auto east = static_cast<std::int64_t>(std::floor(E));
    const auto north = static_cast<std::int64_t>(std::floor(N));
    text.assign(1, grids::SquareLetter(kSquare, static_cast<std::uint32_t>(east / kSquareMetres),
                                       static_cast<std::uint32_t>(north / kSquareMetres)));
    text += "  ";
    AppendFiveDigits(east % kSquareMetres, text);
    text += "  ";
    AppendFiveDigits(north % kSquareMetres, text);
}

}  // namespace gridref
