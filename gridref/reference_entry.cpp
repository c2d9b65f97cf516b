#include "gridref/reference_entry.h"

#include <algorithm>
#include <array>
#include <string>

#include "grids/grid_table.h"
#include "numtext/number_parse.h"
#include "numtext/text_ops.h"

namespace gridref {
namespace {

using numtext::TextLength;

// The National Grid's letter square: its letters name the squares typed.
constexpr const grids::LetterSquare& kLetters = grids::kNationalGrid.square;

constexpr std::size_t kFigures = 5;

bool IsAsciiByte(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// Offsets in metres of the 500 km square named by each ASCII character
// given as a capital; any other character names the square of "S".
struct Offsets {
    double east = 0;
    double north = 0;
    bool named = false;  // whether the character names one of the squares
};
using OffsetsByCharacter = std::array<Offsets, 128>;
constexpr OffsetsByCharacter BigSquareOffsetTable() {
    OffsetsByCharacter table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c].named =
            grids::BigSquareOffsets(kLetters, static_cast<char>(c), table[c].east, table[c].north);
    }
    return table;
}
constexpr OffsetsByCharacter kBigSquareOffsets = BigSquareOffsetTable();

Offsets FirstLetterOffset(char head) {
    return IsAsciiByte(head) ? kBigSquareOffsets[static_cast<unsigned char>(head)] : Offsets{};
}

// Position (from 1) of each ASCII character in a letter table, 0 when
// absent.
using Positions = std::array<unsigned char, 128>;
constexpr Positions PositionsIn(std::string_view table) {
    Positions positions{};
    for (std::size_t k = 0; k < table.size(); ++k) {
        positions[static_cast<unsigned char>(table[k])] = static_cast<unsigned char>(k + 1);
    }
    return positions;
}
constexpr Positions kPositionFromNorth = PositionsIn(kLetters.from_north);
constexpr Positions kPositionFromSouth = PositionsIn(kLetters.from_south);

// FindText of the last character of the letters, upper-cased, in a table.
// An ASCII byte is a character of its own, so a last byte of 128 or above
// ends a character that no table holds; the empty text is found at
// position 1.
int PositionOfLast(std::string_view letters, const Positions& table) {
    if (letters.empty()) {
        return 1;
    }
    const char tail = letters.back();
    return IsAsciiByte(tail) ? table[static_cast<unsigned char>(numtext::UpperAscii(tail))] : 0;
}

// Reads a figure text padded to five characters, written to `text` (room
// for the figures and five zeros).
numtext::LeadingNumber ReadPadded(std::string_view digits, char* text) {
    // An ASCII text has as many characters as bytes.
    unsigned char bytes = 0;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        text[k] = digits[k];
        bytes |= static_cast<unsigned char>(digits[k]);
    }
    const std::size_t length = IsAsciiByte(static_cast<char>(bytes))
                                   ? digits.size()
                                   : static_cast<std::size_t>(numtext::TextLength(digits));
    const std::size_t zeros = length < kFigures ? kFigures - length : 0;
    std::fill_n(text + digits.size(), zeros, '0');
    return numtext::ReadLeadingNumber(std::string_view(text, digits.size() + zeros));
}

}  // namespace

// Field texts are padded on the stack.
numtext::LeadingNumber PaddedFigures(std::string_view digits) {
    if (digits.empty()) {
        digits = " ";
    }
    constexpr std::size_t kInline = 32;
    if (digits.size() + kFigures <= kInline) {
        std::array<char, kInline> text;
        return ReadPadded(digits, text.data());
    }
    std::string text(digits.size() + kFigures, '0');
    return ReadPadded(digits, text.data());
}

bool NGR_Letters_Rejected(std::string_view letters) {
    if (letters.size() == 2 && IsAsciiByte(letters[0]) && IsAsciiByte(letters[1])) {
        // Two ASCII characters, as typed: the rules below, byte by byte.
        const char last = numtext::UpperAscii(letters[1]);
        return !(FirstLetterOffset(numtext::UpperAscii(letters[0])).named && last >= 'A' &&
                 last <= 'Z' && last != 'I');
    }
    const std::string t = numtext::UpperText(letters.empty() ? std::string_view("  ") : letters);
    const std::string first = numtext::LeftChars(t, 1);
    bool rejected = !(first.size() == 1 && FirstLetterOffset(first.front()).named);
    if (TextLength(t) < 2) {
        rejected = true;
    }
    if (t == "  " || t.find(' ') != std::string::npos) {
        rejected = true;
    }
    const std::string last = numtext::RightChars(t, 1);
    if (numtext::CharCode(last) > 90 || numtext::CharCode(last) <= 64) {
        rejected = true;
    }
    // No grid square bears the letter I; decoding it would fall 100 km west.
    if (last == "I") {
        rejected = true;
    }
    return rejected;
}

EastNorth NGR_to_E_N(std::string_view letters, std::string_view eastDigits,
                     std::string_view northDigits) {
    // The first character, upper-cased: only an ASCII letter can name a
    // square other than that of "S".
    const Offsets offset =
        FirstLetterOffset(letters.empty() ? ' ' : numtext::UpperAscii(letters.front()));

    // Column of the second letter in the square: its position in the table
    // read from the north, taken within its row of five.
    const int p = PositionOfLast(letters, kPositionFromNorth);
    const int column = p <= kLetters.columns ? p - 1 : (p - 1) % kLetters.columns;
    const double column_offset = column * static_cast<double>(kLetters.square_metres);

    const int q = PositionOfLast(letters, kPositionFromSouth);
    const int row = (q - 1) / kLetters.columns;  // toward zero: a missing letter is row 0
    const double row_offset = row * static_cast<double>(kLetters.square_metres);

    const numtext::LeadingNumber east = PaddedFigures(eastDigits);
    const numtext::LeadingNumber north = PaddedFigures(northDigits);
    const double E = (column_offset + offset.east) + east.value;
    const double N = (row_offset + offset.north) + north.value;
    return {E, N, east.written_with_exponent || north.written_with_exponent};
}

}  // namespace gridref
