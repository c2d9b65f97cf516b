#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "gridref/reference_text.h"
#include "grids/grid_table.h"
#include "numtext/number_format.h"
#include "numtext/text_ops.h"

namespace gridref {
namespace {

struct ReferenceCase {
    double E;
    double N;
    const char* text;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) {
    *os << c.E << ", " << c.N;
}

class ReferenceText : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceText, NamesTheSquareAndTruncatesTheDigits) {
    const ReferenceCase& c = GetParam();
    ASSERT_TRUE(E_N_in_Grid(c.E, c.N));
    const std::string text = E_N_to_NGR(c.E, c.N);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(text.size(), 16u);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ReferenceText,
                         testing::Values(ReferenceCase{451234.56, 123456.78, "SU  51234  23456"},
                                         ReferenceCase{651234, 310987, "TG  51234  10987"},
                                         ReferenceCase{440000, 1150000, "HU  40000  50000"},
                                         ReferenceCase{500000, 0, "TV  00000  00000"},
                                         ReferenceCase{0, 0, "SV  00000  00000"},
                                         ReferenceCase{700000, 1300000, "JH  00000  00000"}));

// The last metre below a 100 km or 500 km line stays in the square of its
// digits; a point on a line belongs to the square east or north of it.
INSTANTIATE_TEST_SUITE_P(SquareEdges, ReferenceText,
                         testing::Values(ReferenceCase{299999.60, 150000, "SS  99999  50000"},
                                         ReferenceCase{499999.50, 100000, "SU  99999  00000"},
                                         ReferenceCase{499999.99, 499999.99, "SE  99999  99999"},
                                         ReferenceCase{500000, 499999.99, "TA  00000  99999"},
                                         ReferenceCase{0, 500000, "NV  00000  00000"},
                                         ReferenceCase{499999.99, 999999.99, "NE  99999  99999"},
                                         ReferenceCase{0, 1000000, "HV  00000  00000"},
                                         ReferenceCase{700000, 0, "TX  00000  00000"},
                                         ReferenceCase{100000, 200000, "SM  00000  00000"}));

// Digits are truncated to the whole metre, never rounded; leading zeros stay.
INSTANTIATE_TEST_SUITE_P(Truncation, ReferenceText,
                         testing::Values(ReferenceCase{451234.99, 123456.99, "SU  51234  23456"},
                                         ReferenceCase{1234.9, 0.99, "SV  01234  00000"},
                                         ReferenceCase{212000, 734500, "NN  12000  34500"},
                                         ReferenceCase{471764.56, 1171571.26, "HU  71764  71571"},
                                         ReferenceCase{699999.99, 1299999.99, "JM  99999  99999"}));

// The reference text as the rules build it from the text operations: the
// letters picked from the table with MidChars, the figures the last five
// characters of NumberToText.
std::string PlainReference(double E, double N) {
    using numtext::IntPart;
    const int c1 = static_cast<int>(IntPart((E + 1000000) / 500000));
    const int r1 = static_cast<int>(IntPart((N + 500000) / 500000));
    const double RE = std::fmod(IntPart(E + 1000000), 500000);
    const double RN = std::fmod(IntPart(N + 500000), 500000);
    const int c2 = static_cast<int>(IntPart(RE / 100000));
    const int r2 = static_cast<int>(IntPart(RN / 100000));
    return numtext::MidChars(grids::kNationalGrid.square.from_south, c1 + 1 + 5 * r1, 1) +
           numtext::MidChars(grids::kNationalGrid.square.from_south, 5 * r2 + c2 + 1, 1) + "  " +
           numtext::RightChars(numtext::NumberToText(IntPart(E + 100000)), 5) + "  " +
           numtext::RightChars(numtext::NumberToText(IntPart(N + 100000)), 5);
}

// The text is written in place for points in the grid; points outside it
// have fewer letters or figures that are not five digits, and go the general
// way. Both must give the text of the rules.
TEST(ReferenceText, IsTheTextOfTheRulesInsideAndOutsideTheGrid) {
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> east(-200000, 900000);
    std::uniform_real_distribution<double> north(-200000, 1500000);
    std::uniform_real_distribution<double> far(-1e8, 1e8);
    for (int i = 0; i < 20000; ++i) {
        const double E = i % 4 == 3 ? far(rng) : east(rng);
        const double N = i % 4 == 3 ? far(rng) : north(rng);
        EXPECT_EQ(E_N_to_NGR(E, N), PlainReference(E, N)) << E << ", " << N;
    }
    for (const double E : {-110000.5, -100000.0, -99999.5, -90001.0, -1.0}) {
        EXPECT_EQ(E_N_to_NGR(E, 0), PlainReference(E, 0)) << E;
        EXPECT_EQ(E_N_to_NGR(0, E), PlainReference(0, E)) << E;
    }
}

TEST(GridExtent, IncludesBothEndsAndNothingBeyond) {
    EXPECT_TRUE(E_N_in_Grid(0, 0));
    EXPECT_TRUE(E_N_in_Grid(700000, 1300000));
    EXPECT_TRUE(E_N_in_Grid(-0.0, -0.0));
    EXPECT_TRUE(E_N_in_Grid(350000, 650000));
    EXPECT_FALSE(E_N_in_Grid(700000.01, 0));
    EXPECT_FALSE(E_N_in_Grid(0, 1300000.01));
    EXPECT_FALSE(E_N_in_Grid(-0.01, 0));
    EXPECT_FALSE(E_N_in_Grid(0, -0.01));
    EXPECT_FALSE(E_N_in_Grid(-100000, 1400000));
}

}  // namespace
}  // namespace gridref

namespace gridref {
namespace {

// Fewer figures cut each group, never round it; a point off the grid whose
// square has letters still gets them; the text's storage is reused.
TEST(ShortReference, TruncatesEachGroupToHalfTheFigures) {
    struct Case {
        double E, N;
        int figures;
        const char* text;
    };
    const Case cases[] = {
        {530028.75, 180380.10, 10, "TQ 30028 80380"}, {530028.75, 180380.10, 8, "TQ 3002 8038"},
        {539999.99, 189999.99, 6, "TQ 399 899"},      {539999.99, 189999.99, 4, "TQ 39 89"},
        {539999.99, 189999.99, 2, "TQ 3 8"},          {0, 0, 2, "SV 0 0"},
        {900000, 100000, 10, "TU 00000 00000"},  // beyond the grid's extent, in a lettered square
        {530034.5, 180403.5, 10, "TQ 30034 80403"},
    };
    std::string text = "a longer text that was here before";
    for (const Case& c : cases) {
        ShortReference(E_N_to_NGR(c.E, c.N), c.figures, text);
        EXPECT_EQ(text, c.text) << c.E << " " << c.N << " " << c.figures;
    }
}

}  // namespace
}  // namespace gridref
