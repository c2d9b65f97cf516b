/*
 * Reads a field by a grammar of its own, one part after another from left to right, and rebuilds
 * it as a normalised text from the parts it found. That text, not the field, is then given to
 * std::from_chars, so the double returned and the text appended are the same number. For example,
 * "-007.250E+03" is written as "-7.25e3".
 */
#include "batch/number_text.h"

#include <charconv>
#include <system_error>

namespace batch {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The digits from `at` on.
std::string_view DigitsAt(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return text.substr(start, at - start);
}

// The last digit stays even when it is a zero: "000" becomes "0", not an empty text.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits[0] == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

}  // namespace

std::optional<double> AppendNumberText(std::string_view field, std::string& out) {
    while (!field.empty() && IsBlank(field.front())) {
        field.remove_prefix(1);
    }
    while (!field.empty() && IsBlank(field.back())) {
        field.remove_suffix(1);
    }
    std::size_t at = 0;
    const bool negative = at < field.size() && field[at] == '-';
    if (at < field.size() && (field[at] == '-' || field[at] == '+')) {
        ++at;
    }
    std::string_view whole = DigitsAt(field, at);
    std::string_view fraction;
    if (at < field.size() && field[at] == '.') {
        ++at;
        fraction = DigitsAt(field, at);
    }
    // One side of the point may be empty, so "5." and ".5" pass, but a lone sign or a lone point
    // has no digits and is refused.
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    bool negative_exponent = false;
    std::string_view exponent;
    if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
        ++at;
        negative_exponent = at < field.size() && field[at] == '-';
        if (at < field.size() && (field[at] == '-' || field[at] == '+')) {
            ++at;
        }
        exponent = DigitsAt(field, at);
        if (exponent.empty()) {
            return std::nullopt;
        }
    }
    // Anything left over makes the whole field no number: in "1 000" the digits end at the inner
    // blank, and in "1,5" at the comma.
    if (at != field.size()) {
        return std::nullopt;
    }
    // Only zeros of the fraction may go, as those ending the whole part carry its size. A fraction
    // of zeros alone becomes empty, and the point is then left out too: "5.00" is "5".
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    // Built apart from `out`, so that a number refused below leaves the caller's text as it was.
    std::string text;
    if (negative) {
        text += '-';
    }
    // JSON needs a digit before the point and allows no leading zeros, so ".5" gets a "0" and
    // "007" becomes "7".
    text += whole.empty() ? std::string_view("0") : WithoutLeadingZeros(whole);
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    if (!exponent.empty()) {
        text += 'e';
        if (negative_exponent) {
            text += '-';
        }
        text += WithoutLeadingZeros(exponent);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;  // beyond a double's range
    }
    out += text;
    return value;
}

}  // namespace batch
