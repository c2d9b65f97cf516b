// The window's paste of a text that is no position: the field text it gets,
// and whether it holds more than one number.
#include <gtest/gtest.h>

#include <string>

#include "describe.h"

namespace position::test_support {
namespace {

// The byte order mark goes only from the front and line ends only from the back, while a blank
// before them stays: "12 \n" gives "12 ". No-break and thin spaces become plain spaces, but tabs
// and the typographic minus are kept. Replacement is counted by byte: the two bytes of C0 AF and
// the four of F4 90 80 80, which lies beyond U+10FFFF, give six replacement characters.
TEST(CleanPastedText, DropsWhatAFieldCannotShow) {
    const struct {
        std::string_view pasted, field;
    } cases[] = {
        {"", ""},
        {"\xEF\xBB\xBF"
         "abc",
         "abc"},
        {"a\xEF\xBB\xBF"
         "b",
         "a\xEF\xBB\xBF"
         "b"},
        {"a\xE2\x80\x8B"
         "b\xE2\x81\xA0"
         "c\xE2\x80\xAA"
         "d\xE2\x81\xA9"
         "e\xE2\x80\x8E",
         "abcde"},
        {"1\xC2\xA0"
         "2\xE2\x80\x87"
         "3\xE2\x80\x89"
         "4\xE2\x80\xAF"
         "5",
         "1 2 3 4 5"},
        {"\xE2\x88\x92"
         "5\t6",
         "\xE2\x88\x92"
         "5\t6"},
        {"12\r\n", "12"},
        {"12\n\n\r", "12"},
        {"12 \n", "12 "},
        {"1\n2", "1\n2"},
        {"51\xC2\xB0"
         "30\xE2\x80\xB2 (London)",
         "51\xC2\xB0"
         "30\xE2\x80\xB2 (London)"},
        // Bytes outside well-formed UTF-8 become replacement characters,
        // one each, and never join around a dropped character.
        {"\xC2 \xE2\x80 \xFF", "\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD"},
        {"\xC2\xE2\x80\xAD\xB0", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF0\x9F\x98\x80\xED\x9F\xBF\xED\xA0\x80",
         "\xF0\x9F\x98\x80\xED\x9F\xBF\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF\xF4\x90\x80\x80",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE0\xA0\x80\xEF\xBF\xBD", "\xE0\xA0\x80\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanPastedText(c.pasted), c.field) << Escaped(c.pasted);
    }
}

TEST(HoldsSeveralNumbers, CountsRunsOfDigits) {
    // One point between digits joins them, two do not, so "1..5" is several. An exponent must be
    // unbroken: "1e 5" is two numbers where "1e5" is one.
    for (const char* several :
         {"51.5074, -0.1278", "12 34", "TQ 123 45678 9", "1e5, 0", "N51 W0", "1..5",
          "12\xC2\xA0"
          "34",
          "5-5", "1e 5", "51.5074, -0.1278 (London)"}) {
        EXPECT_TRUE(HoldsSeveralNumbers(several)) << Escaped(several);
    }
    // "1.2.3" is one number here although no position accepts it, since this only counts runs. The
    // typographic minus may sign an exponent, and a dropped character does not split the digits
    // around it.
    for (const char* one : {"", "abc", "51.5", "12x", ".5", "5.", "1.2.3", "-0.1278",
                            "\xE2\x88\x92"
                            "5",
                            "1e5", "1e-5", "1E+5",
                            "1e\xE2\x88\x92"
                            "5",
                            "5\xE2\x80\x8B"
                            "1",
                            "x51.5y"}) {
        EXPECT_FALSE(HoldsSeveralNumbers(one)) << Escaped(one);
    }
}

// Whatever a text holds, its cleaned form is read as the same position.
TEST(CleanPastedText, KeepsThePositionItHolds) {
    // In the second text a dropped character parts C2 from B0. Removing it without replacing the
    // stray bytes would join them into a degree sign, and the cleaned text would read as 51 30 0
    // and 0 7 0 although the original is no position.
    for (const char* text : {"\xEF\xBB\xBF"
                             "51.5\xE2\x80\x8B, \xE2\x88\x92"
                             "0.1\r\n",
                             "51\xC2\xE2\x80\xAD\xB0"
                             "30 0 0 7 0",
                             "TQ\xC2\xA0"
                             "300 804",
                             "51 30 26.6 N 0 7 39 W", "51.5 (London)"}) {
        for (const ReadOptions& options : kAllOptions) {
            // Only the description is compared. The reason may differ, as a malformed byte has
            // become a replacement character.
            EXPECT_EQ(Read(CleanPastedText(text), options), Read(text, options)) << Escaped(text);
        }
    }
}

}  // namespace
}  // namespace position::test_support
