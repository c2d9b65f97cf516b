#include "gridref/reference_entry.h"

#include <string>

#include "gridref/letters.h"
#include "numtext/number_parse.h"
#include "numtext/text_ops.h"

namespace gridref {
namespace {

using numtext::CharCode;
using numtext::FindText;
using numtext::LeftChars;
using numtext::RightChars;
using numtext::TextLength;
using numtext::UpperText;

// Offsets in metres of the 500 km square named by the first letter.
EastNorth FirstLetterOffset(const std::string& head) {
    if (head == "T")
        return {500000, 0};
    if (head == "N")
        return {0, 500000};
    if (head == "O")
        return {500000, 500000};
    if (head == "H")
        return {0, 1000000};
    if (head == "J")
        return {500000, 1000000};
    return {0, 0};  // "S" and anything else
}

// A figure text padded to five characters: "12" is 12000, "" is " 0000".
std::string PaddedFigures(std::string_view digits) {
    std::string padded = digits.empty() ? std::string(" ") : std::string(digits);
    const int length = TextLength(padded);
    if (length < 5) {
        padded.append(static_cast<std::size_t>(5 - length), '0');
    }
    return padded;
}

}  // namespace

bool NGR_Letters_Rejected(std::string_view letters) {
    std::string t = letters.empty() ? std::string("  ") : std::string(letters);
    t = UpperText(t);
    const std::string first = LeftChars(t, 1);
    bool rejected = !(first == "S" || first == "T" || first == "N" || first == "O" ||
                      first == "H" || first == "J");
    if (TextLength(t) < 2) {
        rejected = true;
    }
    if (t == "  " || t.find(' ') != std::string::npos) {
        rejected = true;
    }
    const std::string last = RightChars(t, 1);
    if (CharCode(last) > 90 || CharCode(last) <= 64) {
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
    const std::string head = UpperText(LeftChars(letters, 1));
    const std::string tail = UpperText(RightChars(letters, 1));
    const EastNorth offset = FirstLetterOffset(head);

    // Column of the second letter in the square: its position in the table
    // read from the north, taken within its row of five.
    const int p = FindText(1, GridLettersFromNorth, tail);
    const int column = p <= 5 ? p - 1 : (p - 1) % 5;
    const double column_offset = column * 100000.0;

    const int q = FindText(1, GridLettersFromSouth, tail);
    const int row = (q - 1) / 5;  // truncates toward zero: a missing letter is row 0
    const double row_offset = row * 100000.0;

    const double E =
        (column_offset + offset.East) + numtext::ParseLeadingNumber(PaddedFigures(eastDigits));
    const double N =
        (row_offset + offset.North) + numtext::ParseLeadingNumber(PaddedFigures(northDigits));
    return {E, N};
}

}  // namespace gridref
