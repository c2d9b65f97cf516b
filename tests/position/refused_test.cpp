// Texts that are no position, whatever the options, and the reason each one
// gives: every row of the table of refusals, then the other rules of the
// grammar one by one.
#include <gtest/gtest.h>

#include <string>

#include "describe.h"

namespace position::test_support {
namespace {

// `expected` is the reason, read as degrees: with --en a pair of plain
// numbers is metres, so what stands before trailing words may be no position.
class Refuses : public ::testing::TestWithParam<Case> {};

// Each text is read once per entry of kAllOptions. Only the text and the expected reason of a Case
// are used here; its options field plays no part, so a text that is refused under some options but
// read under others belongs in a test of its own.
TEST_P(Refuses, WithEveryOptionAndSayWhy) {
    const Case& c = GetParam();
    for (const ReadOptions& options : kAllOptions) {
        // The options in force go into the failure message because the loop runs many reads under
        // one parameter, whose name alone would not tell which read failed.
        EXPECT_EQ(Read(c.text, options), "none")
            << "en " << options.easting_northing << " single " << options.single_coordinate;
        // With easting_northing set, the reason can differ though the text is still refused.
        // "51.5074, -0.1278 (London)" gives "trailing words" as degrees, but as metres the minus
        // already spoils the pair, and the reason becomes the character "(". NegativeMetres below
        // checks such reasons.
        if (!options.easting_northing) {
            // The same reason is expected for each remaining entry, whatever its single_coordinate
            // is. A text whose reason changes with that option, such as "0 60 W", goes into the
            // table of SingleCoordinates instead.
            EXPECT_EQ(Reason(c.text, options), c.expected)
                << "single " << options.single_coordinate;
        }
    }
}

// "90 30 N" is refused on the whole value, 90 + 30/60 = 90.5, although its degrees alone are
// within the bound. "TQ12345" has five figures, which cannot be halved into an easting and a
// northing. The literal with "E" after the degree sign is split in two because E is a hex digit
// and would otherwise be taken into the \xB0 escape; the same goes for figures after such an
// escape in the tables below.
INSTANTIATE_TEST_SUITE_P(
    TableOfRefusals, Refuses,
    ::testing::Values(Case{"51.5", "one number"}, Case{"51,5 -0,12", "a comma is no decimal point"},
                      Case{"TQ 123 45678 9", "three figure groups"},
                      Case{"TQ12345", "an odd run of figures"},
                      Case{"TQ 3003 804", "figure groups of unequal length"},
                      Case{"NM44 14", "a group touching the letters"},
                      Case{"51.5 30 N 0 7 W", "a decimal before the last number"},
                      Case{"90 30 N 0 0 E", "beyond 90\xC2\xB0"},
                      Case{"N74 9\xC2\xB0"
                           "E",
                           "outer letters without a comma"},
                      Case{"51.06318; - 1.37110", "a sign apart from its number"},
                      Case{"1-7", "no separator"},
                      Case{"51.5074N -0.1278W", "a sign and a letter on one coordinate"},
                      Case{"51 75 0 N 0 7 39 W", "75 minutes"}, Case{"1e5, 0", "exponent"},
                      Case{"51.5074, -0.1278 (London)", "trailing words"}));

// The blank text with "\r\n" must count as empty, not as more than one line: blanks at the ends,
// here including the zero-width space U+200B, are no content. An "e" between figures is an
// exponent in "1e5N 0.1W", but in "N51E1" it can be the longitude's letter, so what is lacking
// there is the separator.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Refuses,
    ::testing::Values(Case{"", "an empty text"}, Case{" \t\xE2\x80\x8B\r\n", "an empty text"},
                      Case{"1,000 0", "a comma is no decimal point"},
                      Case{"83.9.12", "two decimal points"}, Case{"1.2.3 0", "two decimal points"},
                      Case{"51.5 . 0.1", "a decimal point without digits"},
                      Case{"- 51.5 0.1", "a sign apart from its number"},
                      Case{"+-51.5 0.1", "a sign apart from its number"},
                      Case{"51.5 -", "a sign apart from its number"}, Case{"1E5 0", "exponent"},
                      Case{"1.5e-3, 0", "exponent"}, Case{"1e5N 0.1W", "exponent"},
                      Case{"0x10 0", "letters other than N, S, E and W"},
                      Case{"51.5-0.1", "no separator"}, Case{"51 30-0 7", "no separator"},
                      // An "e" that can be a hemisphere letter is read as one.
                      Case{"N51E1", "no separator"}));

// Without letters the numbers must divide evenly between the two coordinates, so 2, 4 or 6 can
// work, while 3 and 5 are named and 7 is too many. A comma fixes the division: "51 30 0 7 39" is
// "five numbers", but "51 30, 0 7 39" is 2 against 3. Letters allow unequal counts, as in "51 30 N
// 0 7 39 W", yet not one number against two or more, and no coordinate may hold four.
INSTANTIATE_TEST_SUITE_P(
    Counts, Refuses,
    ::testing::Values(Case{"51.5 -0.1 2", "three numbers"}, Case{"51 30 0 7 39", "five numbers"},
                      Case{"51 30 0 0 7 39 12", "too many numbers"},
                      Case{"51 30 0 7 39 1 2 3", "too many numbers"},
                      Case{"51 30, 0 7 39", "not as many numbers on each side"},
                      Case{"51.5 N 0 7 W", "decimal degrees on one coordinate only"},
                      Case{"51 30 N 0.1 W", "decimal degrees on one coordinate only"},
                      Case{"N 51 30 0 7 W", "outer letters without a comma"},
                      Case{"51 30 40 50 N 0 7 W", "too many numbers"},
                      Case{"51.5 N 0.1 W 3", "letters out of place"},
                      Case{"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", "too many numbers"}));

// The number of commas and semicolons is judged before their place: "51.5, 0.1;" ends in one but
// is refused for having two, while "51.5 0.1," has just one and is refused for where it stands.
// Neither a hemisphere letter, a degree or minute sign, nor a minus can part latitude from
// longitude; a blank, comma or semicolon has to stand between them.
INSTANTIATE_TEST_SUITE_P(Separators, Refuses,
                         ::testing::Values(Case{"51.5,, 0.1", "more than one comma or semicolon"},
                                           Case{"51.5, 0.1;", "more than one comma or semicolon"},
                                           Case{"51.5 0.1,", "a comma or semicolon at an end"},
                                           Case{", 51.5 0.1", "a comma or semicolon at an end"},
                                           Case{"51.5 ,; 0.1", "more than one comma or semicolon"},
                                           Case{"51.5N0.1W", "no separator"},
                                           Case{"51\xC2\xB0"
                                                "30'N0\xC2\xB0"
                                                "7'W",
                                                "no separator"},
                                           Case{"51.5\xC2\xB0-0.1\xC2\xB0", "no separator"},
                                           Case{"51.5 : 0.1", "the character \":\""},
                                           Case{"51.5 / 0.1", "the character \"/\""}));

// Faults in the letters are reported ahead of the range: "0E 180.0001W" is "two longitudes",
// although 180.0001 is also out of bounds. A comma decides which coordinate a letter belongs to,
// so "N 51.5 S, 0.1" has two letters on the first one, and the N of "N, 51.5 0.1 W" is left with
// no numbers. A sign beside a letter is refused even when the two agree, as in "+51.5N".
INSTANTIATE_TEST_SUITE_P(
    Letters, Refuses,
    ::testing::Values(Case{"51.5N 0.1", "a letter on one coordinate only"},
                      Case{"51.5, 0.1W", "a letter on one coordinate only"},
                      Case{"51.5 0.1W", "a letter on one coordinate only"},
                      Case{"N51.5 0.1", "a letter on one coordinate only"},
                      Case{"51 30 26.6 N 0 7 39", "a letter on one coordinate only"},
                      Case{"0.1W 51.5N", "longitude before latitude"},
                      Case{"51.5E 0.1N", "longitude before latitude"},
                      Case{"51.5N 0.1S", "two latitudes"}, Case{"0E 180.0001W", "two longitudes"},
                      Case{"51.5NW 0.1", "letters other than N, S, E and W"},
                      Case{"N51.5N 0.1W", "more than two letters"},
                      Case{"N 51.5 S, 0.1", "two letters on one coordinate"},
                      Case{"N, 51.5 0.1 W", "a letter without numbers"},
                      Case{"+51.5N 0.1W", "a sign and a letter on one coordinate"},
                      Case{"51.5N +0.1W", "a sign and a letter on one coordinate"},
                      Case{"-51 30 26.6 N", "a sign and a letter on one coordinate"},
                      Case{"51 -30 N 0 7 W", "a sign on minutes or seconds"},
                      Case{"51.5X 0.1Y", "letters other than N, S, E and W"},
                      Case{"North 51.5 West 0.1", "letters other than N, S, E and W"},
                      Case{"Position: 51.5, -0.1", "letters other than N, S, E and W"}));

// A sign has to follow the number whose place it names: degrees first, minutes second, seconds
// third. Two minute marks make a second sign only when they touch, so "30''" is refused as a
// second sign on the minutes, but "30' '" as a stray minute sign. In the last text the signs are
// all in place, and the count of seven numbers is what refuses it.
INSTANTIATE_TEST_SUITE_P(
    PlaceSigns, Refuses,
    ::testing::Values(Case{"51' 30 0 7", "a minute sign out of place"},
                      Case{"51 30\xC2\xB0 0 7", "a degree sign out of place"},
                      Case{"51 30 26\xC2\xB0 0 7 39", "a degree sign out of place"},
                      Case{"51\xC2\xB0\xC2\xB0 30 0 7", "a degree sign out of place"},
                      Case{"\xC2\xB0"
                           "51 30 0 7",
                           "a degree sign out of place"},
                      Case{"51 30'' 0 7", "a second sign out of place"},
                      Case{"51.5' 0.1'", "a minute sign out of place"},
                      Case{"51 30' ' 0 7", "a minute sign out of place"},
                      Case{"51 30 N\xC2\xB0 0 7 W", "a degree sign out of place"},
                      Case{"61S\xC2\xB0 0 0 E", "a degree sign out of place"},
                      Case{"51\xC2\xB0 30' 26\" 12 0 7 39", "too many numbers"}));

// Minutes and seconds must be below 60 as doubles, but the reason quotes them as written, hence
// "0750 minutes" with its zero. Doubles just below 60 are about 7e-15 apart, so
// 59.99999999999999999, only 1e-17 short, rounds up to 60 and is refused. A sign after the degrees
// is refused for being there, not for its value: "-0" seconds fail like "-5" minutes.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Refuses,
    ::testing::Values(
        Case{"90.0000001N 0E", "beyond 90\xC2\xB0"}, Case{"-91 0", "beyond 90\xC2\xB0"},
        Case{"0, -181", "beyond 180\xC2\xB0"}, Case{"91 0 0 N 0 0 0 E", "beyond 90\xC2\xB0"},
        Case{"0 0 0 N 181 0 0 E", "beyond 180\xC2\xB0"}, Case{"51 60 0 N 0 0 0 E", "60 minutes"},
        Case{"51 0 60 N 0 0 0 E", "60 seconds"}, Case{"51 30 0 0 60 0", "60 minutes"},
        Case{"51 0750 N 0 0 E", "0750 minutes"},
        // A number too long to show in full.
        Case{"51 000000000000000000000000000000000075 N 0 0 E", "minutes of 60 or more"},
        Case{"51 0 000000000000000000000000000000000075 N 0 0 E", "seconds of 60 or more"},
        Case{"51 -5 0 0 7 39", "a sign on minutes or seconds"},
        Case{"51 5 -0 0 7 39", "a sign on minutes or seconds"},
        // The seconds read as the double 60.
        Case{"51 30 59.99999999999999999 0 0 0", "59.99999999999999999 seconds"}));

