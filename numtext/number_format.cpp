#include "numtext/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "numtext/number_out_of_range.h"
#include "numtext/significant_digits.h"

namespace numtext {
namespace {

constexpr int kSignificant = 15;

constexpr std::array<std::uint64_t, 20> kPow10 = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) {
        p[k] = p[k - 1] * 10;
    }
    return p;
}();
constexpr int kMaxPow10 = 19;

// "00" to "99": digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int v = 0; v < 100; ++v) {
        pairs[2 * v] = static_cast<char>('0' + v / 10);
        pairs[2 * v + 1] = static_cast<char>('0' + v % 10);
    }
    return pairs;
}();

// Writes the `count` low-order decimal digits of v, leading zeros kept, so
// that they end just before `end`; returns v without them.
std::uint64_t WriteDigits(std::uint64_t v, int count, char* end) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::copy_n(&kDigitPairs[2 * (v % 100)], 2, end);
        v /= 100;
    }
    if (count == 1) {
        end[-1] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return v;
}

}  // namespace

namespace detail {
namespace {

__extension__ typedef unsigned __int128 uint128;

// The general way: the library's correctly rounded scientific text.
Significand LibraryDigits(double magnitude) {
    std::array<char, 32> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                      std::chars_format::scientific, kSignificant - 1);
    // Layout: d.dddddddddddddde±XX
    Significand s;
    for (const char* p = buf.data(); p != buf.data() + kSignificant + 1; ++p) {
        if (*p != '.') {
            s.digits = s.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    const char* exponent = buf.data() + kSignificant + 2;  // after the 'e'
    std::from_chars(*exponent == '+' ? exponent + 1 : exponent, result.ptr, s.power);
    return s;
}

// Between 1e-5 and 1e15, where the window's values lie, the digits are an
// integer of 128 bits: the magnitude m · 2^-shift times 10^(14 - power),
// rounded half to even like the library's text. Nothing outside that range.
std::optional<Significand> ExactDigits(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) {
        return std::nullopt;  // subnormal
    }
    const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int shift = 1075 - biased;
    // floor(log10(2^e)) for the binary exponent e: the power or one below it.
    const int e = biased - 1023;
    for (int power = (e * 78913) >> 18;; ++power) {
        const int k = kSignificant - 1 - power;
        if (k < 0 || k > kMaxPow10 || shift < 1 || shift > 127) {
            return std::nullopt;
        }
        const uint128 scaled = static_cast<uint128>(m) * kPow10[static_cast<std::size_t>(k)];
        uint128 n = scaled >> shift;
        const uint128 rest = scaled - (n << shift);
        const uint128 half = static_cast<uint128>(1) << (shift - 1);
        if (rest > half || (rest == half && (n & 1) != 0)) {
            ++n;
        }
        // Below 10^15 the power is right (it is never above the true one);
        // otherwise the next power is.
        if (n < kPow10[kSignificant]) {
            return Significand{static_cast<std::uint64_t>(n), power};
        }
    }
}

}  // namespace

Significand SignificantDigits(double magnitude) {
    if (magnitude == 0.0) {
        return {};
    }
    if (const auto exact = ExactDigits(magnitude)) {
        return *exact;
    }
    return LibraryDigits(magnitude);
}

}  // namespace detail

namespace {

using detail::Significand;
using detail::SignificantDigits;

// A magnitude rounded to a number of decimals, in units of 10^-decimals:
// `count` digits (leading zeros kept) followed by `zeros` zeros.
struct Units {
    std::uint64_t value = 0;
    int count = 0;
    int zeros = 0;

