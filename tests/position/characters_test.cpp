// The characters of a position text: what is dropped before reading, what
// counts as a blank, a minus or a sign, and what makes any text no position.
#include <gtest/gtest.h>

#include <string>

#include "describe.h"

namespace position::test_support {
namespace {

// The format characters that are dropped wherever they stand, even inside a
// number, and the code points beside them that are not.
constexpr const char* kInvisible[] = {
    "\xE2\x80\x8B", "\xE2\x80\x8C", "\xE2\x80\x8D", "\xE2\x80\x8E", "\xE2\x80\x8F",
    "\xE2\x80\xAA", "\xE2\x80\xAB", "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE",
    "\xE2\x81\xA0", "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9"};
// Each entry sits next to a run of dropped or blank characters, so a range that is one too wide
// fails here. U+200A and U+2010 frame U+200B to U+200F, U+2029 comes just before U+202A to U+202E,
// and U+2030 follows the blank U+202F. U+205F and U+2061 frame U+2060, and U+2065 and U+206A frame
// U+2066 to U+2069.
constexpr const char* kNotInvisible[] = {
    "\xE2\x80\x8A" /* U+200A */, "\xE2\x80\x90" /* U+2010 */, "\xE2\x80\xA9" /* U+2029 */,
    "\xE2\x81\x9F" /* U+205F */, "\xE2\x81\xA1" /* U+2061 */, "\xE2\x81\xA5" /* U+2065 */,
    "\xE2\x81\xAA" /* U+206A */, "\xE2\x80\xB0" /* U+2030 */, "\xEF\xBB\xBF" /* U+FEFF */};

TEST(Characters, InvisibleOnesAreDroppedEverywhere) {
    for (const std::string x : kInvisible) {
        // The character splits a number, follows a decimal point and parts a minus from its
        // digits. Each of those would spoil the text if the character were treated as a blank.
        EXPECT_EQ(Read(x + "5" + x + "1." + x + "5" + x + " -" + x + "0.1" + x),
                  "decimal 51.5 -0.1")
            << Escaped(x);
        EXPECT_EQ(Read("T" + x + "Q 3" + x + "00 804"), "grid TQ 300 804") << Escaped(x);
        // The character between the two apostrophes must vanish before signs are recognised, or
        // they would be two minute signs instead of one second sign. The literal is broken after
        // \xB0 because a hex escape would otherwise swallow the digits of "30".
        EXPECT_EQ(Read("51" + x +
                       "\xC2\xB0"
                       "30" +
                       x + "'26'" + x + "'N 0 7 W"),
                  "dms 51 30 26 N | 0 7 0 W")
            << Escaped(x);
    }
    for (const std::string x : kNotInvisible) {
        EXPECT_EQ(Read("51.5" + x + " -0.1"), "none") << Escaped(x);
        EXPECT_EQ(Read("51.5 -0.1" + x), "none") << Escaped(x);
    }
}

TEST(Characters, NoBreakAndThinSpacesAreBlanks) {
    for (const std::string b : {"\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\x89", "\xE2\x80\xAF", "\t"}) {
        EXPECT_EQ(Read(b + "51.5" + b + "-0.1" + b), "decimal 51.5 -0.1") << Escaped(b);
        // The blank must separate numbers, stand between a number and its letter, and follow the
        // comma.
        EXPECT_EQ(Read("51" + b + "30" + b + "N," + b + "0" + b + "7" + b + "W"),
                  "dms 51 30 0 N | 0 7 0 W")
            << Escaped(b);
        EXPECT_EQ(Read("TQ" + b + "300" + b + "804"), "grid TQ 300 804") << Escaped(b);
    }
}

TEST(Characters, MinusSignIsAHyphenMinus) {
    EXPECT_EQ(Read("\xE2\x88\x92"
                   "51.5, \xE2\x88\x92"
                   "0.1"),
              "decimal -51.5 -0.1");
    // The minus stands on a zero, so west has to come from the sign itself, not from the number's
    // value.
    EXPECT_EQ(Read("51 30 \xE2\x88\x92"
                   "0 7"),
              "dms 51 30 0 N | 0 7 0 W");
    // The typographic minus also clashes with a hemisphere letter, as a hyphen-minus does.
    EXPECT_EQ(Read("51.5N \xE2\x88\x92"
                   "0.1W"),
              "none");
}

TEST(Characters, EveryDegreeMinuteAndSecondSign) {
    for (const char* degree : {"\xC2\xB0", "\xC2\xBA", "\xCB\x9A"}) {
        for (const char* minute : {"'", "\xE2\x80\xB2", "\xE2\x80\x99"}) {
            // The fourth way of writing seconds is the current minute sign doubled, which makes 3
            // x 3 x 4 = 36 spellings.
            for (const std::string& second :
                 {std::string("\""), std::string("\xE2\x80\xB3"), std::string("\xE2\x80\x9D"),
                  std::string(minute) + minute}) {
                const std::string lat =
                    std::string("51") + degree + "30" + minute + "26.6" + second;
                EXPECT_EQ(Read(lat + "N " + lat + "W"), "dms 51 30 26.6 N | 51 30 26.6 W")
                    << Escaped(lat);
            }
        }
    }
}

TEST(Characters, ByteOrderMarkOnlyAtTheStart) {
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(Read(bom + "51.5 -0.1"), "decimal 51.5 -0.1");
    EXPECT_EQ(Read(bom + " TQ 300 804"), "grid TQ 300 804");
    // Only one mark is taken off the front; a second one is an unknown character like any other.
    EXPECT_EQ(Read(bom + bom + "51.5 -0.1"), "none");
    EXPECT_EQ(Read("51.5 " + bom + "-0.1"), "none");
}

TEST(Characters, LineEndsOnlyAtTheEnd) {
    // A run of line ends may have blanks before it and dropped characters after it.
    for (const char* end : {"\n", "\r", "\r\n", "\n\n", "\r\n\r\n", " \r\n", "\r\n\xE2\x80\x8B"}) {
        EXPECT_EQ(Read(std::string("51.5 -0.1") + end), "decimal 51.5 -0.1") << Escaped(end);
    }
    // A blank between two line ends is enough to make the first of them an inner one, so "\r \n"
    // is refused where " \r\n" is read.
    for (const char* text : {"51.5\n-0.1", "51.5\r-0.1", "\n51.5 -0.1", "51.5 -0.1\r \n",
                             "TQ\n300 804", "51.5 -0.1\n\x01"}) {
        EXPECT_EQ(Read(text), "none") << Escaped(text);
    }
}

TEST(Characters, MalformedUtf8AndControlsAreNoPosition) {
    // The list mixes stray and cut-off bytes, an overlong form, a surrogate, a well-formed emoji
    // and control characters. In "\xC2\xC2\xB0" the last two bytes are a proper degree sign, so
    // skipping the bad byte would wrongly give a position.
    for (const char* bad :
         {"\xC2", "\xB0", "\xC2\xC2\xB0", "\xC0\xB0", "\xE2\x80", "\xE2\x88", "\xED\xA0\x80",
          "\xF0\x9F\x98\x80", "\xFF", "\x7F", "\x01", "\v", "\f"}) {
        const std::string b = bad;
        EXPECT_EQ(Read("51.5 " + b + "-0.1"), "none") << Escaped(b);
        EXPECT_EQ(Read("51.5 -0.1" + b), "none") << Escaped(b);
        EXPECT_EQ(Read("51" + b + " 30 0 7"), "none") << Escaped(b);
    }
    // The length of 10 is given because a plain C string would end at the zero byte. The second
    // text would then be a readable "51.5 -0.1".
    EXPECT_EQ(Read(std::string_view("51.5 \0-0.1", 10)), "none");
    EXPECT_EQ(Read(std::string_view("51.5 -0.1\0", 10)), "none");
}

}  // namespace
}  // namespace position::test_support