// Only the last number of a D/M/S coordinate may have a point, and the
// whole value, degrees and minutes and seconds together, is held to 90° or
// 180°: the degrees may reach the bound only with every other number zero.
INSTANTIATE_TEST_SUITE_P(
    DegreesMinutesSeconds, Refuses,
    ::testing::Values(Case{"1.5 30 0 0", "a decimal before the last number"},
                      Case{"51 30.5 26 N 0 7 W", "a decimal before the last number"},
                      Case{"51 30 N 0.5 7 39 E", "a decimal before the last number"},
                      Case{"51 30 26 -0 7.5 39", "a decimal before the last number"},
                      Case{"90.5 0 N 0 0 E", "a decimal before the last number"},
                      Case{"90 0 0.001 N 0 0 E", "beyond 90\xC2\xB0"},
                      Case{"90 0.5 N 0 0 E", "beyond 90\xC2\xB0"},
                      Case{"-90 0 1 0 0 0", "beyond 90\xC2\xB0"},
                      Case{"0 0 N 180 0 0.0000000000000000000000001 W", "beyond 180\xC2\xB0"},
                      Case{"0 0 N 180 1 E", "beyond 180\xC2\xB0"},
                      Case{"0 0 N 179 60 E", "60 minutes"}));

// Size limits are reported before parity and balance: "TQ 123456 7" has seven figures in unequal
// groups but is refused for its group of six, and "TQ 12345678901" for having 11 figures rather
// than an odd number. Three letters, or two set apart, do not start a reference, so "TQX 300 804"
// and "T Q 300 804" get the reason for stray letters. In "zz 0 00000" the letters are no obstacle,
// since "zz 0 0" is read; the groups of one and five are.
INSTANTIATE_TEST_SUITE_P(
    GridReferences, Refuses,
    ::testing::Values(Case{"TQ", "no figures"}, Case{"TQ 1", "an odd run of figures"},
                      Case{"TQ 123456 7", "more than 5 figures in a group"},
                      Case{"TQ 1 123456", "more than 5 figures in a group"},
                      Case{"TQ300 804", "a group touching the letters"},
                      Case{"TQ 12345678901", "more than 10 figures"},
                      Case{"TQ 123456789012", "more than 10 figures"},
                      Case{"TQ 30.5 804", "a decimal point in a grid reference"},
                      Case{"TQ -300 804", "a sign in a grid reference"},
                      Case{"TQ 300, 804", "a comma or semicolon in a grid reference"},
                      Case{"T Q 300 804", "letters other than N, S, E and W"},
                      Case{"TQ 300 804 N", "trailing words"},
                      Case{"TQX 300 804", "letters other than N, S, E and W"},
                      Case{"TQ 300 804 5", "three figure groups"},
                      Case{"TQ 1 2 3 4", "more than three figure groups"},
                      Case{"TQ N", "letters among the figures"},
                      Case{"300 804 TQ", "letters other than N, S, E and W"},
                      Case{"TQ 300\xC2\xB0 804",
                           "a degree, minute or second sign in a grid reference"},
                      Case{"zz 0 00000", "figure groups of unequal length"},
                      Case{"TQ 30 8040", "figure groups of unequal length"}));

