// A user's edit: the whole new text, cut to the field's maximum length in
// characters, into entry and open fields only.
#include <gtest/gtest.h>

#include <string>

#include "fake_platform.h"
#include "window/converter.h"

namespace window {
namespace {

struct CutCase {
    Field field;
    const char* typed;
    const char* kept;
};

class MaximumLength : public ::testing::TestWithParam<CutCase> {};

TEST_P(MaximumLength, CutsByCharactersNotBytes) {
    test_support::FakePlatform platform;
    Converter window(platform);
    window.Form_Load();
    window.UserEdit(GetParam().field, GetParam().typed);
    EXPECT_EQ(window.Text(GetParam().field), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MaximumLength,
    ::testing::Values(
        // Two-byte and three-byte characters count as one each.
        CutCase{Field::NGRletin, "\xC3\x9C\xC3\x96\xC3\x84", "\xC3\x9C\xC3\x96"},
        CutCase{Field::LaSec,
                "\xC2\xBD\xE2\x82\xAC"
                "12345",
                "\xC2\xBD\xE2\x82\xAC"
                "12"},
        CutCase{Field::NGRein, "1234567", "12345"},
        CutCase{Field::NGRnin, "\xE2\x82\xAC", "\xE2\x82\xAC"},
        // Fields without a maximum keep everything.
        CutCase{Field::LaDeg, "51.000000000000000001", "51.000000000000000001"},
        CutCase{Field::Text5, "a long text typed into an open field",
                "a long text typed into an open field"}));

TEST(UserEdit, OutputFieldsCannotBeTypedInto) {
    test_support::FakePlatform platform;
    Converter window(platform);
    window.Form_Load();
    window.UserEdit(Field::Text2, "1");
    window.UserEdit(Field::Label3, "1");
    window.UserEdit(Field::NgrOS, "1");
    EXPECT_EQ(window.Text(Field::Text2), "49.9993293");
    EXPECT_EQ(window.Text(Field::Label3), "471764.56");
    EXPECT_EQ(window.Text(Field::NgrOS), "SZ  71764  11571");
}

}  // namespace
}  // namespace window
