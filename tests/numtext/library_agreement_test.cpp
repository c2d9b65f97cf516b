// The number texts take short cuts for the values the window meets: exact
// integer arithmetic for the 15 significant digits and for short decimals.
// These tests hold the short cuts to the standard library's correctly
// rounded conversions, at the edges of the short cuts and over many values.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "numtext/number_format.h"
#include "numtext/number_parse.h"
#include "numtext/significant_digits.h"

namespace numtext {
namespace {

// "%.14e" of the magnitude as std::to_chars writes it: d.dddddddddddddde±XX.
std::string LibraryScientific(double magnitude) {
    char buf[40];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14).ptr;
    return std::string(buf, end);
}

std::string Scientific(const detail::Significand& s) {
    char digits[20];
    std::snprintf(digits, sizeof digits, "%015llu", static_cast<unsigned long long>(s.digits));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%c.%se%c%02d", digits[0], digits + 1, s.power < 0 ? '-' : '+',
                  std::abs(s.power));
    return buf;
}

void ExpectLibraryDigits(double magnitude) {
    EXPECT_EQ(Scientific(detail::SignificantDigits(magnitude)), LibraryScientific(magnitude))
        << std::hexfloat << magnitude;
}

TEST(SignificantDigits, AgreeWithTheLibraryAtTheEdges) {
    for (double v :
         {1.0, 50.0, 471764.5578, 59.9999999, 0.1, 2.675, 1.005,
          // Exact ties at the 15th digit go to the even digit.
          10000000000000.25, 10000000000000.75, 100000000000000.5, 100000000000001.5,
          0.500000000000025,
          // Rounding carries into the next power of ten.
          999.9999999999999, 9.999999999999999e14, 0.09999999999999999,
          // Around the ends of the exact range, and beyond them.
          1e-5, std::nextafter(1e-5, 0.0), 9.99999e-6, 1e15, std::nextafter(1e15, 0.0),
          std::nextafter(1e15, 2e15), 1e16, 1e-300, DBL_MAX, DBL_MIN, 4.9e-324, 2.5e-320}) {
        ExpectLibraryDigits(v);
    }
    EXPECT_EQ(detail::SignificantDigits(0.0).digits, 0u);
}

TEST(SignificantDigits, AgreeWithTheLibraryOverManyValues) {
    std::mt19937_64 rng(20240601);
    for (int i = 0; i < 200000; ++i) {
        double v = 0;
        switch (i % 3) {
            case 0:  // any finite magnitude
                do {
                    v = std::bit_cast<double>(rng() >> 1);
                } while (!std::isfinite(v) || v == 0);
                break;
            case 1:  // the window's range
                v = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 70) - 70);
                break;
            default: {  // exact ties: (2n + 1) / 2 · 10^-j for a 15-digit n
                const int j = static_cast<int>(rng() % 21);
                const double p5 = std::pow(5.0, j);
                const auto lo = static_cast<std::uint64_t>(std::ceil(2e14 / p5));
                const auto hi = static_cast<std::uint64_t>(2e15 / p5);
                const std::uint64_t odd = (lo + rng() % (hi - lo + 1)) | 1;
                v = std::ldexp(static_cast<double>(odd), -(j + 1));
            }
        }
        ExpectLibraryDigits(v);
    }
}

// A digit pattern's text done by hand on the decimal digits of the library's
// 15 significant digits: round half away from zero at the last decimal, pad,
// no sign on a zero.
std::string PatternByHand(double value, int int_digits, int decimals) {
    const std::string sci = LibraryScientific(std::fabs(value));  // d.dddddddddddddde±XX
    const std::string digits = sci.substr(0, 1) + sci.substr(2, 14);
    const int before_point = std::stoi(sci.substr(17)) + 1;
    // All digits up to the last decimal, and the first digit after it.
    std::string kept;
    for (int k = before_point < 0 ? before_point : 0; k < before_point + decimals + 1; ++k) {
        kept += k >= 0 && k < 15 ? digits[static_cast<std::size_t>(k)] : '0';
    }
    if (before_point < 0) {
        kept.insert(0, 1, '0');  // an integer digit for values below 1
        kept.erase(1, static_cast<std::size_t>(-before_point));
        kept.insert(1, static_cast<std::size_t>(-before_point), '0');
    }
    const bool up = kept.back() >= '5';
    kept.pop_back();
    for (std::size_t k = kept.size(); up; --k) {
        if (k == 0) {
            kept.insert(0, 1, '1');
            break;
        }
        if (kept[k - 1] == '9') {
            kept[k - 1] = '0';
        } else {
            ++kept[k - 1];
            break;
        }
    }
    std::string whole = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    whole.insert(
        0, static_cast<std::size_t>(std::max<int>(0, int_digits - static_cast<int>(whole.size()))),
        '0');
    std::string text = whole;
    if (decimals > 0) {
        text += '.' + kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    }
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return value < 0 && !zero ? "-" + text : text;
}

void ExpectPatternByHand(double value, int int_digits, int decimals) {
    std::string pattern(static_cast<std::size_t>(int_digits), '0');
    if (decimals > 0) {
        pattern += '.' + std::string(static_cast<std::size_t>(decimals), '0');
    }
    EXPECT_EQ(FormatPattern(value, pattern), PatternByHand(value, int_digits, decimals))
        << std::hexfloat << value << " with \"" << pattern << '"';
}