// What follows a position, or spoils one, by the first thing in it that no
// position holds.
INSTANTIATE_TEST_SUITE_P(
    WhatStandsAround, Refuses,
    ::testing::Values(Case{"51.5, -0.1 London (UK)", "trailing words"},
                      Case{"51.5 -0.1 London", "trailing words"},
                      Case{"51 30 N, 0 7 W, London", "trailing words"},
                      Case{"51.5; -0.1; (London)", "trailing words"},
                      Case{"51.5, , London", "letters other than N, S, E and W"},
                      Case{"TQ 30034 80403 (Charing Cross)", "trailing words"},
                      Case{"O123", "an odd run of figures"},
                      Case{"I 12 34", "no square I in the Irish Grid"},
                      Case{"x, y", "letters other than N, S, E and W"},  // words, no reference
                      Case{"Q Street 5", "letters other than N, S, E and W"},
                      Case{"O 1590 346", "figure groups of unequal length"},
                      Case{"TQ 30034 80403, Charing Cross", "trailing words"},
                      Case{"51.5074, -0.1278 \xC3\xA9", "trailing words"},
                      Case{"51.5, -0.1 a b c d e f g h i j k l m n o p q", "trailing words"},
                      Case{"(51.5, -0.1)", "the character \"(\""},
                      Case{"51.5 \xC3\xA9 -0.1", "the character \"\xC3\xA9\""},
                      Case{"51.5 \xF0\x9F\x98\x80 -0.1", "the character \"\xF0\x9F\x98\x80\""},
                      Case{"Lat 51.5 Lon -0.1", "letters other than N, S, E and W"},
                      Case{"51.5\n-0.1", "more than one line"},
                      Case{"51.5\xE2\x80\xA8-0.1", "more than one line"},
                      Case{"51.5 -0.1\x01", "a control character"},
                      Case{"51.5 \xC2\x85 -0.1", "a control character"},
                      Case{"51.5 -0.1\x7F", "a control character"},
                      Case{"51.5 \xFF -0.1", "a byte that is not UTF-8"},
                      Case{"51.5 -0.1 \xC2", "a byte that is not UTF-8"},
                      Case{"51.5 -0.1\xE2\x80\x8A", "an unknown blank or invisible character"},
                      Case{"51.5 -0.1 \xC2\xAD", "an unknown blank or invisible character"},
                      Case{"51.5 \xEF\xBB\xBF-0.1", "an unknown blank or invisible character"}));

