// A value shown with a digit pattern and the number its text reads as: the
// chains work on the value as shown, and FormatPatternReadBack hands it over
// without reading the text again. It must be the very double that reading
// the text gives, to the bit, wherever the value lies.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "numtext/number_format.h"
#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"

namespace numtext {
namespace {

constexpr const char* kPatterns[] = {"0.0000000", "0.00", "000000", "0000000",
                                     "00.000000", "000",  "00",     "00.00"};

// The bits of a number read, or the mark of a number beyond a double (the
// 15 significant digits of the largest doubles round past them).
template <typename Read>
std::string Outcome(Read read) {
    try {
        return std::to_string(std::bit_cast<std::uint64_t>(read()));
    } catch (const NumberOutOfRange&) {
        return "beyond a double";
    }
}

void ExpectReadBackOfText(double value, const char* pattern) {
    const std::string text = FormatPattern(value, pattern);
    std::string written = "stale";
    const std::string shown =
        Outcome([&] { return FormatPatternReadBack(value, pattern, written); });
    EXPECT_EQ(written, text) << value << " " << pattern;
    EXPECT_EQ(shown, Outcome([&] { return TextAsNumber(text); }))
        << value << " " << pattern << " \"" << text << "\"";
    EXPECT_EQ(shown, Outcome([&] { return ParseLeadingNumber(text); }))
        << value << " " << pattern << " \"" << text << "\"";
}

TEST(FormatPatternReadBack, IsTheNumberTheTextReadsAsAtTheEdges) {
    const double edges[] = {
        0.0,
        -0.0,
        5e-8,
        -5e-8,
        4.9e-8,
        -4.9e-8,  // rounding to zero, with and without sign
        0.5,
        -0.5,
        2.5,
        0.125,
        0.005,
        59.9999999,
        59.996,
        471764.5578,
        -1234.5,
        49.999329349999996,
        1.0000000499999999,  // near a tie of the seventh decimal
        9007199.254740992,
        900719925.4740992,  // units at 2^53 and beyond
        1e9 + 0.123456789,
        4503599627370496.0,
        1e15,
        1e17,
        1e300,
        -1e300,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::max(),
    };
    for (const char* pattern : kPatterns) {
        for (const double v : edges) {
            ExpectReadBackOfText(v, pattern);
        }
    }
}

TEST(FormatPatternReadBack, IsTheNumberTheTextReadsAsOverManyValues) {
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> degrees(-180, 180);
    std::uniform_real_distribution<double> metres(-2e6, 2e6);
    std::uniform_int_distribution<int> power(-12, 18);
    for (int i = 0; i < 40000; ++i) {
        for (const char* pattern : kPatterns) {
            ExpectReadBackOfText(degrees(rng), pattern);
            ExpectReadBackOfText(metres(rng), pattern);
            ExpectReadBackOfText(degrees(rng) * std::pow(10.0, power(rng)), pattern);
        }
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace numtext
