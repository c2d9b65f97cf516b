// Texts of megabytes, read in one pass, and a Position reused across reads.
#include <gtest/gtest.h>

#include <string>

#include "describe.h"

namespace position::test_support {
namespace {

// 8 x 2^20 = 8388608 bytes.
constexpr std::size_t kMegabytes = 8u << 20;

// Nothing here measures time: a reader that scanned the blanks again for each token would show
// only as a very slow run.
TEST(LongTexts, ReadInOnePass) {
    const std::string blanks(kMegabytes, ' ');
    EXPECT_EQ(Read(blanks + "51.5" + blanks + "-0.1" + blanks), "decimal 51.5 -0.1");
    // Telling trailing words reads the text before them again, once or twice.
    EXPECT_EQ(Reason(blanks + "51.5" + blanks + "-0.1" + blanks + "London" + blanks + "(UK)"),
              "trailing words");
    EXPECT_EQ(Reason(blanks + "TQ" + blanks + "30" + blanks + "80" + blanks + "," + blanks + "x"),
              "trailing words");

    const std::string zeros(kMegabytes, '0');
    // Leading zeros neither change the value nor get trimmed, so the field holds them all. In a
    // grid reference they count as figures, and the group is over its limit of five.
    EXPECT_EQ(Read(zeros + "51.5 -0.1"), "decimal " + zeros + "51.5 -0.1");
    EXPECT_EQ(Read("TQ " + zeros + " 1"), "none");

    std::string invisible;
    // Each character takes three bytes, so the count is divided by three to reach the same size.
    for (std::size_t i = 0; i < kMegabytes / 3; ++i) {
        invisible += "\xE2\x80\x8B";
    }
    EXPECT_EQ(Read("5" + invisible + "1.5" + invisible + " -0.1" + invisible + "\r\n"),
              "decimal 51.5 -0.1");

    std::string many_numbers;
    // About four million numbers, far more than the six a position can hold.
    for (std::size_t i = 0; i < kMegabytes / 2; ++i) {
        many_numbers += "1 ";
    }
    EXPECT_EQ(Read(many_numbers), "none");
    EXPECT_EQ(Read(std::string(kMegabytes, '\xC2')), "none");
    EXPECT_EQ(Read("51.5 -0.1" + std::string(kMegabytes, '\n')), "decimal 51.5 -0.1");
    // The x turns the trailing line ends into inner ones, so they can no longer be dropped.
    EXPECT_EQ(Read("51.5 -0.1" + std::string(kMegabytes, '\n') + "x"), "none");
    EXPECT_EQ(Read(std::string(kMegabytes, '.')), "none");
}

// The fields of one read never leak into the next.
TEST(ReusedPosition, GivesWhatAFreshOneGives) {
    // With both options on, the list covers single coordinates and metres as well as pairs and
    // grid references.
    const ReadOptions both{true, true};
    const char* const texts[] = {"TQ 30034 80403",     "51 30 26.6 N 0 7 39 W",
                                 "530034.5 180403.25", "51.5074, -0.1278",
                                 "0 7 39 W",           "51 30 26.6 S",
                                 "1000000 0",          "51 30 26.6 N 0 7 39 W (London)",
                                 "51 30.5 N 0 7.65 W", "TQ3003480403",
                                 "-51 30 0 -0 7 39",   ""};
    Position reused;
    // The first text meets an untouched Position in round one; the second round reads it again
    // after the others have been through.
    for (int round = 0; round < 2; ++round) {
        for (const char* text : texts) {
            ReadPosition(text, both, reused);
            EXPECT_EQ(Describe(reused), Read(text, both)) << text;
        }
    }
}

}  // namespace
}  // namespace position::test_support
