// Fuzz target: the number-text rules against slow reference forms written
// here from the rules themselves. The leading-number parse must give the
// correctly rounded double of the decimal it reads (checked exactly against
// the midpoints of its neighbours); a digit pattern must write the value
// taken to 15 significant digits, rounded by hand on its decimal digits.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "exact_decimal.h"
#include "numtext/number_format.h"
#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"

namespace {

using fuzz::ExactDecimal;

[[noreturn]] void Fail(const std::string& what, std::string_view input) {
    std::fprintf(stderr, "number text: %s\n  input: \"", what.c_str());
    for (unsigned char c : input) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            std::fputc(c, stderr);
        } else {
            std::fprintf(stderr, "\\x%02x", c);
        }
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// A decimal read off a text: its sign and exact magnitude.
struct SignedDecimal {
    bool negative = false;
    ExactDecimal magnitude;
    bool written_with_exponent = false;  // an exponent with digits was read
};

// digits (with at most one point) × 10^exponent, normalised.
ExactDecimal MakeExact(std::string_view mantissa, long long exponent) {
    ExactDecimal d;
    long long decimals = 0;
    bool after_point = false;
    for (char c : mantissa) {
        if (c == '.') {
            after_point = true;
            continue;
        }
        if (after_point) {
            ++decimals;
        }
        if (!(d.digits.empty() && c == '0')) {
            d.digits += c;
        }
    }
    d.power = exponent - decimals;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.power;
    }
    return d;
}

// Exponent digits to a number, held at a bound far beyond any double.
long long ExponentValue(std::string_view digits, bool negative) {
    long long v = 0;
    for (char c : digits) {
        v = std::min(v * 10 + (c - '0'), 1'000'000'000'000LL);
    }
    return negative ? -v : v;
}

// The leading number as the rules describe it: blanks, tabs and line feeds
// mean nothing wherever they stand, so drop them all first. Nothing when no
// digit comes before the number ends.
std::optional<SignedDecimal> ReadLeadingNumber(std::string_view text) {
    std::string t;
    for (char c : text) {
        if (!IsBlank(c)) {
            t += c;
        }
    }
    std::size_t i = 0;
    SignedDecimal r;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        r.negative = t[i] == '-';
        ++i;
    }
    const std::size_t mantissa_from = i;
    bool point = false;
    bool digit = false;
    for (; i < t.size() && (IsDigit(t[i]) || (t[i] == '.' && !point)); ++i) {
        point = point || t[i] == '.';
        digit = digit || IsDigit(t[i]);
    }
    if (!digit) {
        return std::nullopt;
    }
    const std::string_view mantissa = std::string_view(t).substr(mantissa_from, i - mantissa_from);
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t k = i + 1;
        bool negative = false;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) {
            negative = t[k] == '-';
            ++k;
        }
        const std::size_t from = k;
        while (k < t.size() && IsDigit(t[k])) {
            ++k;
        }
        if (k > from) {
            exponent = ExponentValue(std::string_view(t).substr(from, k - from), negative);
            r.written_with_exponent = true;
        }
    }
    r.magnitude = MakeExact(mantissa, exponent);
    return r;
}

// A whole text that is one number: blanks around, sign, digits with at most
// one point, optional exponent with at least one digit.
std::optional<SignedDecimal> ReadWholeNumber(std::string_view t) {
    while (!t.empty() && IsBlank(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && IsBlank(t.back())) {
        t.remove_suffix(1);
    }
    SignedDecimal r;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        r.negative = t[i] == '-';
        ++i;
    }
    const std::size_t from = i;
    bool point = false;
    bool digit = false;
    for (; i < t.size() && (IsDigit(t[i]) || (t[i] == '.' && !point)); ++i) {
        point = point || t[i] == '.';
        digit = digit || IsDigit(t[i]);
    }
    const std::string_view mantissa = t.substr(from, i - from);
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            negative = t[i] == '-';
            ++i;
        }
        const std::size_t exp_from = i;
        while (i < t.size() && IsDigit(t[i])) {
            ++i;
        }
        if (i == exp_from) {
            return std::nullopt;
        }
        exponent = ExponentValue(t.substr(exp_from, i - exp_from), negative);
    }
    if (!digit || i != t.size()) {
        return std::nullopt;
    }
    r.magnitude = MakeExact(mantissa, exponent);
    return r;
}

// Checks a parse result (or its overflow) against the exact decimal.
void CheckRounding(const SignedDecimal& d, std::optional<double> got, std::string_view what,
                   std::string_view input) {
    const ExactDecimal& m = d.magnitude;
    // Far below the smallest subnormal the value is 0; far above the largest
    // double it overflows; in between it is compared exactly.
    const bool tiny = m.IsZero() || m.LeadingPower() < -400;
    const bool overflows = !tiny && (m.LeadingPower() > 310 || fuzz::RoundsBeyondDoubleRange(m));
    if (overflows) {
        if (got) {
            Fail(std::string(what) + " must overflow", input);
        }
        return;
    }
    if (!got) {
        Fail(std::string(what) + " overflowed on a number within range", input);
    }
    const double x = *got;
    if (tiny) {
        if (x != 0) {
            Fail(std::string(what) + " must give 0", input);
        }
        return;
    }
    if (x != 0 && std::signbit(x) != d.negative) {
        Fail(std::string(what) + " has the wrong sign", input);
    }
    if (!fuzz::IsCorrectlyRounded(m, std::fabs(x))) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", x);
        Fail(std::string(what) + " is not the nearest double: " + buf, input);
    }
}

