#include "numtext/number_parse.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "numtext/number_out_of_range.h"

namespace numtext {
namespace {

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsSign(char c) {
    return c == '+' || c == '-';
}
bool IsExponentLetter(char c) {
    return c == 'e' || c == 'E';
}
// The value of a decimal digit; above 9 for any other character.
unsigned DigitValue(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

// What the scanner read: the number's parts, and where in the text it is.
struct Scanned {
    bool negative = false;
    bool any_digit = false;              // the mantissa has a digit
    bool written_with_exponent = false;  // an "e" with digits belongs to the number
    // The mantissa's digits as one integer; exact while there are at most
    // kMaxUint64Digits of them, wrapped beyond.
    std::uint64_t digits = 0;
    std::size_t digit_count = 0;
    std::size_t decimals = 0;  // digits after the point
    int exponent = 0;          // held far beyond any double's range
    std::size_t begin = 0;     // index of the sign or first mantissa character
    std::size_t end = 0;       // index just after the number
};

constexpr int kExponentBound = 100'000'000;  // a double's range needs far less

// The one scanner of number texts. In the leading form blanks, tabs and line
// feeds are skipped anywhere, also inside the number; in the whole form only
// before it, and the caller looks at what follows.
//
// Grammar: blanks, an optional sign, digits with at most one full stop, then
// an exponent ("e" or "E", an optional sign, at least one digit). An exponent
// letter without digits after it is not part of the number: the number ends
// before the letter.
template <bool kSkipInside>
[[gnu::always_inline]] inline Scanned Scan(std::string_view text) {
    const std::size_t size = text.size();
    auto skip_inside = [&](std::size_t& k) {
        if constexpr (kSkipInside) {
            while (k < size && IsSkipped(text[k])) {
                ++k;
            }
        }
    };

    Scanned s;
    std::size_t i = 0;
    while (i < size && IsSkipped(text[i])) {
        ++i;
    }
    s.begin = i;
    if (i < size && IsSign(text[i])) {
        s.negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissa_begin = i;
    std::uint64_t digits = 0;
    std::size_t point = std::string_view::npos;
    // Skipped characters inside the mantissa, in all and before the point;
    // the digits are counted from positions, so a digit costs no counting.
    std::size_t skipped = 0;
    std::size_t skipped_before_point = 0;
    // Digits come first: the other characters are looked at only when a
    // character is not a digit.
    for (; i < size; ++i) {
        const unsigned d = DigitValue(text[i]);
        if (d <= 9) {
            digits = digits * 10 + d;
        } else if (d == DigitValue('.') && point == std::string_view::npos) {
            point = i;
            skipped_before_point = skipped;
        } else if (kSkipInside && IsSkipped(text[i])) {
            ++skipped;
        } else {
            break;
        }
    }
    const bool has_point = point != std::string_view::npos;
    s.digits = digits;
    s.digit_count = i - mantissa_begin - skipped - (has_point ? 1 : 0);
    s.any_digit = s.digit_count > 0;
    s.decimals = has_point ? i - point - 1 - (skipped - skipped_before_point) : 0;
    s.end = i;

    if (s.any_digit && i < size && IsExponentLetter(text[i])) {
        std::size_t k = i + 1;
        skip_inside(k);
        bool negative_exponent = false;
        if (k < size && IsSign(text[k])) {
            negative_exponent = text[k] == '-';
            ++k;
            skip_inside(k);
        }
        if (k < size && DigitValue(text[k]) <= 9) {
            int exponent = 0;
            for (; k < size && DigitValue(text[k]) <= 9; ++k, skip_inside(k)) {
                if (exponent < kExponentBound) {
                    exponent = exponent * 10 + static_cast<int>(DigitValue(text[k]));
                }
            }
            s.written_with_exponent = true;
            s.exponent = negative_exponent ? -exponent : exponent;
            s.end = k;
        }
    }
    return s;
}

// The number as std::from_chars reads it ("-12.5e-3"): the skipped
// characters and "+" signs left out. It is never longer than the text it
// comes from, so field texts are cleaned on the stack and only long texts
// need the heap.
class CleanNumber {
  public:
    CleanNumber(std::string_view text, const Scanned& s) {
        const std::string_view number = text.substr(s.begin, s.end - s.begin);
        char* out = inline_.data();
        if (number.size() > inline_.size()) {
            heap_.resize(number.size());
            out = heap_.data();
        }
        const char* const first = out;
        for (char c : number) {
            if (!IsSkipped(c) && c != '+') {
                *out++ = c;
            }
        }
        text_ = std::string_view(first, static_cast<std::size_t>(out - first));
    }
    CleanNumber(const CleanNumber&) = delete;
    CleanNumber& operator=(const CleanNumber&) = delete;

    std::string_view Text() const { return text_; }
    // The digits with at most one '.', without the sign and the exponent.
    std::string_view Mantissa() const {
        const std::string_view unsigned_text = text_.substr(text_.starts_with('-') ? 1 : 0);
        return unsigned_text.substr(0, unsigned_text.find_first_of("eE"));
    }

  private:
    std::array<char, 64> inline_;
    std::string heap_;
    std::string_view text_;
};

// Decimal exponent of the leading digit of mantissa × 10^exponent, used only
// to tell an overflow from an underflow.
long long LeadingPower(std::string_view mantissa, int exponent) {
    long long before_point = 0;
    long long zeros_after_point = 0;
    bool seen_point = false;
    bool seen_nonzero = false;
    for (char c : mantissa) {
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
    return (before_point > 0 ? before_point - 1 : -zeros_after_point - 1) + exponent;
}

// The general way, for numbers with many digits or a large exponent.
[[gnu::noinline]] double LibraryDouble(std::string_view text, const Scanned& s) {
    const CleanNumber clean(text, s);
    const std::string_view number = clean.Text();
    double value = 0.0;
    const char* const last = number.data() + number.size();
    const auto [end, ec] = std::from_chars(number.data(), last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (LeadingPower(clean.Mantissa(), s.exponent) > 0) {
            throw NumberOutOfRange("number beyond the range of a double: " + std::string(number));
        }
        return s.negative ? -0.0 : 0.0;  // an underflow reads as zero
    }
    if (ec != std::errc() || end != last) {
        throw NumberOutOfRange("not a number: " + std::string(number));
    }
    return value;
}

constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPow10 = 22;
constexpr std::uint64_t kMaxExactInteger = 1ULL << 53;  // every integer up to it is a double
constexpr std::size_t kMaxUint64Digits = 19;            // any 19 digits fit 64 bits

// The double nearest the scanned number. The field texts' numbers have few
// digits and a small exponent: then the digits and 10^k are exact doubles,
// and the one rounding of digits · 10^k or digits / 10^k is the nearest
// double to the decimal, as from_chars gives it. Other numbers go to
// from_chars.
[[gnu::always_inline]] inline double ToDouble(std::string_view text, const Scanned& s) {
    if (s.digit_count <= kMaxUint64Digits && s.digits <= kMaxExactInteger) {
        const long long power =
            static_cast<long long>(s.exponent) - static_cast<long long>(s.decimals);
        if (power >= -kMaxExactPow10 && power <= kMaxExactPow10) {
            const auto wd = static_cast<double>(s.digits);
            const double magnitude = power < 0 ? wd / kExactPow10[-power] : wd * kExactPow10[power];
            return s.negative ? -magnitude : magnitude;
        }
    }
    return LibraryDouble(text, s);
}

}  // namespace

LeadingNumber ReadLeadingNumber(std::string_view text) {
    const Scanned s = Scan<true>(text);
    if (!s.any_digit) {
        return {};
    }
    return {ToDouble(text, s), s.written_with_exponent};
}

double ParseLeadingNumber(std::string_view text) {
    const Scanned s = Scan<true>(text);
    return s.any_digit ? ToDouble(text, s) : 0.0;
}

double TextAsNumber(std::string_view text) {
    const Scanned s = Scan<false>(text);
    std::size_t rest = s.end;
    while (rest < text.size() && IsSkipped(text[rest])) {
        ++rest;
    }
    if (!s.any_digit || rest != text.size()) {
        throw NumberOutOfRange("not a number: \"" + std::string(text) + "\"");
    }
    return ToDouble(text, s);
}

}  // namespace numtext
