/*
 * Checks how doubles are written as decimal text. Tables of a value, a digit pattern and the
 * expected text run through one parameterised body that calls FormatPattern. The largest double
 * and the non-finite values have tests of their own, because they check lengths or an exception
 * rather than one short literal. The last tests cover the two texts written without a pattern,
 * which differ in the blank before a number that is not negative, and the two ways of cutting a
 * number to a whole one.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "numtext/number_format.h"
#include "numtext/number_out_of_range.h"

namespace numtext {
namespace {

// The members are filled by position in the tables, so their order must stay value, pattern, text.
// The pointers own nothing; string literals live as long as the program, so the parameter can be
// copied freely.
struct PatternCase {
    double value;
    // Zeros before the point give the least number of integer digits, zeros after it the exact
    // number of decimals: 5.5 with "00.000000" is "05.500000", while 1234567 with "000000" keeps
    // its seven digits.
    const char* pattern;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PatternCase. The stream's default six significant digits apply: 471764.5578 is shown as 471765
// in a failure message.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.value << " with \"" << c.pattern << "\"";
}

class FormatPatternTable : public testing::TestWithParam<PatternCase> {};

TEST_P(FormatPatternTable, WritesTheRoundedValue) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text);
}

// The patterns the window uses, with the worked values of each.
INSTANTIATE_TEST_SUITE_P(
    WindowPatterns, FormatPatternTable,
    testing::Values(
        PatternCase{50, "0.0000000", "50.0000000"}, PatternCase{-1.5, "0.0000000", "-1.5000000"},
        PatternCase{0.00000006, "0.0000000", "0.0000001"},
        PatternCase{471764.5578, "0.00", "471764.56"}, PatternCase{-1234.5, "0.00", "-1234.50"},
        PatternCase{12345.6, "000000", "012346"}, PatternCase{-100000, "000000", "-100000"},
        PatternCase{1234567, "000000", "1234567"}, PatternCase{11571, "0000000", "0011571"},
        PatternCase{5.5, "00.000000", "05.500000"}, PatternCase{-5.5, "00.000000", "-05.500000"},
        PatternCase{59.9999999, "00.000000", "60.000000"}, PatternCase{1, "000", "001"},
        PatternCase{5, "00", "05"}, PatternCase{36.5, "00.00", "36.50"},
        PatternCase{59.996, "00.00", "60.00"}, PatternCase{0, "0.0000000", "0.0000000"},
        PatternCase{0, "000", "000"}));

// Halves are judged on the 15 significant digits of the value and round away
// from zero; the binary value just below a half still rounds up.
INSTANTIATE_TEST_SUITE_P(
    Halves, FormatPatternTable,
    testing::Values(PatternCase{2.5, "0", "3"}, PatternCase{-2.5, "0", "-3"},
                    PatternCase{0.5, "000", "001"}, PatternCase{-0.5, "000", "-001"},
                    PatternCase{0.125, "0.00", "0.13"}, PatternCase{-0.125, "0.00", "-0.13"},
                    PatternCase{2.675, "0.00", "2.68"}, PatternCase{1.005, "0.00", "1.01"},
                    PatternCase{0.00000005, "0.0000000", "0.0000001"},
                    PatternCase{-0.00000005, "0.0000000", "-0.0000001"},
                    PatternCase{0.1249999999999999, "0.00", "0.13"},
                    PatternCase{0.124999999999999, "0.00", "0.12"},
                    PatternCase{0.4999999, "0", "0"}, PatternCase{999999.995, "0.00", "1000000.00"},
                    PatternCase{9.9999999999, "0.00", "10.00"}));

// A value that rounds to zero, and a negative zero, carry no sign.
INSTANTIATE_TEST_SUITE_P(UnsignedZeros, FormatPatternTable,
                         testing::Values(PatternCase{-0.00000001, "0.0000000", "0.0000000"},
                                         PatternCase{-0.0, "0.0000000", "0.0000000"},
                                         PatternCase{-0.0, "000", "000"},
                                         PatternCase{-0.4, "000", "000"},
                                         PatternCase{-0.004, "0.00", "0.00"},
                                         PatternCase{-4.9e-324, "0.0000000", "0.0000000"},
                                         PatternCase{4.9e-324, "0.00", "0.00"}));

// Large magnitudes are written in full: 15 significant digits, then zeros up
// to the point; never an exponent.
INSTANTIATE_TEST_SUITE_P(LargeMagnitudes, FormatPatternTable,
                         testing::Values(PatternCase{1e15, "0.00", "1000000000000000.00"},
                                         PatternCase{-1e15, "0", "-1000000000000000"},
                                         PatternCase{12345678901234567.0, "0", "12345678901234600"},
                                         PatternCase{123456789012.345678, "0.00",
                                                     "123456789012.35"},
                                         PatternCase{1e20, "000000", "100000000000000000000"}));

TEST(FormatPattern, WritesTheLargestDoubleInFull) {
    const std::string text = FormatPattern(DBL_MAX, "0.00");
    // DBL_MAX is 1.7976931348623157e308; its 15 significant digits round up at the end, from
    // ...231|57 to ...232.
    EXPECT_EQ(text.substr(0, 15), "179769313486232");
    EXPECT_EQ(text.size(), 309u + 3u);
    // Searching from index 15 must first stop at the point, at index 309 of 312, which proves that
    // the 294 integer digits in between are zeros.
    EXPECT_EQ(text.find_first_not_of("0", 15), text.size() - 3);
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(FormatPattern, RefusesNonFiniteValues) {
    EXPECT_THROW(FormatPattern(std::numeric_limits<double>::infinity(), "0.00"), NumberOutOfRange);
    EXPECT_THROW(FormatPattern(std::nan(""), "0.00"), NumberOutOfRange);
}

TEST(NumberToText, PutsABlankOrMinusInTheSignPosition) {
    EXPECT_EQ(NumberToText(171764), " 171764");
    EXPECT_EQ(NumberToText(1234567), " 1234567");
    EXPECT_EQ(NumberToText(0), " 0");
    EXPECT_EQ(NumberToText(-5), "-5");
    EXPECT_EQ(NumberToText(2.5), " 2.5");
    EXPECT_EQ(NumberToText(1e15), " 1000000000000000");
    EXPECT_EQ(NumberToText(1e20), " 100000000000000000000");
    // The 17-digit value is cut to 15 significant digits, ...345|67 becoming ...346, and two zeros
    // fill the places up to the point.
    EXPECT_EQ(NumberToText(12345678901234567.0), " 12345678901234600");
}

TEST(DefaultNumberText, HasNoBlankForPositiveValues) {
    EXPECT_EQ(DefaultNumberText(49), "49");
    EXPECT_EQ(DefaultNumberText(-1), "-1");
    EXPECT_EQ(DefaultNumberText(0), "0");
    // A negative zero must lose its sign here too, although -1 keeps it.
    EXPECT_EQ(DefaultNumberText(-0.0), "0");
    EXPECT_EQ(DefaultNumberText(0.1), "0.1");
    EXPECT_EQ(DefaultNumberText(-2.25), "-2.25");
    EXPECT_EQ(DefaultNumberText(-1e16), "-10000000000000000");
}

// The two differ only for negative values with a fraction: -2.3 becomes -3 by IntPart, which goes
// down, and -2 by FixPart, which goes towards zero.
TEST(IntAndFixPart, FloorAndTruncation) {
    EXPECT_EQ(IntPart(2.7), 2);
    EXPECT_EQ(IntPart(-2.3), -3);
    EXPECT_EQ(IntPart(-2), -2);
    EXPECT_EQ(IntPart(-0.5), -1);
    EXPECT_EQ(FixPart(2.7), 2);
    EXPECT_EQ(FixPart(-2.3), -2);
    // A negative zero would pass as well, since it compares equal to 0.
    EXPECT_EQ(FixPart(-0.5), 0);
    // The window shows the magnitude of whole degrees of longitude.
    EXPECT_EQ(FormatPattern(std::fabs(FixPart(-0.5)), "000"), "000");
}

}  // namespace
}  // namespace numtext
