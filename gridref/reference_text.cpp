#include "gridref/reference_text.h"

#include <cmath>

#include "gridref/letters.h"
#include "numtext/number_format.h"
#include "numtext/text_ops.h"

namespace gridref {
namespace {

using numtext::IntPart;

// The letter at `position` (from 1) of the ASCII letter table, taken as
// MidChars takes one character: a position below 1 counts as 1, one beyond
// the table gives nothing.
void AppendLetter(std::string& text, int position) {
    const int index = position < 1 ? 0 : position - 1;
    if (index < static_cast<int>(GridLettersFromSouth.size())) {
        text += GridLettersFromSouth[static_cast<std::size_t>(index)];
    }
}

// The five low-order digits of the whole metres, leading zeros kept.
void AppendFiveDigits(std::string& text, double metres) {
    text += numtext::RightChars(numtext::NumberToText(IntPart(metres + 100000)), 5);
}

}  // namespace

bool E_N_in_Grid(double E, double N) {
    return E >= 0 && E <= 700000 && N >= 0 && N <= 1300000;
}

std::string E_N_to_NGR(double E, double N) {
    const int c1 = static_cast<int>(IntPart((E + 1000000) / 500000));
    const int r1 = static_cast<int>(IntPart((N + 500000) / 500000));
    // Whole metres inside the 500 km square.
    const double RE = std::fmod(IntPart(E + 1000000), 500000);
    const double RN = std::fmod(IntPart(N + 500000), 500000);
    const int c2 = static_cast<int>(IntPart(RE / 100000));
    const int r2 = static_cast<int>(IntPart(RN / 100000));

    std::string text;
    text.reserve(16);
    AppendLetter(text, 5 * r1 + c1 + 1);
    AppendLetter(text, 5 * r2 + c2 + 1);
    text += "  ";
    AppendFiveDigits(text, E);
    text += "  ";
    AppendFiveDigits(text, N);
    return text;
}

}  // namespace gridref
