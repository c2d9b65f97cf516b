// Eastings and northings in metres (the batch's --en): the square's letters
// and figures made by text arithmetic, and the decoding of the window taking
// them back to the metres read from the text.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "describe.h"
#include "gridref/reference_entry.h"
#include "gridref/reference_text.h"
#include "numtext/number_parse.h"

namespace position::test_support {
namespace {

constexpr ReadOptions kEn{.easting_northing = true};

class ReadsMetres : public ::testing::TestWithParam<Case> {};

TEST_P(ReadsMetres, AsSquareAndFigures) {
    EXPECT_EQ(Read(GetParam().text, kEn), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SquareEdges, ReadsMetres,
                         ::testing::Values(Case{"0 0", "en SV 00000 00000"},
                                           Case{"499999.999 99999", "en SZ 99999.999 99999"},
                                           Case{"500000 500000", "en OV 00000 00000"},
                                           Case{"999999 1499999", "en JE 99999 99999"},
                                           Case{"451234.56, 123456.78", "en SU 51234.56 23456.78"},
                                           Case{"000000530034 0000180403", "en TQ 30034 80403"},
                                           Case{"530034.;.25", "en TV 30034. 00000.25"},
                                           Case{"1000000 0", "en no square"},
                                           Case{"0 1500000", "en no square"},
                                           Case{"00001000000.5 0", "en no square"},
                                           Case{"5 99999999999999999999999", "en no square"}));

INSTANTIATE_TEST_SUITE_P(OtherForms, ReadsMetres,
                         ::testing::Values(Case{"-1 0", "none"}, Case{"1 -0", "none"},
                                           // Not negative: a plus may stand on metres.
                                           Case{"+1 +0", "en SV 00001 00000"},
                                           Case{"+530034, 180403", "en TQ 30034 80403"},
                                           Case{"51.5\xC2\xB0 0.1\xC2\xB0", "decimal 51.5 0.1"},
                                           Case{"51.5N 0.1W", "decimal 51.5 -0.1"},
                                           Case{"51 30 0 7", "dms 51 30 0 N | 0 7 0 E"},
                                           Case{"TQ 300 804", "grid TQ 300 804"},
                                           Case{"530034", "none"},
                                           Case{"530034 180403 1", "none"}));

// Random metres, written with leading zeros and fractions of several kinds,
// decode to the double that the metres text reads as. The decoding rounds
// twice (the figures, then their sum with the square's offset), so this is
// exact when the figures' value is itself a double: whole metres and binary
// fractions. A short decimal fraction can land on a neighbour of it instead.
TEST(MetresRoundTrip, DecodeToTheMetresRead) {
    std::mt19937_64 rng(20240611);
    auto uniform = [&](std::uint64_t n) { return rng() % n; };
    const char* const separators[] = {" ", ", ", ";", "\t", " ; "};
    int neighbours = 0;
    for (int i = 0; i < 20000; ++i) {
        enum Kind { Whole, Binary, Decimal } kinds[2];
        std::string texts[2];
        const std::uint64_t bounds[2] = {1000000, 1500000};
        for (int k = 0; k < 2; ++k) {
            texts[k] = std::string(uniform(3), '0') + std::to_string(uniform(bounds[k]));
            kinds[k] = static_cast<Kind>(uniform(3));
            if (kinds[k] == Binary) {
                const int bits = 1 + static_cast<int>(uniform(12));
                const std::uint64_t odd = 2 * uniform(std::uint64_t{1} << (bits - 1)) + 1;
                std::string digits =
                    std::to_string(odd * static_cast<std::uint64_t>(std::pow(5, bits)));
                texts[k] += "." + std::string(bits - digits.size(), '0') + digits;
            } else if (kinds[k] == Decimal) {
                const int places = 1 + static_cast<int>(uniform(4));
                std::string digits =
                    std::to_string(uniform(static_cast<std::uint64_t>(std::pow(10, places))));
                texts[k] += "." + std::string(places - digits.size(), '0') + digits;
            }
        }
        const std::string text = texts[0] + separators[uniform(5)] + texts[1];
        Position p;
        ReadPosition(text, kEn, p);
        ASSERT_EQ(p.form, Form::EastingNorthing) << text;
        ASSERT_FALSE(gridref::NGR_Letters_Rejected(p.letters)) << text;
        const gridref::EastNorth en = gridref::NGR_to_E_N(p.letters, p.east, p.north);
        const double decoded[2] = {en.East, en.North};
        for (int k = 0; k < 2; ++k) {
            const double read = numtext::ParseLeadingNumber(texts[k]);
            if (kinds[k] != Decimal) {
                EXPECT_EQ(decoded[k], read) << text;
            } else {
                EXPECT_GE(decoded[k], std::nextafter(read, 0.0)) << text;
                EXPECT_LE(decoded[k], std::nextafter(read, 2e6)) << text;
                neighbours += decoded[k] != read;
            }
        }
        // Inside the grid the letters and whole-metre figures are those of the
        // reference text the forward chain shows for the same metres.
        const double e = std::floor(numtext::ParseLeadingNumber(texts[0]));
        const double n = std::floor(numtext::ParseLeadingNumber(texts[1]));
        if (gridref::E_N_in_Grid(e, n)) {
            EXPECT_EQ(gridref::E_N_to_NGR(e, n),
                      p.letters + "  " + p.east.substr(0, 5) + "  " + p.north.substr(0, 5))
                << text;
        }
    }
    RecordProperty("decimal_fractions_on_a_neighbour", neighbours);
}

}  // namespace
}  // namespace position::test_support
