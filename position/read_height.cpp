// A height read with the number rules of position texts: their tokenizer
// finds the one number, numtext reads its value.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"
#include "position/height_text.h"
#include "position/tokens.h"

namespace position {

std::optional<double> ReadHeight(std::string_view text) {
    detail::Tokens tokens;
    if (!detail::Tokenize(text, tokens) || tokens.count != 1 ||
        tokens.items[0].kind != detail::TokenKind::Number) {
        return std::nullopt;
    }
    const detail::Token& number = tokens.items[0];
    std::string written;
    if (number.sign != 0) {
        written += number.sign;
    }
    detail::AppendNumber(text, number, written);
    double metres = 0;
    try {
        metres = numtext::ParseLeadingNumber(written);
    } catch (const numtext::NumberOutOfRange&) {
        return std::nullopt;
    }
    if (std::fabs(metres) > kMaxHeightMetres) {
        return std::nullopt;
    }
    return metres;
}

}  // namespace position
