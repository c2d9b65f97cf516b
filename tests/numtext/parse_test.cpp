/*
 * Checks how text is read as a double, by two kinds of reader with different strictness.
 * ParseLeadingNumber and ReadLeadingNumber take the number at the start of a text, ignore what
 * follows and give 0 when there is none; the second also tells whether an exponent was read.
 * TextAsNumber wants the entire text to be one number and throws otherwise. All of them throw
 * NumberOutOfRange on overflow, while underflow gives a value. The last test joins reading to
 * FormatPattern, going from a double to its text and back.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "numtext/number_format.h"
#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"

namespace numtext {
namespace {

// Shared by the tables for ParseLeadingNumber. The text ends at its first null character, so a
// table row cannot hold one inside the text.
struct ParseCase {
    const char* text;
    double value;
};

// Names the row by its text in a failure message; the quotes make leading and trailing blanks
// visible. It must stay in the namespace of ParseCase for GoogleTest to find it.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseLeadingNumberTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLeadingNumberTable, ReadsTheLeadingNumber) {
    const ParseCase& c = GetParam();
    // The comparison is exact, without a tolerance, so a result one unit off in the last binary
    // place fails. It does not tell 0 from -0, which is why "-" and "-1e-999" can be listed with a
    // plain 0.
    EXPECT_EQ(ParseLeadingNumber(c.text), c.value);
}

// The number ends where the next character can no longer extend it: "1.2.3" stops at the second
// point and gives 1.2, and "1,5" stops at the comma and gives 1.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ParseLeadingNumberTable,
    testing::Values(ParseCase{"001", 1}, ParseCase{".5", 0.5}, ParseCase{"5.", 5},
                    ParseCase{"12.5abc", 12.5}, ParseCase{"1.2.3", 1.2}, ParseCase{"1,5", 1},
                    ParseCase{"1e3", 1000}, ParseCase{" 0000", 0}, ParseCase{"12 34", 1234},
                    ParseCase{"-", 0}, ParseCase{"abc", 0}, ParseCase{"  -12.5e1xyz", -125},
                    ParseCase{"+.5", 0.5}, ParseCase{"", 0}, ParseCase{"50.1234567", 50.1234567},
                    ParseCase{"-1.7179215", -1.7179215}));

// An exponent letter belongs to the number only with an optional sign and at
// least one digit after it; no other exponent letter, prefix or word is read.
INSTANTIATE_TEST_SUITE_P(
    OnlyTheListedForms, ParseLeadingNumberTable,
    testing::Values(ParseCase{"1e", 1}, ParseCase{"1e+", 1}, ParseCase{"1e-", 1},
                    ParseCase{"1E3", 1000}, ParseCase{"1e+3", 1000}, ParseCase{"1.5e-3", 0.0015},
                    ParseCase{"1e+-3", 1}, ParseCase{"1e3.5", 1000}, ParseCase{"1d3", 1},
                    ParseCase{"1D3", 1}, ParseCase{"0x10", 0}, ParseCase{"010", 10},
                    ParseCase{"inf", 0}, ParseCase{"-inf", 0}, ParseCase{"infinity", 0},
                    ParseCase{"nan", 0}, ParseCase{"NaN", 0}, ParseCase{"e5", 0},
                    ParseCase{".e5", 0}, ParseCase{"--1", 0}, ParseCase{"+-1", 0},
                    ParseCase{".", 0}, ParseCase{"+", 0}, ParseCase{"1e1e1", 10}));

// Blank, tab and line feed are ignored anywhere, also inside the exponent;
// every other character ends the number or stops it from starting.
INSTANTIATE_TEST_SUITE_P(SkippedCharacters, ParseLeadingNumberTable,
                         testing::Values(ParseCase{"\t1\n2", 12}, ParseCase{"- 5", -5},
                                         ParseCase{". 5", 0.5}, ParseCase{"1 e 3", 1000},
                                         ParseCase{"1e - 3", 0.001}, ParseCase{" \t\n 7 \t", 7},
                                         ParseCase{"\r1", 0}, ParseCase{"1\r2", 1},
                                         ParseCase{"\v1", 0}, ParseCase{"\f1", 0},
                                         ParseCase{"\xC2\xA0"
                                                   "1",
                                                   0},
                                         ParseCase{"1\xC2\xA0"
                                                   "2",
                                                   1}));

// Decimal values outside the normal range: underflow is no error and gives
// the nearest double, subnormals included.
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, ParseLeadingNumberTable,
    testing::Values(ParseCase{"1e-999", 0}, ParseCase{"-1e-999", 0}, ParseCase{"1e-400", 0},
                    ParseCase{"1e-99999999999999999999", 0}, ParseCase{"1e-310", 1e-310},
                    ParseCase{"-2.5e-320", -2.5e-320}, ParseCase{"4.9e-324", 4.9e-324},
                    ParseCase{"2e-324", 0}, ParseCase{"0e999", 0}, ParseCase{"0.000e99999", 0},
                    ParseCase{"1.7976931348623157e308", DBL_MAX},
                    ParseCase{"1.7976931348623158e308", DBL_MAX},
                    ParseCase{"-1.7976931348623157e308", -DBL_MAX},
                    ParseCase{"0.0000000000000000000001e330", 1e308},
                    ParseCase{"0.1000000000000000055511151231257827021181583404541015625", 0.1}));

TEST(ParseLeadingNumber, OverflowIsNumberOutOfRange) {
    // The limit lies halfway between DBL_MAX and 2^1024, at about 1.79769313486231581e308: a
    // mantissa ending in 158 still rounds down to DBL_MAX, one ending in 159 overflows. In
    // "10000000000e300" neither part is too large alone, but together they make 1e310.
    for (const char* text : {"1e309", "-1e309", "1e400", "1.7976931348623159e308",
                             "1e99999999999999999999", "  1e 999xyz", "10000000000e300"}) {
        EXPECT_THROW(ParseLeadingNumber(text), NumberOutOfRange) << text;
    }
    // A number of 400 digits without an exponent overflows as well.
    EXPECT_THROW(ParseLeadingNumber("1" + std::string(400, '0')), NumberOutOfRange);
}

// Either sign of zero satisfies the comparison; what matters is that a tiny negative number
// neither throws nor gives something other than zero.
TEST(ParseLeadingNumber, ANegativeUnderflowIsAZero) {
    EXPECT_EQ(ParseLeadingNumber("-1e-999"), 0.0);
    EXPECT_FALSE(std::isnan(ParseLeadingNumber("-1e-999")));
}

struct FormCase {
    const char* text;
    double value;
    // Needed beside the value because the value cannot show it: "1e000" and "1e" both read as 1,
    // but only the first has an exponent.
    bool written_with_exponent;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ReadLeadingNumberTable : public testing::TestWithParam<FormCase> {};

// The exponent counts only when digits follow the letter: then it is part of
// the number even when its value is zero, as in a padded "1e" or "1e+".
TEST_P(ReadLeadingNumberTable, TellsWhetherTheNumberHasAnExponent) {
    const FormCase& c = GetParam();
    const LeadingNumber n = ReadLeadingNumber(c.text);
    EXPECT_EQ(n.value, c.value);
    EXPECT_EQ(n.written_with_exponent, c.written_with_exponent);
    // The plain reader must give the same value for the same text, so a change to one that is not
    // matched in the other shows up here.
    EXPECT_EQ(ParseLeadingNumber(c.text), c.value);
}

// In "1e- x" the blank is skipped, but x is no digit, so the letter and its sign are dropped and
// the result is 1 without an exponent. In "1e5e" the exponent is complete before the second
// letter, which merely ends the number.
INSTANTIATE_TEST_SUITE_P(Forms, ReadLeadingNumberTable,
                         testing::Values(FormCase{"12e10", 12e10, true},
                                         FormCase{"1e300", 1e300, true}, FormCase{"1e000", 1, true},
                                         FormCase{"1e+00", 1, true}, FormCase{"1E-2", 0.01, true},
                                         FormCase{" - 1 . 5 e - 3 x", -0.0015, true},
                                         FormCase{"1e3.5", 1000, true}, FormCase{"1e5e", 1e5, true},
                                         FormCase{"1e-999", 0, true}, FormCase{"0e999", 0, true},
                                         FormCase{"1e", 1, false}, FormCase{"1e+", 1, false},
                                         FormCase{"1e- x", 1, false}, FormCase{"1e+-3", 1, false},
                                         FormCase{"1d3", 1, false}, FormCase{"12.5", 12.5, false},
                                         FormCase{"1 2", 12, false}, FormCase{"e5", 0, false},
                                         FormCase{".e5", 0, false}, FormCase{"", 0, false}));

// Covers both ways to overflow, by an exponent and by sheer length: a 1 with 400 zeros is 1e400.
TEST(ReadLeadingNumber, OverflowIsNumberOutOfRange) {
    EXPECT_THROW(ReadLeadingNumber("1e309"), NumberOutOfRange);
    EXPECT_THROW(ReadLeadingNumber("1" + std::string(400, '0')), NumberOutOfRange);
}

// Blanks, tabs and line feeds are accepted around the number, and a missing digit on one side of
// the point is allowed. Underflow behaves as in the leading readers.
TEST(TextAsNumber, ReadsAWholeNumber) {
    EXPECT_EQ(TextAsNumber("50.1234567"), 50.1234567);
    EXPECT_EQ(TextAsNumber(" -1.5000000 "), -1.5);
    EXPECT_EQ(TextAsNumber("\t+.5\n"), 0.5);
    EXPECT_EQ(TextAsNumber("5."), 5);
    EXPECT_EQ(TextAsNumber("1e3"), 1000);
    EXPECT_EQ(TextAsNumber("-12.5E-1"), -1.25);
    EXPECT_EQ(TextAsNumber("1e-999"), 0);
    EXPECT_EQ(TextAsNumber("1e-310"), 1e-310);
}

// Many of these texts are accepted by ParseLeadingNumber: "12abc" gives 12 there, "1 2" gives 12
// and the empty text gives 0. Here a blank inside the number, anything after it or the lack of
// digits is an error. The exception type is the same as for overflow, so a caller cannot tell the
// two apart by type.
TEST(TextAsNumber, TextThatIsNotANumberIsNumberOutOfRange) {
    for (const char* text : {"", " ", "-", ".", "+.", "abc", "1.2.3", "12abc", "1,5", "1 2", "1e",
                             "1e+", "1d3", "0x10", "inf", "nan", "e5", "- 1", "\r1"}) {
        EXPECT_THROW(TextAsNumber(text), NumberOutOfRange) << '"' << text << '"';
    }
}

TEST(TextAsNumber, OverflowIsNumberOutOfRange) {
    EXPECT_THROW(TextAsNumber("1e400"), NumberOutOfRange);
    EXPECT_THROW(TextAsNumber("-1e309"), NumberOutOfRange);
}

// The window hands seven-decimal texts that it wrote itself to the
// projection: both readers give the double nearest that decimal, which is in
// general not the double that was formatted.
TEST(SevenDecimalTexts, ReadBackAsTheNearestDoubleOfTheDecimal) {
    const double formatted = 52.65757031234;
    const std::string text = FormatPattern(formatted, "0.0000000");
    // Stops the test if the text differs, since the comparisons below hold only for this decimal.
    ASSERT_EQ(text, "52.6575703");
    EXPECT_EQ(ParseLeadingNumber(text), 52.6575703);
    EXPECT_EQ(TextAsNumber(text), 52.6575703);
    // The eighth and later decimals are lost in the text, so the value read back is about 1.2e-8
    // smaller than the one formatted.
    EXPECT_NE(ParseLeadingNumber(text), formatted);

    // Includes values that round to zero, such as 1e-9, and a half at the eighth decimal:
    // -7.99999995 becomes "-8.0000000".
    for (double v : {-7.99999995, 0.00000004, 49.9, 60.87654321, -1.0000000499, 1e-9}) {
        const std::string t = FormatPattern(v, "0.0000000");
        EXPECT_EQ(TextAsNumber(t), ParseLeadingNumber(t)) << t;
        // Rounding to seven decimals moves a value by at most half a unit, 0.5e-7. The added 1e-15
        // covers binary rounding where the shift is the full half, as from -7.99999995 to -8.
        EXPECT_LE(std::fabs(ParseLeadingNumber(t) - v), 0.5e-7 + 1e-15) << t;
    }
}

}  // namespace
}  // namespace numtext
