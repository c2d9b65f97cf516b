#include "numtext/number_parse.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "numtext/number_out_of_range.h"

namespace numtext {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The number as std::from_chars reads it ("-12.5e-3"): the skipped
// characters and a "+" sign left out. It is never longer than the text it
// comes from, so field texts are cleaned on the stack and only long texts
// need the heap.
class CleanNumber {
  public:
    explicit CleanNumber(std::size_t capacity) {
        if (capacity > inline_.size()) {
            heap_.resize(capacity);
            data_ = heap_.data();
        }
    }
    CleanNumber(const CleanNumber&) = delete;
    CleanNumber& operator=(const CleanNumber&) = delete;

    char* begin() const { return data_; }

  private:
    std::array<char, 64> inline_;
    std::string heap_;
    char* data_ = inline_.data();
};

std::string_view Between(const char* from, const char* to) {
    return std::string_view(from, static_cast<std::size_t>(to - from));
}

// The parts of a decimal number as read from a text.
struct Decimal {
    bool negative = false;
    std::string_view mantissa;                   // digits with at most one '.'
    std::size_t point = std::string_view::npos;  // where the '.' stands in mantissa
    std::string_view exponent;                   // optional '-' and digits, or empty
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

constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPow10 = 22;
constexpr std::uint64_t kMaxExactInteger = 1ULL << 53;  // every integer up to it is a double
constexpr std::size_t kMaxUint64Digits = 19;            // any 19 digits fit 64 bits

std::uint64_t AppendDigits(std::uint64_t w, std::string_view digits) {
    for (char c : digits) {
        w = w * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return w;
}

// The field texts' numbers have few digits and a small exponent: then the
// digits w and 10^k are exact doubles, and the one rounding of w · 10^k or
// w / 10^k is the nearest double to the decimal, as from_chars gives it.
// Nothing for other numbers.
std::optional<double> ExactSmallDecimal(const Decimal& d) {
    const std::string_view whole = d.mantissa.substr(0, d.point);
    const std::string_view fraction =
        d.point == std::string_view::npos ? std::string_view() : d.mantissa.substr(d.point + 1);
    if (whole.size() + fraction.size() > kMaxUint64Digits) {
        return std::nullopt;
    }
    const std::uint64_t w = AppendDigits(AppendDigits(0, whole), fraction);
    if (w > kMaxExactInteger) {
        return std::nullopt;
    }
    const int decimals = static_cast<int>(fraction.size());
    int exponent = 0;
    bool negative_exponent = false;
    for (char c : d.exponent) {
        if (c == '-') {
            negative_exponent = true;
            continue;
        }
        exponent = exponent * 10 + (c - '0');
        if (exponent > 1000) {
            return std::nullopt;  // far beyond the exact powers; and no overflow
        }
    }
    const int power = (negative_exponent ? -exponent : exponent) - decimals;
    if (power < -kMaxExactPow10 || power > kMaxExactPow10) {
        return std::nullopt;
    }
    const auto wd = static_cast<double>(w);
    const double magnitude = power < 0 ? wd / kExactPow10[-power] : wd * kExactPow10[power];
    return d.negative ? -magnitude : magnitude;
}

// text is the whole cleaned number, d its parts.
double ToDouble(std::string_view text, const Decimal& d) {
    if (const auto exact = ExactSmallDecimal(d)) {
        return *exact;
    }
    double value = 0.0;
    const char* const last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (LeadingPower(d) > 0) {
            throw NumberOutOfRange("number beyond the range of a double: " + std::string(text));
        }
        return d.negative ? -0.0 : 0.0;  // an underflow reads as zero
    }
    if (ec != std::errc() || end != last) {
        throw NumberOutOfRange("not a number: " + std::string(text));
    }
    return value;
}

bool IsSign(char c) {
    return c == '+' || c == '-';
}
bool IsExponentLetter(char c) {
    return c == 'e' || c == 'E';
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

    CleanNumber clean(size);
    char* out = clean.begin();
    Decimal d;
    skip(i);
    if (i < size && IsSign(text[i])) {
        d.negative = text[i] == '-';
        if (d.negative) {
            *out++ = '-';
        }
        ++i;
    }
    const char* const mantissa = out;
    const char* point = nullptr;
    bool any_digit = false;
    // Digits come first: the skipped characters are looked for only among
    // the others.
    for (; i < size; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            any_digit = true;
            *out++ = c;
        } else if (c == '.' && point == nullptr) {
            point = out;
            *out++ = c;
        } else if (!IsSkipped(c)) {
            break;
        }
    }
    if (!any_digit) {
        return 0.0;
    }
    d.mantissa = Between(mantissa, out);
    if (point != nullptr) {
        d.point = static_cast<std::size_t>(point - mantissa);
    }
    // An exponent letter belongs to the number only when an optional sign and
    // at least one digit follow it.
    if (i < size && IsExponentLetter(text[i])) {
        std::size_t k = i + 1;
        char* exponent = out;
        *exponent++ = 'e';
        const char* const exponent_from = exponent;
        skip(k);
        if (k < size && IsSign(text[k])) {
            if (text[k] == '-') {
                *exponent++ = '-';
            }
            ++k;
            skip(k);
        }
        if (k < size && IsDigit(text[k])) {
            for (; k < size && IsDigit(text[k]); ++k, skip(k)) {
                *exponent++ = text[k];
            }
            d.exponent = Between(exponent_from, exponent);
            out = exponent;
        }
    }
    return ToDouble(Between(clean.begin(), out), d);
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

    CleanNumber clean(body.size());
    char* out = clean.begin();
    Decimal d;
    std::size_t i = 0;
    if (i < body.size() && IsSign(body[i])) {
        d.negative = body[i] == '-';
        if (d.negative) {
            *out++ = '-';
        }
        ++i;
    }
    const char* const mantissa = out;
    const char* point = nullptr;
    bool any_digit = false;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (IsDigit(c)) {
            any_digit = true;
        } else if (c == '.' && point == nullptr) {
            point = out;
        } else {
            break;
        }
        *out++ = c;
    }
    d.mantissa = Between(mantissa, out);
    if (point != nullptr) {
        d.point = static_cast<std::size_t>(point - mantissa);
    }
    if (any_digit && i < body.size() && IsExponentLetter(body[i])) {
        ++i;
        *out++ = 'e';
        const char* const exponent_from = out;
        if (i < body.size() && IsSign(body[i])) {
            if (body[i] == '-') {
                *out++ = '-';
            }
            ++i;
        }
        const std::size_t digits_from = i;
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            *out++ = body[i];
        }
        if (i == digits_from) {
            any_digit = false;  // an exponent letter without digits
        }
        d.exponent = Between(exponent_from, out);
    }
    if (!any_digit || i != body.size()) {
        throw NumberOutOfRange("not a number: \"" + std::string(text) + "\"");
    }
    return ToDouble(Between(clean.begin(), out), d);
}

}  // namespace numtext