// Two plain numbers are metres with --en, so only without it are these
// decimal degrees beyond their range.
TEST(Refuses, PlainDecimalDegreesBeyondTheirRange) {
    // With easting_northing these pairs would be ordinary non-negative metres, so they cannot
    // stand in the Ranges table, which demands a refusal under all of kAllOptions.
    for (const char* text : {"90.0000001 0", "0 180.0001", "100 0"}) {
        for (const ReadOptions options : {ReadOptions{}, ReadOptions{.single_coordinate = true}}) {
            EXPECT_EQ(Read(text, options), "none") << text;
            // Only the first seven characters, "beyond ", are compared, because the bound named
            // differs: 90° for the first and last text, 180° for the second.
            EXPECT_EQ(Reason(text, options).substr(0, 7), "beyond ") << text;
        }
    }
}

// A number beyond a double is no position, however it is placed.
TEST(Refuses, NumbersTooLargeForADouble) {
    // This is 10 to the power 400, while the largest double is about 1.8e308.
    const std::string huge = "1" + std::string(400, '0');
    // The huge number takes each place in turn: a decimal latitude, a negative longitude, then
    // degrees, minutes, seconds and signed degrees. Each text has a letter or a minus, which keeps
    // it from being read as metres; the plain pair, where the options matter, is checked after the
    // loop.
    for (const std::string& text :
         {huge + "N 0E", "0 -" + huge, huge + " 0 0 N 0 0 0 E", "0 " + huge + " N 0 0 E",
          "0 0 " + huge + " N 0 0 0 E", "-" + huge + " 0 0 0"}) {
        for (const ReadOptions& options : kAllOptions) {
            // The message shows 20 characters of the text, enough to tell the cases apart without
            // printing 400 zeros.
            EXPECT_EQ(Read(text, options), "none") << text.substr(0, 20);
        }
    }
    EXPECT_EQ(Reason(huge + "N 0E"), "beyond 90\xC2\xB0");
    // The number is too long to be quoted, so the general wording stands in for the "75 minutes"
    // kind of reason.
    EXPECT_EQ(Reason("0 " + huge + " N 0 0 E"), "minutes of 60 or more");
    EXPECT_EQ(Read(huge + " 0"), "none");
    // As metres the pair still has the form of an easting and northing, and it is the lookup of a
    // square that fails. The result is therefore "en no square" and not "none".
    EXPECT_EQ(Read(huge + " 0", {.easting_northing = true}), "en no square");
    // The opposite extreme is accepted: 1e-401 is below the smallest positive double, about
    // 4.9e-324, but that is well within the range of a latitude, and the field keeps the figures
    // as written.
    EXPECT_EQ(Read("0." + std::string(400, '0') + "1 0"),
              "decimal 0." + std::string(400, '0') + "1 0");
}

