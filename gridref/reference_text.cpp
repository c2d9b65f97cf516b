#include "gridref/reference_text.h"

#include <cmath>

#include "gridref/letters.h"
#include "numtext/number_format.h"
#include "numtext/text_ops.h"

namespace gridref {
namespace {

using numtext::IntPart;

std::string LetterAt(int column, int row) {
    return numtext::MidChars(GridLettersFromSouth, 5 * row + column + 1, 1);
}

// The five low-order digits of the whole metres, leading zeros kept.
std::string FiveDigits(double metres) {
    return numtext::RightChars(numtext::NumberToText(IntPart(metres + 100000)), 5);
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
    return LetterAt(c1, r1) + LetterAt(c2, r2) + "  " + FiveDigits(E) + "  " + FiveDigits(N);
}

}  // namespace gridref