// The window's values are rounded in one step from the binary value: held to
// the two roundings by hand at the halves the 15 digits make, the carries
// into a new digit and the ends of the one-step range (about 2^-11, 2^52,
// where the 15 digits end at the last decimal, a tenth of the last decimal).
TEST(PatternTexts, AgreeWithTheRoundingByHandAtTheEdges) {
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::vector<double> values = {0.0, 0x1p-11, 0x1p-12, 0x1p52, 0x1p53, 999999.995, 59.9999999,
                                      9.9999999999, 0.1249999999999999, 0.124999999999999,
                                      // Exact ties at the 15th digit, which go to the even digit.
                                      123456789012345.5, 123456789012344.5, 12345678901234.25,
                                      12345678901234.75};
        for (int j = -12; j <= 17; ++j) {
            const double p = std::pow(10.0, j);
            values.insert(values.end(), {p, 0.5 * p, 1.5 * p, 0.95 * p, 0.05 * p});
        }
        for (const double v : std::vector<double>(values)) {
            double below = v;
            double above = v;
            for (int k = 0; k < 3; ++k) {
                below = std::nextafter(below, 0.0);
                above = std::nextafter(above, 1e300);
                values.insert(values.end(), {below, above});
            }
        }
        for (const double v : values) {
            ExpectPatternByHand(v, 1, decimals);
            ExpectPatternByHand(-v, 2, decimals);
        }
    }
}

TEST(PatternTexts, AgreeWithTheRoundingByHandOverManyValues) {
    std::mt19937_64 rng(5);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = static_cast<int>(rng() % 10);
        double v = 0;
        if (i % 2 == 0) {
            // The window's range, any binary value.
            v = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 80) - 90);
        } else {
            // Halves of the last decimal as the 15 digits give them, and
            // their neighbours: k + 1/2 units, a few doubles to either side.
            const double unit = std::pow(10.0, -decimals);
            const double half = (static_cast<double>(rng() % 100000000) + 0.5) * unit;
            v = half;
            for (int k = static_cast<int>(rng() % 7) - 3; k != 0; k += k < 0 ? 1 : -1) {
                v = std::nextafter(v, k < 0 ? 0.0 : 1e300);
            }
        }
        ExpectPatternByHand(rng() % 2 ? -v : v, 1 + static_cast<int>(rng() % 7), decimals);
    }
}

double LibraryParse(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

void ExpectLibraryValue(const std::string& text) {
    const double expected = LibraryParse(text);
    const double leading = ParseLeadingNumber(text);
    const double whole = TextAsNumber(text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(leading), std::bit_cast<std::uint64_t>(expected))
        << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(whole), std::bit_cast<std::uint64_t>(expected)) << text;
}

TEST(ShortDecimals, ReadAsTheLibraryReadsThem) {
    for (const char* text : {
             "50.1234567",
             "-1.7179215",
             "0",
             "-0",
             "-0.0000000",
             "000000000000000000001",
             // Around 2^53, the largest exact integer.
             "9007199254740992",
             "9007199254740993",
             "9007199254740994",
             "900719925474099.3",
             "90071992547409.93",
             "1234567890123456789",
             "12345678901234567890",
             // Around 10^22, the largest exact power of ten.
             "1e22",
             "1e23",
             "1e-22",
             "1e-23",
             "123.456e20",
             "123.456e-20",
             "5e-324",
             // Many trailing zeros on a short number.
             "51.00000000000000000000",
             "0.1000000000000000055511151231257827021181583404541015625",
         }) {
        ExpectLibraryValue(text);
    }
}

// Random decimals of 1 to 30 digits, some with an exponent: both the exact
// integer path and the library path.
std::string RandomDecimal(std::mt19937_64& rng) {
    std::string text = rng() % 2 ? "-" : "";
    const int digits = 1 + static_cast<int>(rng() % 30);
    const int point = static_cast<int>(rng() % (digits + 1));
    for (int k = 0; k < digits; ++k) {
        if (k == point) {
            text += '.';
        }
        text += static_cast<char>('0' + rng() % 10);
    }
    if (rng() % 2) {
        text += (rng() % 2 ? "e-" : "e") + std::to_string(rng() % 30);
    }
    return text;
}

TEST(ShortDecimals, ReadAsTheLibraryReadsThemOverManyTexts) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 100000; ++i) {
        ExpectLibraryValue(RandomDecimal(rng));
    }
}

// The leading parse skips blanks, tabs and line feeds inside the number and
// reads a "+" sign: the digits and decimals it counts around them, and the
// text it hands the library, must be those of the plain number.
TEST(ShortDecimals, BlanksInsideAndAPlusSignChangeNothing) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 50000; ++i) {
        const std::string plain = RandomDecimal(rng);
        std::string spread = plain.starts_with('-') || rng() % 2 ? "" : "+";
        for (char c : plain) {
            while (rng() % 4 == 0) {
                spread += " \t\n"[rng() % 3];
            }
            spread += c;
        }
        spread += rng() % 2 ? " x" : "";
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ParseLeadingNumber(spread)),
                  std::bit_cast<std::uint64_t>(LibraryParse(plain)))
            << '"' << spread << '"';
    }
}

}  // namespace
}  // namespace numtext
