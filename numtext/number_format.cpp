#include "numtext/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"
#include "numtext/significant_digits.h"

namespace numtext {
namespace {

__extension__ typedef unsigned __int128 uint128;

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

// The window's values, from about 0.0005 to 2^52 with few decimals, are
// rounded in one step. Taking the value to 15 significant digits (half to
// even) and then to `decimals` places (half away from zero) rounds
// X = magnitude · 10^decimals up exactly when its fraction is at least
// 1/2 − 1/(2 · 10^q), q being the number of the 15 digits that lie beyond the
// decimals; with q = 0 the second rounding does nothing. X is the binary
// significand times 10^decimals over 2^shift, so its fraction is compared in
// integers. Nothing outside that range.
constexpr int kMinDirectPower = -3;
constexpr std::array<double, 20> kPowersOfTen = {1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2, 1e3,
                                                 1e4,  1e5,  1e6,  1e7,  1e8,  1e9, 1e10,
                                                 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
constexpr int kMaxDirectDecimals = 8;
constexpr std::uint64_t kHalf = 1ULL << 63;
// The least fraction, in units of 2^-64, that is at least
// 1/2 − 1/(2 · 10^q): 2^63 − floor(2^63 / 10^q), as 2^63 / 10^q is never
// whole.
constexpr std::array<std::uint64_t, kSignificant + 1> kUpFrom = [] {
    std::array<std::uint64_t, kSignificant + 1> from{};
    for (std::size_t q = 1; q < from.size(); ++q) {
        from[q] = kHalf - kHalf / kPow10[q];
    }
    return from;
}();

template <int kDecimals>
[[gnu::always_inline]] inline std::optional<Units> DirectUnits(double magnitude) {
    static_assert(kDecimals >= 0 && kDecimals <= kMaxDirectDecimals);
    constexpr int decimals = kDecimals;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const int shift = 1075 - biased;
    // Also no infinity or NaN.
    if (shift < 1 || shift > 63) {
        if (magnitude == 0.0) {
            return Units{0, 1 + decimals, 0};  // as the 15 digits of zero give
        }
        return std::nullopt;
    }
    const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    // floor(log10(2^e)) is the decimal power or one below it. A power of ten
    // that is not a double compares as its nearest double: only that double
    // itself is then misjudged, and its 15 digits carry into that power.
    int power = ((biased - 1023) * 78913) >> 18;
    if (magnitude >= kPowersOfTen[static_cast<std::size_t>(power + 1 - kMinDirectPower)]) {
        ++power;
    }
    const int q = kSignificant - 1 - power - decimals;
    if (q < 0) {
        return std::nullopt;
    }
    const int keep = power + 1 + decimals;  // digits at or before the last decimal
    if (q > kSignificant) {
        return Units{0, 1, 0};  // below a tenth of the last decimal
    }
    const uint128 scaled = static_cast<uint128>(m) * kPow10[static_cast<std::size_t>(decimals)];
    const auto whole = static_cast<std::uint64_t>(scaled >> shift);
    // The fraction of X in units of 2^-64, exact.
    const std::uint64_t fraction = static_cast<std::uint64_t>(scaled) << (64 - shift);
    bool up = false;
    if (q == 0) {
        up = fraction > kHalf || (fraction == kHalf && (whole & 1) != 0);
    } else {
        up = fraction >= kUpFrom[static_cast<std::size_t>(q)];
    }
    const std::uint64_t value = whole + (up ? 1 : 0);
    if (keep <= 0) {
        return Units{value, 1, 0};
    }
    return Units{value, value == kPow10[static_cast<std::size_t>(keep)] ? keep + 1 : keep, 0};
}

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
// written in place into one string. Any size.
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

// Writes the two decimal digits of v < 100.
void WritePair(char* out, std::uint32_t v) {
    std::copy_n(&kDigitPairs[2 * v], 2, out);
}

// Writes the eight decimal digits of v < 10^8, leading zeros kept.
void WriteEightDigits(char* out, std::uint32_t v) {
    const std::uint32_t high = v / 10000;
    const std::uint32_t low = v % 10000;
    WritePair(out, high / 100);
    WritePair(out + 2, high % 100);
    WritePair(out + 4, low / 100);
    WritePair(out + 6, low % 100);
}

// The text of a pattern whose integer part has at most eight digits and
// whose decimals are few, as the window's patterns are: the integer part and
// the decimals are split with a constant divisor and each written as a block
// of zero-padded digits.
struct ShortText {
    static constexpr std::size_t kPoint = 9;  // room for a sign and eight digits
    static constexpr int kMaxDigits = 8;

    char buf[kPoint + 1 + kMaxDigits];
    std::size_t begin = 0;
    std::size_t size = 0;
    // The text's value as an integer count of its last decimal.
    std::uint64_t units = 0;
    int decimals = 0;
    bool negative = false;

    std::string_view View() const { return std::string_view(buf + begin, size); }
};

// Fills `text` for units without trailing zeros; false when the units or the
// pattern are too large, which FixedText then writes.
template <int kDecimals>
bool WriteShortText(ShortText& text, bool negative, const Units& u, int int_digits) {
    static_assert(kDecimals <= ShortText::kMaxDigits);
    constexpr std::uint64_t kScale = kPow10[kDecimals];
    const std::uint64_t whole = u.value / kScale;
    if (u.zeros != 0 || whole >= kPow10[ShortText::kMaxDigits] ||
        int_digits > ShortText::kMaxDigits) {
        return false;
    }
    char* const point = text.buf + ShortText::kPoint;
    // The decimals first: the block of eight ends with them, and any of its
    // zeros before them are overwritten by the point and the integer part.
    const auto fraction = static_cast<std::uint32_t>(u.value % kScale);
    if constexpr (kDecimals > 2) {
        WriteEightDigits(point + 1 + kDecimals - ShortText::kMaxDigits, fraction);
    } else if constexpr (kDecimals == 2) {
        WritePair(point + 1, fraction);
    } else if constexpr (kDecimals == 1) {
        point[1] = static_cast<char>('0' + fraction);
    }
    if constexpr (kDecimals > 0) {
        *point = '.';
    }
    // Zero-padded integer digits: two for degrees and minutes, eight at most.
    const int integer = std::max(u.count - kDecimals, int_digits);
    if (integer <= 2) {
        WritePair(point - 2, static_cast<std::uint32_t>(whole));
    } else {
        WriteEightDigits(point - ShortText::kMaxDigits, static_cast<std::uint32_t>(whole));
    }
    text.begin = ShortText::kPoint - static_cast<std::size_t>(integer);
    if (negative) {
        text.buf[--text.begin] = '-';
    }
    text.size = ShortText::kPoint + (kDecimals > 0 ? 1 + kDecimals : 0) - text.begin;
    text.units = u.value;
    text.decimals = kDecimals;
    text.negative = negative;
    return true;
}

// The window's patterns: the value rounded in one step and written on the
// stack; false for values outside the one-step range or too large.
template <int kDecimals>
bool WriteShortPattern(ShortText& text, double value, int int_digits) {
    const std::optional<Units> units = DirectUnits<kDecimals>(std::fabs(value));
    // A value that rounds to zero carries no sign.
    return units &&
           WriteShortText<kDecimals>(text, value < 0 && units->value != 0, *units, int_digits);
}

bool WriteShortPattern(ShortText& text, double value, detail::PatternShape shape) {
    switch (shape.decimals) {
        case 0:
            return WriteShortPattern<0>(text, value, shape.int_digits);
        case 1:
            return WriteShortPattern<1>(text, value, shape.int_digits);
        case 2:
            return WriteShortPattern<2>(text, value, shape.int_digits);
        case 3:
            return WriteShortPattern<3>(text, value, shape.int_digits);
        case 4:
            return WriteShortPattern<4>(text, value, shape.int_digits);
        case 5:
            return WriteShortPattern<5>(text, value, shape.int_digits);
        case 6:
            return WriteShortPattern<6>(text, value, shape.int_digits);
        case 7:
            return WriteShortPattern<7>(text, value, shape.int_digits);
        case 8:
            return WriteShortPattern<8>(text, value, shape.int_digits);
        default:
            return false;
    }
}

void RequireFinite(double value) {
    if (!std::isfinite(value)) {
        throw NumberOutOfRange("a non-finite number cannot be written as text");
    }
}

// The value with a pattern's shape, handed to `write` as characters.
template <typename Write>
auto WithShape(double value, detail::PatternShape shape, Write write) {
    using namespace std::string_view_literals;
    ShortText text;
    if (WriteShortPattern(text, value, shape)) {
        return write(text.View());
    }
    RequireFinite(value);
    const Units units = RoundToDecimals(std::fabs(value), shape.decimals);
    // A value that rounds to zero carries no sign.
    const bool negative = value < 0 && units.value != 0;
    return write(FixedText(negative ? "-"sv : ""sv, units, shape.int_digits, shape.decimals));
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
        char buf[1 + kSignificant];
        std::copy(sign.begin(), sign.end(), buf);
        const auto end = std::to_chars(buf + sign.size(), buf + sizeof buf,
                                       static_cast<std::uint64_t>(magnitude))
                             .ptr;
        return std::string(buf, end);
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

namespace detail {

std::string FormatShape(double value, PatternShape shape) {
    return WithShape(value, shape, [](std::string_view t) { return std::string(t); });
}

void FormatShape(double value, PatternShape shape, std::string& text) {
    WithShape(value, shape, [&](std::string_view t) { text.assign(t); });
}

double FormatShapeReadBack(double value, PatternShape shape, std::string& text) {
    ShortText t;
    if (WriteShortPattern(t, value, shape)) {
        text.assign(t.View());
        // A whole number of units that a double holds exactly, divided by an
        // exact power of ten: the quotient is rounded once, to the double
        // nearest the text's decimal value, which is what reading it gives.
        if (t.units <= (std::uint64_t{1} << 53)) {
            const double magnitude =
                static_cast<double>(t.units) /
                static_cast<double>(kPow10[static_cast<std::size_t>(t.decimals)]);
            return t.negative ? -magnitude : magnitude;
        }
        return TextAsNumber(text);
    }
    FormatShape(value, shape, text);
    return TextAsNumber(text);
}

}  // namespace detail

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

}  // namespace numtext
