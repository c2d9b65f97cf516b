#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "numtext/number_format.h"
#include "numtext/number_parse.h"

namespace numtext {
namespace {

// The number texts of every field use the full stop whatever the regional
// settings; a toolkit sets the C locale from the environment at start-up.
void ExpectFullStopTexts() {
    EXPECT_EQ(FormatPattern(-1.5, "0.0000000"), "-1.5000000");
    EXPECT_EQ(FormatPattern(471764.5578, "0.00"), "471764.56");
    EXPECT_EQ(NumberToText(171764), " 171764");
    EXPECT_EQ(NumberToText(2.5), " 2.5");
    EXPECT_EQ(DefaultNumberText(-0.25), "-0.25");
    EXPECT_EQ(ParseLeadingNumber("12.5abc"), 12.5);
    EXPECT_EQ(ParseLeadingNumber("1,5"), 1);
    EXPECT_EQ(TextAsNumber("50.1234567"), 50.1234567);
    EXPECT_ANY_THROW(TextAsNumber("50,1234567"));
}

// Restores the C and C++ global locales when a test ends.
class RegionalSettings : public testing::Test {
  protected:
    void SetUp() override { saved_c_ = std::setlocale(LC_ALL, nullptr); }
    void TearDown() override {
        std::setlocale(LC_ALL, saved_c_.c_str());
        std::locale::global(saved_cpp_);
    }

  private:
    std::string saved_c_;
    std::locale saved_cpp_;
};

TEST_F(RegionalSettings, CLocaleWithDecimalCommaChangesNothing) {
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE",
                             "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << found;
    ExpectFullStopTexts();
}

// A C++ global locale whose numbers use a decimal comma: catches any writer
// or reader that goes through streams.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(RegionalSettings, CppGlobalLocaleWithDecimalCommaChangesNothing) {
    std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    ExpectFullStopTexts();
}

}  // namespace
}  // namespace numtext
