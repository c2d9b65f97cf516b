#include "numtext/number_parse.h"

#include <charconv>
#include <string>
#include <system_error>

#include "numtext/number_out_of_range.h"

namespace numtext {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The parts of a decimal number as read from a text, without the characters
// that were skipped.
struct Decimal {
    bool negative = false;
    std::string mantissa;  // digits with at most one '.'
    std::string exponent;  // optional sign and digits, or empty
};

// Decimal exponent of the leading digit of mantissa × 10^exponent, used only
// to tell an overflow from an underflow.
long long LeadingPower(const Decimal& d) {
    long long exp = 0;
    bool negative_exp = false;
    for (char c : d.exponent) {
        if (c == '-') {
            negative_exp = true;
        } else if (IsDigit(c) && exp < 1'000'000'000LL) {
            exp = exp * 10 + (c - '0');
        }
    }
    if (negative_exp) {
        exp = -exp;
    }
    long long before_point = 0;
    long long zeros_after_point = 0;
    bool seen_point = false;
    bool seen_nonzero = false;
    for (char c : d.mantissa) {
        if (c == '.') {
            seen_point = true;
        } else if (!seen_point) {
            if (seen_nonzero || c != '0') {
                seen_nonzero = true;
                ++before_point;
            }
        } else if (!seen_nonzero) {
            if (c == '0') {
                ++zeros_after_point;
            } else {
                seen_nonzero = true;
            }
        }
    }
    return (before_point > 0 ? before_point - 1 : -zeros_after_point - 1) + exp;
}

double ToDouble(const Decimal& d) {
    std::string text = d.negative ? "-" : "";
    text += d.mantissa;
    if (!d.exponent.empty()) {
        text += 'e';
        text += d.exponent[0] == '+' ? d.exponent.substr(1) : d.exponent;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (LeadingPower(d) > 0) {
            throw NumberOutOfRange("number beyond the range of a double: " + text);
        }
        return d.negative ? -0.0 : 0.0;  // an underflow reads as zero
    }
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw NumberOutOfRange("not a number: " + text);
    }
    return value;
}

}  // namespace

double ParseLeadingNumber(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    auto skip = [&](std::size_t& k) {
        while (k < size && IsSkipped(text[k])) {
            ++k;
        }
    };

    Decimal d;
    skip(i);
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
    }
    bool any_digit = false;
    bool seen_point = false;
    for (skip(i); i < size; ++i, skip(i)) {
        const char c = text[i];
        if (IsDigit(c)) {
            any_digit = true;
            d.mantissa += c;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
            d.mantissa += c;
        } else {
            break;
        }
    }
    if (!any_digit) {
        return 0.0;
    }
    // An exponent letter belongs to the number only when an optional sign and
    // at least one digit follow it.
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        std::string exponent;
        skip(k);
        if (k < size && (text[k] == '+' || text[k] == '-')) {
            exponent += text[k];
            ++k;
            skip(k);
        }
        if (k < size && IsDigit(text[k])) {
            for (; k < size && IsDigit(text[k]); ++k, skip(k)) {
                exponent += text[k];
            }
            d.exponent = exponent;
        }
    }
    return ToDouble(d);
}

double TextAsNumber(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSkipped(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSkipped(text[end - 1])) {
        --end;
    }
    const std::string_view body = text.substr(begin, end - begin);

    Decimal d;
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        d.negative = body[i] == '-';
        ++i;
    }
    bool any_digit = false;
    bool seen_point = false;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (IsDigit(c)) {
            any_digit = true;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
        d.mantissa += c;
    }
    if (any_digit && i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            d.exponent += body[i];
            ++i;
        }
        const std::size_t digits_from = i;
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            d.exponent += body[i];
        }
        if (i == digits_from) {
            any_digit = false;  // an exponent letter without digits
        }
    }
    if (!any_digit || i != body.size()) {
        throw NumberOutOfRange("not a number: \"" + std::string(text) + "\"");
    }
    return ToDouble(d);
}

}  // namespace numtext
