#include <gtest/gtest.h>

#include <string>

#include "gridref/reference_text.h"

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