    int Size() const { return count + zeros; }
};

// Rounds the 15 significant digits to `decimals` places, halves away from
// zero.
Units RoundToDecimals(double magnitude, int decimals) {
    const Significand s = SignificantDigits(magnitude);
    // Number of significant digits that lie at or before the last decimal.
    const int keep = s.power + 1 + decimals;
    if (keep >= kSignificant) {
        return {s.digits, kSignificant, keep - kSignificant};
    }
    if (keep <= 0) {
        // Nothing kept: the first digit alone decides between 0 and 1.
        const bool up = keep == 0 && s.digits >= 5 * kPow10[kSignificant - 1];
        return {up ? 1U : 0U, 1, 0};
    }
    // The first dropped digit decides; a carry out of all nines adds a digit.
    const std::uint64_t unit = kPow10[static_cast<std::size_t>(kSignificant - keep)];
    std::uint64_t value = s.digits / unit;
    if (s.digits % unit >= unit / 2) {
        ++value;
    }
    return {value, value == kPow10[static_cast<std::size_t>(keep)] ? keep + 1 : keep, 0};
}

// The units after `sign`, with at least `int_digits` integer digits padded
// with "0" on the left, and a point before the last `decimals` digits;
// written in place into one string.
std::string FixedText(std::string_view sign, const Units& u, int int_digits, int decimals) {
    const int padded = std::max(u.Size(), int_digits + decimals);
    const int point = decimals > 0 ? padded - decimals : padded + 1;  // index among the digits
    std::string text(sign.size() + static_cast<std::size_t>(padded) + (decimals > 0 ? 1 : 0), '0');
    std::copy(sign.begin(), sign.end(), text.begin());
    char* const out = text.data() + sign.size();

    // The digits start after the padding zeros; the low-order ones that fall
    // after the point stand one place further right.
    const int first = padded - u.Size();
    const int before_point = std::clamp(point - first, 0, u.count);
    const int after_point = u.count - before_point;
    std::uint64_t rest = u.value;
    if (decimals > 0) {
        out[point] = '.';
        rest = WriteDigits(rest, after_point, out + first + u.count + 1);
    }
    WriteDigits(rest, before_point, out + first + before_point);
    return text;
}

void RequireFinite(double value) {
    if (!std::isfinite(value)) {
        throw NumberOutOfRange("a non-finite number cannot be written as text");
    }
}

// Below 10^15 a whole number is its own 15 significant digits.
bool IsSmallWholeNumber(double magnitude) {
    return magnitude < 1e15 && magnitude == std::trunc(magnitude);
}

// Plain decimal text of a finite value, after `sign`: integers without a
// point, other values to 15 significant digits without trailing zeros.
std::string PlainText(double value, std::string_view sign) {
    const double magnitude = std::fabs(value);
    if (IsSmallWholeNumber(magnitude)) {
        std::array<char, kSignificant> buf;
        const auto end = std::to_chars(buf.data(), buf.data() + buf.size(),
                                       static_cast<std::uint64_t>(magnitude))
                             .ptr;
        std::string text(sign);
        text.append(buf.data(), end);
        return text;
    }
    if (value == std::trunc(value)) {
        return FixedText(sign, RoundToDecimals(magnitude, 0), 1, 0);
    }
    const int power = SignificantDigits(magnitude).power;
    const int decimals = power >= kSignificant - 1 ? 0 : kSignificant - 1 - power;
    std::string text = FixedText(sign, RoundToDecimals(magnitude, decimals), 1, decimals);
    if (decimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern) {
    using namespace std::string_view_literals;
    RequireFinite(value);
    const std::size_t point = pattern.find('.');
    const int int_digits =
        static_cast<int>(point == std::string_view::npos ? pattern.size() : point);
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    const Units units = RoundToDecimals(std::fabs(value), decimals);
    // A value that rounds to zero carries no sign.
    const bool negative = value < 0 && units.value != 0;
    return FixedText(negative ? "-"sv : ""sv, units, int_digits, decimals);
}

std::string NumberToText(double value) {
    using namespace std::string_view_literals;
    RequireFinite(value);
    return PlainText(value, value < 0 ? "-"sv : " "sv);
}

std::string DefaultNumberText(double value) {
    using namespace std::string_view_literals;
    RequireFinite(value);
    return PlainText(value, value < 0 ? "-"sv : ""sv);
}

double IntPart(double x) {
    return std::floor(x);
}

double FixPart(double x) {
    return std::trunc(x);
}

}  // namespace numtext
