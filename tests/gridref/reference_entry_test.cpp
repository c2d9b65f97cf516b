#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gridref/reference_entry.h"
#include "gridref/reference_text.h"
#include "grids/grid_table.h"
#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"
#include "numtext/text_ops.h"

namespace gridref {
namespace {

TEST(LetterCheck, AcceptsAGridSquareInEitherCase) {
    for (const char* letters :
         {"SU", "su", "sU", "Su", "Tg", "NN", "OV", "HP", "JZ", "SA", "hz", "jh", "TV"}) {
        EXPECT_FALSE(NGR_Letters_Rejected(letters)) << letters;
    }
}

TEST(LetterCheck, RejectsWhatNamesNoSquare) {
    for (const char* letters : {"",   "S",   "s",  " ",         "  ",        " U",    "S ",   "AU",
                                "XU", "IU",  "ZZ", "S1",        "S.",        "S@",    "S[",   "S`",
                                "S{", "S\t", "1S", "\xC3\xA9U", "S\xC3\xA9", "S\xC3", "\xC3U"}) {
        EXPECT_TRUE(NGR_Letters_Rejected(letters)) << '"' << letters << '"';
    }
}

// No square bears the letter I; decoding it would fall 100 km west.
TEST(LetterCheck, RejectsIAsSecondLetter) {
    for (const char* letters : {"SI", "si", "sI", "Si", "TI", "NI", "OI", "HI", "JI"}) {
        EXPECT_TRUE(NGR_Letters_Rejected(letters)) << letters;
    }
}

struct EntryCase {
    const char* letters;
    const char* east;
    const char* north;
    double E;
    double N;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << '"' << c.letters << "\" \"" << c.east << "\" \"" << c.north << '"';
}

class Decoding : public testing::TestWithParam<EntryCase> {};

TEST_P(Decoding, GivesTheEastingAndNorthing) {
    const EntryCase& c = GetParam();
    const EastNorth en = NGR_to_E_N(c.letters, c.east, c.north);
    EXPECT_EQ(en.East, c.E);
    EXPECT_EQ(en.North, c.N);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Decoding,
                         testing::Values(EntryCase{"SU", "51234", "23456", 451234, 123456},
                                         EntryCase{"tg", "51234", "10987", 651234, 310987},
                                         EntryCase{"HU", "4", "5", 440000, 1150000},
                                         EntryCase{"SV", "", "", 0, 0},
                                         EntryCase{"NN", "12", "345", 212000, 734500},
                                         EntryCase{"JH", "00000", "00000", 700000, 1300000}));

// Figures are padded with zeros to five characters and read as a leading
// number; an empty field reads as 0 and a text without a leading number too.
INSTANTIATE_TEST_SUITE_P(Padding, Decoding,
                         testing::Values(EntryCase{"SU", "04", "4", 404000, 140000},
                                         EntryCase{"SU", "1.5", "0", 400001.5, 100000},
                                         EntryCase{"su", "ab", "x", 400000, 100000},
                                         EntryCase{"OV", "", "99999", 500000, 599999},
                                         EntryCase{"SU", "12a", "-1", 400012, 99000},
                                         EntryCase{"SU", "1e2", "0", 400000 + 1e200, 100000}));

// Every square of the grid decodes to its south-west corner, which the
// reference text names with the same letters.
TEST(Decoding, EachSquareRoundTripsThroughItsReferenceText) {
    const std::string second = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
    int squares = 0;
    for (const char* first : {"S", "T", "N", "O", "H", "J"}) {
        for (char c : second) {
            const std::string letters = std::string(first) + c;
            const EastNorth corner = NGR_to_E_N(letters, "", "");
            if (!E_N_in_Grid(corner.East, corner.North)) {
                continue;
            }
            ++squares;
            EXPECT_EQ(E_N_to_NGR(corner.East, corner.North), letters + "  00000  00000");
            const EastNorth inside = NGR_to_E_N(letters, "99999", "99999");
            EXPECT_EQ(inside.East, corner.East + 99999);
            EXPECT_EQ(inside.North, corner.North + 99999);
            if (E_N_in_Grid(inside.East, inside.North)) {
                EXPECT_EQ(E_N_to_NGR(inside.East, inside.North), letters + "  99999  99999");
            }
        }
    }
    // Corners on the 100 km lines from 0 to 700 km east and 0 to 1300 km north.
    EXPECT_EQ(squares, 8 * 14);
}

TEST(Decoding, InvertsTheReferenceTextToTheMetre) {
    const std::string text = E_N_to_NGR(451234.56, 123456.78);
    const EastNorth en = NGR_to_E_N(text.substr(0, 2), text.substr(4, 5), text.substr(11, 5));
    EXPECT_EQ(en.East, 451234);
    EXPECT_EQ(en.North, 123456);
}

// The decoding as the rules state it, with the text operations.
EastNorth PlainDecoding(const std::string& letters, const std::string& east,
                        const std::string& north) {
    using namespace numtext;
    const std::string head = UpperText(LeftChars(letters, 1));
    const std::string tail = UpperText(RightChars(letters, 1));
    EastNorth offset{0, 0};
    if (head == "T") {
        offset = {500000, 0};
    } else if (head == "N") {
        offset = {0, 500000};
    } else if (head == "O") {
        offset = {500000, 500000};
    } else if (head == "H") {
        offset = {0, 1000000};
    } else if (head == "J") {
        offset = {500000, 1000000};
    }
    const int p = FindText(1, grids::kNationalGrid.square.from_north, tail);
    const int column = p <= 5    ? p - 1
                       : p <= 10 ? p - 6
                       : p <= 15 ? p - 11
                       : p <= 20 ? p - 16
                                 : p - 21;
    const int q = FindText(1, grids::kNationalGrid.square.from_south, tail);
    auto padded = [](std::string t) {
        if (t.empty()) {
            t = " ";
        }
        while (TextLength(t) < 5) {
            t += "0";
        }
        return t;
    };
    return {(column * 100000.0 + offset.East) + ParseLeadingNumber(padded(east)),
            ((q - 1) / 5 * 100000.0 + offset.North) + ParseLeadingNumber(padded(north))};
}

// Letters and figures of any kind, as a field may hold them: the decoding
// looks at bytes where the rules look at characters, and pads on the stack.
TEST(Decoding, IsTheDecodingOfTheRulesForAnyTexts) {
    const std::vector<std::string> pieces = {"S", "t", "N",        "o",    "H",    "j",
                                             "U", "i", "I",        "z",    "a",    "1",
                                             " ", "",  "\xC3\xA9", "\xC3", "\xA9", "\xE2\x82\xAC",
                                             "5", "0", ".",        "e",    "-",    "+"};
    std::mt19937_64 rng(17);
    auto text = [&](int most) {
        std::string t;
        for (int k = static_cast<int>(rng() % (most + 1)); k > 0; --k) {
            t += pieces[rng() % pieces.size()];
        }
        return t;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string letters = text(3);
        const std::string east = text(8);
        const std::string north = i % 5 == 0 ? std::string(40, '7') : text(6);
        EastNorth expected{};
        try {
            expected = PlainDecoding(letters, east, north);
        } catch (const numtext::NumberOutOfRange&) {
            EXPECT_THROW(NGR_to_E_N(letters, east, north), numtext::NumberOutOfRange);
            continue;
        }
        const EastNorth got = NGR_to_E_N(letters, east, north);
        EXPECT_EQ(got.East, expected.East) << '"' << letters << "\" \"" << east << '"';
        EXPECT_EQ(got.North, expected.North) << '"' << letters << "\" \"" << north << '"';
    }
}

// Whether the padded figures read as a number written with an exponent: the
// reverse conversion fails on such figures and goes on from any other.
struct ExponentCase {
    const char* east;
    const char* north;
    bool written_with_exponent;
    double E;  // the decoding's easting, kept even where the chain fails
};

TEST(Decoding, TellsFiguresWrittenWithAnExponent) {
    const ExponentCase cases[] = {
        {"12e1", "0", true, 120000400000},  // pads to "12e10"
        {"0", "1e3", true, 400000},         // "1e300"
        {"1e", "0", true, 400001},          // "1e000"
        {"1e+", "0", true, 400001},         // "1e+00"
        {"2E-", "0", true, 400002},         // "2E-00"
        {"1.5", "0", false, 400001.5},      // "1.500": a decimal point
        {"-5", "0", false, 395000},         // "-5000": a sign
        {"12x", "0", false, 400012},        // "12x00": 12 m, the letter ends the number
        {"x12", "0", false, 400000},        // a text that begins with letters adds 0
        {"", "", false, 400000},            // " 0000"
        {"12345", "e1", false, 412345},     // letters first: no number at all
    };
    for (const ExponentCase& c : cases) {
        const EastNorth en = NGR_to_E_N("SU", c.east, c.north);
        EXPECT_EQ(en.written_with_exponent, c.written_with_exponent)
            << '"' << c.east << "\" \"" << c.north << '"';
        EXPECT_EQ(en.East, c.E) << '"' << c.east << '"';
    }
}

TEST(Decoding, FiguresBeyondTheRangeOfADoubleAreNumberOutOfRange) {
    EXPECT_THROW(NGR_to_E_N("SU", "1e9", "0"), numtext::NumberOutOfRange);
    EXPECT_THROW(NGR_to_E_N("SU", "0", "1e99"), numtext::NumberOutOfRange);
}

}  // namespace
}  // namespace gridref