// One coordinate alone must be D/M/S and carry its letter; without the
// paste's option it is no position at all.
TEST(Refuses, SingleCoordinates) {
    const ReadOptions single{.single_coordinate = true};
    // With the option, a lone D/M/S coordinate with its letter is examined further, so its own
    // fault is named: "0 60 W" gives "60 minutes". Without it, being alone is reason enough.
    // Decimal degrees are refused alone either way, and texts without a letter are judged by their
    // count. In the last row the empty reason means that the text is read.
    const struct {
        const char* text;
        const char* pasted;  // the reason with the paste's option
        const char* batch;   // and without it
    } cases[] = {
        {"51.5 N", "one coordinate only", "one coordinate only"},
        {"W 0.1", "one coordinate only", "one coordinate only"},
        {"51 30 26.6", "three numbers", "three numbers"},
        {"-51 30 26.6", "three numbers", "three numbers"},
        {"91 0 N", "beyond 90\xC2\xB0", "one coordinate only"},
        {"90 0.5 N", "beyond 90\xC2\xB0", "one coordinate only"},
        {"180 0 1 W", "beyond 180\xC2\xB0", "one coordinate only"},
        {"0 60 W", "60 minutes", "one coordinate only"},
        {"51.5 30 N", "a decimal before the last number", "one coordinate only"},
        {"W 51.5 30", "a decimal before the last number", "one coordinate only"},
        {"51 30 0 0 N", "too many numbers", "too many numbers"},
        {"51 30 X", "trailing words", "trailing words"},
        {"0 7 39 W", "", "one coordinate only"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reason(c.text, single), c.pasted) << c.text;
        EXPECT_EQ(Reason(c.text), c.batch) << c.text;
        // Asking for metres instead changes none of the batch reasons, since a single coordinate
        // is no pair of plain numbers. "51 30 X" does begin with such a pair, but the X after it
        // is trailing words in either reading.
        EXPECT_EQ(Reason(c.text, {.easting_northing = true}), c.batch) << c.text;
    }
}

