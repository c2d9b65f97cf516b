#include <gtest/gtest.h>

#include <string>

#include "numtext/text_ops.h"

namespace numtext {
namespace {

// Two-, three- and four-byte characters.
constexpr const char* kMixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // "aé€😀z"

TEST(TextLength, CountsCharactersNotBytes) {
    EXPECT_EQ(TextLength(""), 0);
    EXPECT_EQ(TextLength("SU"), 2);
    EXPECT_EQ(TextLength(kMixed), 5);
    EXPECT_EQ(TextLength("\xC3\xA4"
                         "1"),
              2);
}

TEST(TextLength, EachMalformedByteIsACharacter) {
    EXPECT_EQ(TextLength("\xC3"), 1);              // a lead byte alone
    EXPECT_EQ(TextLength("\xC3(1"), 3);            // lead byte without continuation
    EXPECT_EQ(TextLength("\x80\xBF"), 2);          // stray continuation bytes
    EXPECT_EQ(TextLength("\xC0\x80"), 2);          // overlong form
    EXPECT_EQ(TextLength("\xED\xA0\x80"), 3);      // a surrogate
    EXPECT_EQ(TextLength("\xE2\x82"), 2);          // cut short
    EXPECT_EQ(TextLength("\xF4\x90\x80\x80"), 4);  // above U+10FFFF
    EXPECT_EQ(TextLength("\xFF"
                         "a"),
              2);
}

TEST(LeftRightMidChars, CutAtCharacters) {
    EXPECT_EQ(LeftChars(kMixed, 2), "a\xC3\xA9");
    EXPECT_EQ(LeftChars(kMixed, 0), "");
    EXPECT_EQ(LeftChars(kMixed, 9), kMixed);
    EXPECT_EQ(RightChars(kMixed, 2), "\xF0\x9F\x98\x80z");
    EXPECT_EQ(RightChars(" 171764", 5), "71764");
    EXPECT_EQ(RightChars("ab", 5), "ab");
    EXPECT_EQ(RightChars("ab", 0), "");
    EXPECT_EQ(MidChars(kMixed, 2, 2), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(MidChars("VWXYZQRSTULMNOPFGHJKABCDE", 8, 1), "S");
    EXPECT_EQ(MidChars(kMixed, 4, 10), "\xF0\x9F\x98\x80z");
    EXPECT_EQ(MidChars(kMixed, 6, 1), "");
    EXPECT_EQ(MidChars("", 1, 1), "");
    EXPECT_EQ(LeftChars("\xC3"
                        "a",
                        1),
              "\xC3");
    EXPECT_EQ(RightChars("S\xE2\x82", 1), "\x82");
}

TEST(FindText, GivesCharacterPositions) {
    EXPECT_EQ(FindText(1, "ABCDEFGHJKLMNOPQRSTUVWXYZ", "J"), 9);
    EXPECT_EQ(FindText(1, "ABCDEFGHJKLMNOPQRSTUVWXYZ", "I"), 0);
    EXPECT_EQ(FindText(1, "VWXYZQRSTULMNOPFGHJKABCDE", "E"), 25);
    EXPECT_EQ(FindText(1, kMixed, "z"), 5);
    EXPECT_EQ(FindText(1, kMixed, "\xE2\x82\xAC"), 3);
    EXPECT_EQ(FindText(3, "abab", "ab"), 3);
    EXPECT_EQ(FindText(4, "abab", "ab"), 0);
    EXPECT_EQ(FindText(1, "abc", "bd"), 0);
    EXPECT_EQ(FindText(1, "", "a"), 0);
    EXPECT_EQ(FindText(2, "abc", ""), 2);
    EXPECT_EQ(FindText(1, "ab", "abc"), 0);
}

// A malformed byte is a character of its own, so it never matches a part of
// a well-formed character, nor one of its bytes on its own.
TEST(FindText, AStrayByteMatchesOnlyItself) {
    EXPECT_EQ(FindText(1, "\xC3\xA9", "\xC3"), 0);
    EXPECT_EQ(FindText(1, "\xC3\xA9", "\xA9"), 0);
    EXPECT_EQ(FindText(1, "\xC3\xA9\xC3", "\xC3"), 2);
    EXPECT_EQ(FindText(1, "a\x80", "\x80"), 2);
}

// Plain ASCII texts take a byte-wise path, all others the walk over UTF-8
// characters. A character of two bytes put in front of an ASCII text sends
// it down the other path and must only shift every position by one.
TEST(TextOperations, AsciiAndUtf8PathsAgree) {
    const std::string e_acute = "\xC3\xA9";
    for (const std::string t : {"", "S", "SU", " 171764", "VWXYZQRSTULMNOPFGHJKABCDE", "abab"}) {
        const std::string wide = e_acute + t;
        const int length = TextLength(t);
        EXPECT_EQ(TextLength(wide), length + 1) << t;
        for (int n = -1; n <= length + 2; ++n) {
            EXPECT_EQ(RightChars(wide, n), n > length ? wide : RightChars(t, n)) << t << n;
            EXPECT_EQ(LeftChars(wide, n + 1), n < 0 ? "" : e_acute + LeftChars(t, n)) << t << n;
            for (int s = 1; s <= length + 2; ++s) {
                EXPECT_EQ(MidChars(wide, s + 1, n), MidChars(t, s, n)) << t << s << n;
            }
        }
        for (const char* u : {"", "S", "U", "ab", "ba", "71", "E", "I"}) {
            for (int s = 1; s <= length + 2; ++s) {
                const int at = FindText(s, t, u);
                EXPECT_EQ(FindText(s + 1, wide, u), at == 0 ? 0 : at + 1) << t << u << s;
            }
        }
    }
}

TEST(UpperText, ChangesOnlySmallLettersAToZ) {
    EXPECT_EQ(UpperText("su"), "SU");
    EXPECT_EQ(UpperText("tG 12,a-z."), "TG 12,A-Z.");
    EXPECT_EQ(UpperText("\xC3\xA4\xC3\x9F\xC3\xBF"), "\xC3\xA4\xC3\x9F\xC3\xBF");  // "äßÿ"
    EXPECT_EQ(UpperText("\xC4\xB1"), "\xC4\xB1");                                  // "ı"
    EXPECT_EQ(UpperText("@[`{"), "@[`{");
    EXPECT_EQ(UpperText("\xFFh"), "\xFFH");
}

TEST(CharCode, OnlyCapitalsAToZAreInTheirRange) {
    EXPECT_EQ(CharCode("A"), 65);
    EXPECT_EQ(CharCode("Zebra"), 90);
    EXPECT_EQ(CharCode("@"), 64);
    EXPECT_EQ(CharCode("["), 91);
    EXPECT_EQ(CharCode("a"), 97);
    EXPECT_EQ(CharCode(" "), 32);
    for (int byte = 0; byte < 256; ++byte) {
        const std::string t(1, static_cast<char>(byte));
        const bool capital = byte >= 'A' && byte <= 'Z';
        EXPECT_EQ(CharCode(t) >= 65 && CharCode(t) <= 90, capital) << byte;
    }
    // Characters beyond ASCII, some of which look like capitals or fold to
    // them elsewhere: "Ä", "İ", "Ａ" (fullwidth), "А" (Cyrillic), "😀".
    for (const char* t :
         {"\xC3\x84", "\xC4\xB0", "\xEF\xBC\xA1", "\xD0\x90", "\xF0\x9F\x98\x80", "\xC3", "\x80"}) {
        EXPECT_GT(CharCode(t), 90) << t;
    }
}

}  // namespace
}  // namespace numtext
