#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace numtext {

namespace detail {

// What a digit pattern asks for: the zeros before its point and after it.
struct PatternShape {
    int int_digits = 0;
    int decimals = 0;
};

// Worked out at compile time for a pattern written in the code.
constexpr PatternShape ShapeOf(std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    if (point == std::string_view::npos) {
        return {static_cast<int>(pattern.size()), 0};
    }
    return {static_cast<int>(point), static_cast<int>(pattern.size() - point - 1)};
}

std::string FormatShape(double value, PatternShape shape);
void FormatShape(double value, PatternShape shape, std::string& text);
double FormatShapeReadBack(double value, PatternShape shape, std::string& text);

}  // namespace detail

// A digit pattern with its shape worked out once, at compile time for a
// pattern in a table.
class DigitPattern {
  public:
    template <std::size_t N>
    constexpr DigitPattern(const char (&text)[N]) : DigitPattern(std::string_view(text, N - 1)) {}
    constexpr explicit DigitPattern(std::string_view text)
        : text_(text), shape_(detail::ShapeOf(text)) {}
    constexpr std::string_view Text() const { return text_; }
    constexpr int IntegerDigits() const { return shape_.int_digits; }
    constexpr int Decimals() const { return shape_.decimals; }
    constexpr detail::PatternShape Shape() const { return shape_; }

  private:
    std::string_view text_;
    detail::PatternShape shape_;
};

// Writes a value with a digit pattern such as "0.0000000" or "000000": at
// least as many integer digits as the pattern has zeros before its point,
// exactly as many decimals as it has after it. Halves are judged on the value
// taken to 15 significant digits and round away from zero. A result that
// rounds to zero carries no sign. Never uses an exponent.
// Throws NumberOutOfRange for a non-finite value.
inline std::string FormatPattern(double value, std::string_view pattern) {
    return detail::FormatShape(value, detail::ShapeOf(pattern));
}

// The same text written into `text`, whose capacity is reused; `text` is
// left as it was when NumberOutOfRange is thrown.
inline void FormatPattern(double value, std::string_view pattern, std::string& text) {
    detail::FormatShape(value, detail::ShapeOf(pattern), text);
}

// Writes FormatPattern(value, pattern) into `text` and returns the number
// that text reads as, the double nearest its decimal value (what
// ParseLeadingNumber and TextAsNumber give for it), without reading the text
// again where its digits already give it. For a chain that shows a value and
// then works on the value as shown.
inline double FormatPatternReadBack(double value, std::string_view pattern, std::string& text) {
    return detail::FormatShapeReadBack(value, detail::ShapeOf(pattern), text);
}

// FormatPattern and FormatPatternReadBack with a pattern of a table.
inline void FormatDigits(double value, const DigitPattern& pattern, std::string& text) {
    detail::FormatShape(value, pattern.Shape(), text);
}
inline double FormatDigitsReadBack(double value, const DigitPattern& pattern, std::string& text) {
    return detail::FormatShapeReadBack(value, pattern.Shape(), text);
}

// Decimal text with a sign position: " 171764" for positive values and zero,
// "-5" for negative ones; integers have no point.
std::string NumberToText(double value);

// Decimal text of a number written without a pattern: "49", "-1".
std::string DefaultNumberText(double value);

// The greatest integer not above x (floor).
inline double IntPart(double x) {
    return std::floor(x);
}

// x with its fraction dropped (toward zero).
inline double FixPart(double x) {
    return std::trunc(x);
}

}  // namespace numtext