// The metres of --en are not negative; without --en a signed pair is degrees.
TEST(Refuses, NegativeMetres) {
    const ReadOptions en{.easting_northing = true};
    // It is the minus that is refused, not the value, so "1 -0" fails too. "-91 0" shows that the
    // sign is reported and not the range of degrees, which is its reason without the option.
    for (const char* text : {"-1 0", "1 -0", "51.5 -0.12", "-91 0"}) {
        EXPECT_EQ(Reason(text, en), "a negative easting or northing") << text;
    }
    // An empty reason means the text was read: without the option the same pair is a latitude and
    // longitude.
    EXPECT_EQ(Reason("51.5 -0.12"), "");
    // "Trailing words" is given only when what stands before them is a position. The minus rules
    // that out for metres, so the first character foreign to the grammar is named; the next text
    // has a valid pair in front and keeps "trailing words".
    EXPECT_EQ(Reason("51.5074, -0.1278 (London)", en), "the character \"(\"");
    EXPECT_EQ(Reason("530034 180403 (London)", en), "trailing words");
    // "300 804" is a valid pair of metres, which makes TQ trailing words. As degrees 300 is beyond
    // 90, so the GridReferences table expects the reason about letters for the same text.
    EXPECT_EQ(Reason("300 804 TQ", en), "trailing words");
}

// A reason made in its own buffer stays with each copy of it.
TEST(Refusal, CopiesKeepTheirText) {
    // The same Position is read into three times, so the test also covers what a new read does to
    // the result of an earlier one.
    Position first;
    ReadPosition("51 75 0 N 0 7 39 W", {}, first);
    // The copy has to be taken before the next read. If it only pointed into the buffer of first,
    // it would show "61 minutes" once that buffer is rewritten.
    const Position copy = first;
    // 59 minutes are allowed, so the refusal comes from the longitude's 61 and differs from the
    // copied text.
    ReadPosition("51 59 0 N 0 61 39 W", {}, first);
    EXPECT_EQ(first.refusal.Text(), "61 minutes");
    EXPECT_EQ(copy.refusal.Text(), "75 minutes");
    // A successful read has to clear the refusal left by the one before; otherwise a reused
    // Position would hold a valid form together with an old reason.
    ReadPosition("51.5 -0.1", {}, first);
    EXPECT_TRUE(first.refusal.Empty());
    EXPECT_EQ(copy.refusal.Text(), "75 minutes");
}

}  // namespace
}  // namespace position::test_support
