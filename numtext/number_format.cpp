#include "numtext/number_format.h"

#include <array>
#include <charconv>
#include <cmath>

#include "numtext/number_out_of_range.h"

namespace numtext {
namespace {

constexpr int kSignificant = 15;

// The value's magnitude taken to 15 significant digits (the digits that
// "%.14e" prints), as digit values and the decimal power of the first one.
struct Significand {
    std::array<int, kSignificant> digits{};
    int power = 0;
};

Significand SignificantDigits(double magnitude) {
    Significand s;
    if (magnitude == 0.0) {
        return s;
    }
    std::array<char, 32> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                      std::chars_format::scientific, kSignificant - 1);
    // Layout: d.dddddddddddddde±XX
    const char* p = buf.data();
    s.digits[0] = *p++ - '0';
    ++p;  // the point
    for (int k = 1; k < kSignificant; ++k) {
        s.digits[k] = *p++ - '0';
    }
    ++p;  // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, result.ptr, s.power);
    return s;
}

// Writes |value| rounded to `decimals` places, halves away from zero, with at
// least `int_digits` integer digits. Returns the text without sign and sets
// is_zero when every written digit is 0.
std::string FixedMagnitude(double value, int int_digits, int decimals, bool& is_zero) {
    const Significand s = SignificantDigits(std::fabs(value));
    // Number of significant digits that lie at or before the last decimal.
    const int keep = s.power + 1 + decimals;

    std::string units;  // the rounded value in units of 10^-decimals
    if (keep >= kSignificant) {
        for (int digit : s.digits) {
            units += static_cast<char>('0' + digit);
        }
        units.append(static_cast<std::size_t>(keep - kSignificant), '0');
    } else if (keep < 0) {
        units = "0";
    } else {
        for (int k = 0; k < keep; ++k) {
            units += static_cast<char>('0' + s.digits[k]);
        }
        if (s.digits[keep] >= 5) {
            int k = static_cast<int>(units.size()) - 1;
            for (; k >= 0 && units[k] == '9'; --k) {
                units[k] = '0';
            }
            if (k >= 0) {
                ++units[k];
            } else {
                units.insert(units.begin(), '1');
            }
        }
        if (units.empty()) {
            units = "0";
        }
    }

    is_zero = units.find_first_not_of('0') == std::string::npos;
    const std::size_t min_length = static_cast<std::size_t>(int_digits + decimals);
    if (units.size() < min_length) {
        units.insert(0, min_length - units.size(), '0');
    }
    if (decimals > 0) {
        units.insert(units.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return units;
}

void RequireFinite(double value) {
    if (!std::isfinite(value)) {
        throw NumberOutOfRange("a non-finite number cannot be written as text");
    }
}

// Plain decimal text of a finite value without sign: integers without a
// point, other values to 15 significant digits without trailing zeros.
std::string PlainMagnitude(double value) {
    bool is_zero = false;
    if (value == std::trunc(value)) {
        return FixedMagnitude(value, 1, 0, is_zero);
    }
    const int power = SignificantDigits(std::fabs(value)).power;
    const int decimals = power >= kSignificant - 1 ? 0 : kSignificant - 1 - power;
    std::string text = FixedMagnitude(value, 1, decimals, is_zero);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern) {
    RequireFinite(value);
    const std::size_t point = pattern.find('.');
    const int int_digits = static_cast<int>(point == std::string_view::npos ? pattern.size() : point);
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    bool is_zero = false;
    std::string text = FixedMagnitude(value, int_digits, decimals, is_zero);
    if (value < 0 && !is_zero) {
        text.insert(text.begin(), '-');
    }
    return text;
}

std::string NumberToText(double value) {
    RequireFinite(value);
    return (value < 0 ? "-" : " ") + PlainMagnitude(value);
}

std::string DefaultNumberText(double value) {
    RequireFinite(value);
    return (value < 0 ? "-" : "") + PlainMagnitude(value);
}

double IntPart(double x) { return std::floor(x); }

double FixPart(double x) { return std::trunc(x); }

}  // namespace numtext
