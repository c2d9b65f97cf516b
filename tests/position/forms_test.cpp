// Texts that are positions: every example of the table of forms, then the
// rules for writing them into the window's fields and the readings chosen
// where the grammar leaves room.
#include <gtest/gtest.h>

#include "describe.h"

namespace position::test_support {
namespace {

class Reads : public ::testing::TestWithParam<Case> {};

TEST_P(Reads, TheFormAndFields) {
    const Case& c = GetParam();
    EXPECT_EQ(Read(c.text, c.options), c.expected);
}

constexpr ReadOptions kSingle{.single_coordinate = true};
constexpr ReadOptions kEn{.easting_northing = true};
constexpr ReadOptions kIrish{.irish_references = true};
constexpr ReadOptions kIrishEn{
    .easting_northing = true, .irish_references = true, .squares = Squares::IrishGrid};
constexpr ReadOptions kMetres{.easting_northing = true, .squares = Squares::None};

INSTANTIATE_TEST_SUITE_P(
    TableOfForms, Reads,
    ::testing::Values(Case{"51.5074, -0.1278", "decimal 51.5074 -0.1278"},
                      Case{"51.5074 -0.1278", "decimal 51.5074 -0.1278"},
                      Case{"51.5074;-0.1278", "decimal 51.5074 -0.1278"},
                      Case{"51.5074\t-0.1278", "decimal 51.5074 -0.1278"},
                      Case{"51.5074N 0.1278W", "decimal 51.5074 -0.1278"},
                      Case{"N51.5074 W0.1278", "decimal 51.5074 -0.1278"},
                      Case{"51.5074\xC2\xB0 N, 0.1278\xC2\xB0 W", "decimal 51.5074 -0.1278"},
                      Case{"51\xC2\xB0"
                           "30'26.6\"N 0\xC2\xB0"
                           "07'39.0\"W",
                           "dms 51 30 26.6 N | 0 07 39.0 W"},
                      Case{"51 30 26.6 N 0 7 39 W", "dms 51 30 26.6 N | 0 7 39 W"},
                      Case{"N 51 30 26.6 W 0 7 39", "dms 51 30 26.6 N | 0 7 39 W"},
                      Case{"51\xC2\xB0"
                           "30\xE2\x80\xB2"
                           "26.6\xE2\x80\xB3N, 0\xC2\xB0"
                           "7\xE2\x80\xB2"
                           "39\xE2\x80\xB3W",
                           "dms 51 30 26.6 N | 0 7 39 W"},
                      Case{"51 30.5 N 0 7.65 W", "dms 51 30.5 0 N | 0 7.65 0 W"},
                      Case{"51\xC2\xB0"
                           "30'26.6\"N",
                           "lat 51 30 26.6 N", kSingle},
                      Case{"0 7 39 W", "lon 0 7 39 W", kSingle},
                      Case{"TQ 30034 80403", "grid TQ 30034 80403"},
                      Case{"TQ3003480403", "grid TQ 30034 80403"},
                      Case{"tq 300 804", "grid tq 300 804"},
                      Case{"TQ 3003480403", "grid TQ 30034 80403"}, Case{"NN17", "grid NN 1 7"},
                      Case{"O 15904 34671", "irish O 15904 34671"},
                      Case{"O1590434671", "irish O 15904 34671"},
                      Case{"o 159 346", "irish o 159 346"}, Case{"J3374", "irish J 33 74"},
                      Case{"N 000 500", "irish N 000 500", kIrish},
                      Case{"530034 180403", "en TQ 30034 80403", kEn},
                      Case{"530034.5, 180403.25", "en TQ 30034.5 80403.25", kEn},
                      // The text below the table: no letters read as north and east, and
                      // a minus makes the coordinate south or west.
                      Case{"51 30 26.6 -0 7 39", "dms 51 30 26.6 N | 0 7 39 W"}));

// A hemisphere letter with figures is an Irish Grid reference only where
// that grid is in force; every other letter is one wherever it is read.
TEST(Reads, OneLetterNSEWIsAReferenceOnlyOnTheIrishGrid) {
    EXPECT_EQ(Read("N 51 30", kSingle), "lat 51 30 0 N");
    EXPECT_EQ(Read("N 51 30"), "none");
    EXPECT_EQ(Read("N 51 30", kIrish), "irish N 51 30");
    EXPECT_EQ(Read("E 10", kIrish), "irish E 1 0");
    // A whole D/M/S pair stays one on the Irish Grid.
    EXPECT_EQ(Read("N 51 30 26.6 W 0 7 39", kIrish), "dms 51 30 26.6 N | 0 7 39 W");
    EXPECT_EQ(Read("J 33 74"), "irish J 33 74");
    EXPECT_EQ(Read("J 33 74", kIrish), "irish J 33 74");
}

// An easting and northing in the squares of the grid chosen, or as metres.
TEST(Reads, EastingsAndNorthingsInTheGridChosen) {
    EXPECT_EQ(Read("315904 234671", kIrishEn), "en O 15904 34671");
    EXPECT_EQ(Read("315904.5, 234671.25", kIrishEn), "en O 15904.5 34671.25");
    EXPECT_EQ(Read("500000 234671", kIrishEn), "en no square");
    EXPECT_EQ(Read("715830.25 734697", kMetres), "en 715830.25 734697");
}

// The forms that only the paste or only the batch's --en reads.
TEST(Reads, SingleCoordinatesAndMetresOnlyWhenAskedFor) {
    for (const char* text : {"51\xC2\xB0"
                             "30'26.6\"N",
                             "0 7 39 W", "530034 180403"}) {
        EXPECT_EQ(Read(text), "none") << text;
    }
    EXPECT_EQ(Read("0 7 39 W", kEn), "none");
    EXPECT_EQ(Read("530034 180403", kSingle), "none");
}

INSTANTIATE_TEST_SUITE_P(
    IntoFields, Reads,
    ::testing::Values(
        // Signs are kept as written; a letter S or W puts "-" before the number.
        Case{"+51.5 +0.1", "decimal +51.5 +0.1"}, Case{"-51.5, -0", "decimal -51.5 -0"},
        Case{"51.5S 0.1E", "decimal -51.5 0.1"}, Case{"s51.5 e0.1", "decimal -51.5 0.1"},
        Case{".5 5.", "decimal .5 5."}, Case{"051.50 -000.1", "decimal 051.50 -000.1"},
        // Degrees, minutes and seconds as written, unsigned; the picker from
        // the letter or the sign.
        Case{"07 07 07 N 000 7 39.0 W", "dms 07 07 07 N | 000 7 39.0 W"},
        Case{"-51 30 0 -0 7 39", "dms 51 30 0 S | 0 7 39 W"},
        Case{"+51 30 +0 7", "dms 51 30 0 N | 0 7 0 E"},
        Case{"51 30 26.25 N 0 7.5 E", "dms 51 30 26.25 N | 0 7.5 0 E"},
        Case{"0 7 39 w", "lon 0 7 39 W", kSingle}, Case{"s 51 30", "lat 51 30 0 S", kSingle},
        Case{"51 30 n", "lat 51 30 0 N", kSingle}));

INSTANTIATE_TEST_SUITE_P(
    Layouts, Reads,
    ::testing::Values(
        // Blanks may lead and trail the text and stand around any sign.
        Case{"  51.5 -0.1  ", "decimal 51.5 -0.1"},
        Case{"51 \xC2\xB0 30 ' 26.6 \" N , 0 \xC2\xB0 7 ' 39 \" W", "dms 51 30 26.6 N | 0 7 39 W"},
        Case{"51\xC2\xB0\t30 26.6\"\t0 7'\t39", "dms 51 30 26.6 N | 0 7 39 E"},
        Case{"51.5074 ; -0.1278", "decimal 51.5074 -0.1278"},
        Case{"51.5074 ,-0.1278", "decimal 51.5074 -0.1278"},
        // Two minute signs are a second sign.
        Case{"51\xC2\xB0"
             "30'26.6''N 0\xC2\xB0"
             "7\xE2\x80\x99"
             "39\xE2\x80\x99\xE2\x80\xB2W",
             "dms 51 30 26.6 N | 0 7 39 W"},
        // Each coordinate with letters counts its own numbers.
        Case{"51 30 N 0 7 39 W", "dms 51 30 0 N | 0 7 39 W"},
        Case{"N 51 30 26.6, W 0 7", "dms 51 30 26.6 N | 0 7 0 W"},
        // The letters may stand on different sides; a letter before the
        // latitude and one after the longitude need the comma.
        Case{"51.5N W0.1", "decimal 51.5 -0.1"}, Case{"N 51 30, 0 7 W", "dms 51 30 0 N | 0 7 0 W"},
        // Degrees, minutes and seconds at their bounds: the whole value may
        // reach 90° or 180°, not pass it.
        Case{"90 -180", "decimal 90 -180"}, Case{"-90.0, 180.0", "decimal -90.0 180.0"},
        Case{"90 0 0 S 180 0 0 W", "dms 90 0 0 S | 180 0 0 W"},
        Case{"0090 00 0.000 N 180 0.0 E", "dms 0090 00 0.000 N | 180 0.0 0 E"},
        Case{"-90 0 0 -180 0 0", "dms 90 0 0 S | 180 0 0 W"},
        Case{"89 59.999 N 179 59 59.999 E", "dms 89 59.999 0 N | 179 59 59.999 E"},
        // Grid references: any two letters, any blanks.
        Case{"TQ\t300\t804", "grid TQ 300 804"}, Case{"NN 17", "grid NN 1 7"},
        Case{"zz 0 0", "grid zz 0 0"}, Case{"Si 00 12", "grid Si 00 12"},
        Case{" TQ 1234567890 ", "grid TQ 12345 67890"}));

// Bounds hold for the double a number reads as: a number a little beyond a
// bound reads as the bound when no double lies between them.
INSTANTIATE_TEST_SUITE_P(
    BoundsOnTheDouble, Reads,
    ::testing::Values(Case{"90.00000000000000001 0", "decimal 90.00000000000000001 0"},
                      Case{"90.0000000000001 0", "none"},
                      Case{"0 -180.00000000000000001", "decimal 0 -180.00000000000000001"},
                      Case{"0089.99999 000180", "decimal 0089.99999 000180"},
                      Case{"00090.5 0", "none"},
                      Case{"51 59.9999999999999 N 0 0 E", "dms 51 59.9999999999999 0 N | 0 0 0 E"},
                      Case{"51 59.99999999999999999 N 0 0 E", "none"},
                      Case{"51 0 59.99999999999999999 N 0 0 E", "none"}));

}  // namespace
}  // namespace position::test_support
