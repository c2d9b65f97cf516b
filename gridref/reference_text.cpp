#include "gridref/reference_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "grids/grid_table.h"
#include "numtext/number_format.h"
#include "numtext/text_ops.h"

namespace gridref {
namespace {

using numtext::IntPart;

// The National Grid's letter square, in whose cell "S" its origin lies.
constexpr const grids::LetterSquare& kLetters = grids::kNationalGrid.square;
constexpr std::string_view GridLettersFromSouth = kLetters.from_south;
constexpr std::size_t kReferenceLength = 16;
constexpr double kSquare = kLetters.square_metres;
constexpr double kBigSquare = kLetters.big_square_metres;
constexpr double kOriginEast = kLetters.origin_column * kBigSquare;
constexpr double kOriginNorth = kLetters.origin_row * kBigSquare;

// Index in the letter table of the letter at `position` (from 1), taken as
// MidChars takes one character: a position below 1 counts as 1. An index
// beyond the table means no letter.
std::size_t LetterIndex(int position) {
    return position < 1 ? 0 : static_cast<std::size_t>(position - 1);
}

// True when NumberToText(whole) is a blank and at least five digits, so that
// its last five characters are the five low-order digits of the integer.
bool HasFiveDigitText(double whole) {
    return whole >= 10000 && whole < 1e15;
}

// The five low-order digits of a whole number, leading zeros kept, each
// from a 32-bit quotient.
void WriteFiveDigits(char* out, double whole) {
    const auto v = static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole) % 100000);
    const std::uint32_t pairs = v % 10000;
    out[0] = static_cast<char>('0' + v / 10000);
    out[1] = static_cast<char>('0' + pairs / 1000);
    out[2] = static_cast<char>('0' + pairs / 100 % 10);
    out[3] = static_cast<char>('0' + pairs / 10 % 10);
    out[4] = static_cast<char>('0' + pairs % 10);
}

// The remainder of a whole number divided by m: exact either way, by integer
// arithmetic where the number is a non-negative integer that 64 bits hold.
double WholeRemainder(double whole, std::uint64_t m) {
    if (whole >= 0 && whole < 9007199254740992.0) {  // 2^53
        return static_cast<double>(static_cast<std::uint64_t>(whole) % m);
    }
    return std::fmod(whole, static_cast<double>(m));
}

// The reference of any point, figure texts of any length: the letters that
// lie in the table, and the last five characters of each figure text.
std::string GeneralReference(std::size_t first, std::size_t second, double east, double north) {
    std::string text;
    for (const std::size_t index : {first, second}) {
        if (index < GridLettersFromSouth.size()) {
            text += GridLettersFromSouth[index];
        }
    }
    text += "  ";
    text += numtext::RightChars(numtext::NumberToText(east), 5);
    text += "  ";
    text += numtext::RightChars(numtext::NumberToText(north), 5);
    return text;
}

}  // namespace

bool E_N_in_Grid(double E, double N) {
    return grids::InExtent(grids::kNationalGrid, E, N);
}

std::string E_N_to_NGR(double E, double N) {
    std::string text;
    E_N_to_NGR(E, N, text);
    return text;
}

void E_N_to_NGR(double E, double N, std::string& reference) {
    // Metres from the south-west corner of the letter square, whose cell
    // "S" holds the grid's origin.
    const double square_east = E + kOriginEast;
    const double square_north = N + kOriginNorth;
    const int c1 = static_cast<int>(IntPart(square_east / kBigSquare));
    const int r1 = static_cast<int>(IntPart(square_north / kBigSquare));
    // Whole metres inside the 500 km square.
    const double RE = WholeRemainder(IntPart(square_east), kLetters.big_square_metres);
    const double RN = WholeRemainder(IntPart(square_north), kLetters.big_square_metres);
    const int c2 = static_cast<int>(IntPart(RE / kSquare));
    const int r2 = static_cast<int>(IntPart(RN / kSquare));
    const std::size_t first = LetterIndex(kLetters.columns * r1 + c1 + 1);
    const std::size_t second = LetterIndex(kLetters.columns * r2 + c2 + 1);
    // The figures are the last five characters of the NumberToText of these,
    // which a 100 km square more makes at least six digits long.
    const double east = IntPart(E + kSquare);
    const double north = IntPart(N + kSquare);

    // Inside the grid: two letters and two groups of five digits, written in
    // place.
    if (first < GridLettersFromSouth.size() && second < GridLettersFromSouth.size() &&
        HasFiveDigitText(east) && HasFiveDigitText(north)) {
        char text[kReferenceLength] = {GridLettersFromSouth[first], GridLettersFromSouth[second]};
        text[2] = text[3] = text[9] = text[10] = ' ';
        WriteFiveDigits(text + 4, east);
        WriteFiveDigits(text + 11, north);
        reference.assign(text, kReferenceLength);
        return;
    }
    reference = GeneralReference(first, second, east, north);
}

void ShortReference(std::string_view reference, int figures, std::string& out) {
    const auto per_group = static_cast<std::size_t>(figures / 2);
    out.clear();
    std::size_t word = 0;
    for (std::size_t at = 0; at < reference.size();) {
        if (reference[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(reference.find(' ', at), reference.size());
        if (word > 0) {
            out += ' ';
        }
        out.append(reference.substr(at, word == 0 ? end - at : std::min(end - at, per_group)));
        at = end;
        ++word;
    }
}

}  // namespace gridref