template <typename F>
std::optional<double> Attempt(F parse) {
    try {
        return parse();
    } catch (const numtext::NumberOutOfRange&) {
        return std::nullopt;
    }
}

void CheckParse(std::string_view text) {
    const auto got = Attempt([&] { return numtext::ParseLeadingNumber(text); });
    const auto expected = ReadLeadingNumber(text);
    if (!expected) {
        if (!got || *got != 0) {
            Fail("a text without a leading number must give 0", text);
        }
    } else {
        CheckRounding(*expected, got, "ParseLeadingNumber", text);
    }
    // The reading with its form gives the same value, and the exponent flag
    // of the reference.
    try {
        const numtext::LeadingNumber form = numtext::ReadLeadingNumber(text);
        if (!got || std::memcmp(&form.value, &*got, sizeof form.value) != 0) {
            Fail("ReadLeadingNumber and ParseLeadingNumber disagree", text);
        }
        if (form.written_with_exponent != (expected && expected->written_with_exponent)) {
            Fail("ReadLeadingNumber has the wrong exponent flag", text);
        }
    } catch (const numtext::NumberOutOfRange&) {
        if (got) {
            Fail("ReadLeadingNumber overflowed where ParseLeadingNumber did not", text);
        }
    }
    if (const auto whole = ReadWholeNumber(text)) {
        CheckRounding(*whole, Attempt([&] { return numtext::TextAsNumber(text); }), "TextAsNumber",
                      text);
    }
}

// The digit pattern rule done by hand on the decimal digits of the value
// taken to 15 significant digits.
std::string ReferenceFormat(double value, int int_digits, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // d.dddddddddddddde±XX
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
    const int point = std::atoi(buf + 17) + 1;  // digits before the point
    std::string whole;
    std::string fraction;
    if (point <= 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= 15) {
        whole = digits + std::string(static_cast<std::size_t>(point - 15), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(point));
        fraction = digits.substr(static_cast<std::size_t>(point));
    }
    fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');
    const bool round_up = fraction.back() >= '5';
    fraction.pop_back();
    std::string kept = whole + fraction;
    if (round_up) {
        std::size_t k = kept.size();
        while (k > 0 && kept[k - 1] == '9') {
            kept[--k] = '0';
        }
        if (k == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[k - 1];
        }
    }
    std::string int_part = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    const std::string dec_part = kept.substr(int_part.size());
    int_part.erase(0, std::min(int_part.find_first_not_of('0'), int_part.size() - 1));
    if (static_cast<int>(int_part.size()) < int_digits) {
        int_part.insert(0, static_cast<std::size_t>(int_digits) - int_part.size(), '0');
    }
    std::string text = decimals > 0 ? int_part + "." + dec_part : int_part;
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return value < 0 && !zero ? "-" + text : text;
}

void CheckFormat(double value, std::uint8_t pattern_byte, std::string_view input) {
    const int int_digits = 1 + pattern_byte % 8;
    const int decimals = (pattern_byte / 8) % 10;
    std::string pattern(static_cast<std::size_t>(int_digits), '0');
    if (decimals > 0) {
        pattern += '.' + std::string(static_cast<std::size_t>(decimals), '0');
    }
    std::string got;
    try {
        got = numtext::FormatPattern(value, pattern);
    } catch (const numtext::NumberOutOfRange&) {
        if (std::isfinite(value)) {
            Fail("FormatPattern refused a finite value", input);
        }
        return;
    }
    if (!std::isfinite(value)) {
        Fail("FormatPattern wrote a non-finite value: " + got, input);
    }
    const std::string expected = ReferenceFormat(value, int_digits, decimals);
    if (got != expected) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", value);
        Fail("FormatPattern(" + std::string(buf) + ", \"" + pattern + "\") gave \"" + got +
                 "\", expected \"" + expected + "\"",
             input);
    }
    // What a pattern writes reads back the same both ways.
    const auto leading = Attempt([&] { return numtext::ParseLeadingNumber(got); });
    const auto whole = Attempt([&] { return numtext::TextAsNumber(got); });
    if (leading != whole) {
        Fail("the two parses disagree on \"" + got + "\"", input);
    }
}

}  // namespace

// Input: a mode byte, a pattern byte, then the text or the eight bytes of a
// double.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view rest = input.substr(2);
    switch (data[0] % 3) {
        case 0:
            CheckParse(rest);
            break;
        case 1: {
            double value = 0;
            if (rest.size() >= sizeof value) {
                std::memcpy(&value, rest.data(), sizeof value);
                CheckFormat(value, data[1], input);
            }
            break;
        }
        default:
            if (const auto value = Attempt([&] { return numtext::ParseLeadingNumber(rest); })) {
                CheckFormat(*value, data[1], input);
            }
            break;
    }
    return 0;
}
