// Texts that are no position, whatever the options: every row of the table
// of refusals, then the other rules of the grammar one by one.
#include <gtest/gtest.h>

#include <string>

#include "describe.h"

namespace position::test_support {
namespace {

class Refuses : public ::testing::TestWithParam<std::string_view> {};

TEST_P(Refuses, WithEveryOption) {
    for (const ReadOptions& options : kAllOptions) {
        EXPECT_EQ(Read(GetParam(), options), "none")
            << "en " << options.easting_northing << " single " << options.single_coordinate;
    }
}

INSTANTIATE_TEST_SUITE_P(TableOfRefusals, Refuses,
                         ::testing::Values("51.5", "51,5 -0,12", "TQ 123 45678 9", "TQ12345",
                                           "51.5074N -0.1278W", "51 75 0 N 0 7 39 W", "1e5, 0",
                                           "51.5074, -0.1278 (London)"));

INSTANTIATE_TEST_SUITE_P(Numbers, Refuses,
                         ::testing::Values("", "   ", "1,000 0", "1.2.3 0", "51.5 . 0.1",
                                           "- 51.5 0.1", "+-51.5 0.1", "51.5 -", "1E5 0", "0x10 0",
                                           "51.5-0.1", "51 30-0 7"));

INSTANTIATE_TEST_SUITE_P(Counts, Refuses,
                         ::testing::Values("51.5 -0.1 2", "51 30 0 7 39", "51 30 0 0 7 39 12",
                                           "51 30 0 7 39 1 2 3", "51 30, 0 7 39", "51.5 N 0 7 W",
                                           "51 30 N 0.1 W", "N 51 30 0 7 W", "51 30 40 50 N 0 7 W",
                                           "51.5 N 0.1 W 3"));

INSTANTIATE_TEST_SUITE_P(Separators, Refuses,
                         ::testing::Values("51.5,, 0.1", "51.5, 0.1;", "51.5 0.1,", ", 51.5 0.1",
                                           "51.5 ,; 0.1", "51.5N0.1W",
                                           "51\xC2\xB0"
                                           "30'N0\xC2\xB0"
                                           "7'W",
                                           "51.5\xC2\xB0-0.1\xC2\xB0", "51.5 : 0.1", "51.5 / 0.1"));

INSTANTIATE_TEST_SUITE_P(Letters, Refuses,
                         ::testing::Values("51.5N 0.1", "51.5, 0.1W", "0.1W 51.5N", "51.5E 0.1N",
                                           "51.5N 0.1S", "51.5NW 0.1", "N51.5N 0.1W",
                                           "51 N 30 0 7 W", "+51.5N 0.1W", "51.5N +0.1W",
                                           "51 -30 N 0 7 W", "51.5X 0.1Y", "North 51.5 West 0.1"));

INSTANTIATE_TEST_SUITE_P(PlaceSigns, Refuses,
                         ::testing::Values("51' 30 0 7", "51 30\xC2\xB0 0 7",
                                           "51 30 26\xC2\xB0 0 7 39", "51\xC2\xB0\xC2\xB0 30 0 7",
                                           "\xC2\xB0"
                                           "51 30 0 7",
                                           "51 30'' 0 7", "51.5' 0.1'", "51 30' ' 0 7",
                                           "51 30 N\xC2\xB0 0 7 W",
                                           "51\xC2\xB0 30' 26\" 12 0 7 39"));

INSTANTIATE_TEST_SUITE_P(Ranges, Refuses,
                         ::testing::Values("90.0000001N 0E", "-91 0", "0E 180.0001W", "0, -181",
                                           "91 0 0 N 0 0 0 E", "0 0 0 N 181 0 0 E",
                                           "51 60 0 N 0 0 0 E", "51 0 60 N 0 0 0 E",
                                           "51 30 0 0 60 0", "51 -5 0 0 7 39", "51 5 -0 0 7 39",
                                           "51 30 59.99999999999999999 0 0 0"));

INSTANTIATE_TEST_SUITE_P(GridReferences, Refuses,
                         ::testing::Values("TQ", "TQ 1", "TQ 123456 7", "TQ 1 123456", "TQ300 804",
                                           "TQ 12345678901", "TQ 123456789012", "TQ 30.5 804",
                                           "TQ -300 804", "TQ 300, 804", "T Q 300 804",
                                           "TQ 300 804 N", "TQX 300 804", "TQ 300 804 5", "TQ N",
                                           "300 804 TQ", "TQ 300\xC2\xB0 804"));

// Two plain numbers are metres with --en, so only without it are these
// decimal degrees beyond their range.
TEST(Refuses, PlainDecimalDegreesBeyondTheirRange) {
    for (const char* text : {"90.0000001 0", "0 180.0001", "100 0"}) {
        EXPECT_EQ(Read(text), "none") << text;
        EXPECT_EQ(Read(text, {.single_coordinate = true}), "none") << text;
    }
}

// A number beyond a double is no position, however it is placed.
TEST(Refuses, NumbersTooLargeForADouble) {
    const std::string huge = "1" + std::string(400, '0');
    for (const std::string& text :
         {huge + "N 0E", "0 -" + huge, huge + " 0 0 N 0 0 0 E", "0 " + huge + " N 0 0 E",
          "0 0 " + huge + " N 0 0 0 E", "-" + huge + " 0 0 0"}) {
        for (const ReadOptions& options : kAllOptions) {
            EXPECT_EQ(Read(text, options), "none") << text.substr(0, 20);
        }
    }
    EXPECT_EQ(Read(huge + " 0"), "none");
    EXPECT_EQ(Read(huge + " 0", {.easting_northing = true}), "en no square");
    EXPECT_EQ(Read("0." + std::string(400, '0') + "1 0"),
              "decimal 0." + std::string(400, '0') + "1 0");
}

// One coordinate alone must be D/M/S and carry its letter.
TEST(Refuses, SingleCoordinatesOfTheWrongKind) {
    for (const char* text : {"51.5 N", "W 0.1", "51 30 26.6", "-51 30 26.6", "-51 30 26.6 N",
                             "51 30 26.6 N 0 7 39", "91 0 N", "0 60 W", "51 30 0 0 N", "51 30 X"}) {
        EXPECT_EQ(Read(text, {.single_coordinate = true}), "none") << text;
    }
}

}  // namespace
}  // namespace position::test_support
