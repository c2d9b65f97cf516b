#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The tokens of a position text: numbers, degree, minute and second signs,
// runs of letters, commas and semicolons. Blanks only part tokens, and the
// invisible characters are skipped as if absent.
namespace position::detail {

enum class TokenKind : std::uint8_t { Number, Degree, Minute, Second, Letters, Comma, Semicolon };

// Plain data, filled in full by the tokenizer: a Tokens array costs nothing
// to set up.
struct Token {
    TokenKind kind;
    bool blank_before;  // blanks stand between this token and the one before
    // Number: its sign ('+', '-' or 0), whether it holds a point, and its
    // digits and point as the bytes [from, to) of the text, where invisible
    // characters may stand between them unless `plain`.
    char sign;
    bool point;
    bool plain;
    // Letters: how many (counted up to 3) and the first two as written.
    std::uint8_t letter_count;
    std::array<char, 2> letter;
    std::size_t digits;
    // The token's bytes [from, to): for a number its digits and point,
    // without its sign.
    std::size_t from, to;
};

// No position has more tokens: a D/M/S pair with every sign and both letters
// has 15.
inline constexpr std::size_t kMaxTokens = 16;

// Why the tokenizer stopped before the end of the text.
enum class TokenStop : std::uint8_t {
    End,        // it did not: the whole text is tokens
    Foreign,    // a character outside the grammar, or a byte outside UTF-8
    LineBreak,  // a CR or LF before the end
    LoneSign,   // a sign not touching digits
    LonePoint,  // a point without digits
    TooMany,    // more tokens than any position has
};

struct Tokens {
    std::array<Token, kMaxTokens> items;
    std::size_t count = 0;
    TokenStop stop = TokenStop::End;
    std::size_t stop_at = 0;  // the byte where the tokenizer stopped
};

// Splits the trimmed text into tokens. False when it holds a character
// outside the grammar, a lone sign or point, or more tokens than any
// position has; it then stops reading at once, and `stop` and `stop_at` say
// why and where (for TooMany, where the first token too many starts).
bool Tokenize(std::string_view text, Tokens& out);

// Appends the digits and point of a number token, without the invisible
// characters among them. Inlined into each reader, whose every field takes
// it: a call costs more than the copy of a few digits.
[[gnu::always_inline]] inline void AppendNumber(std::string_view text, const Token& number,
                                                std::string& out) {
    const char* const from = text.data() + number.from;
    const std::size_t size = number.to - number.from;
    if (number.plain) {
        out.append(from, size);
        return;
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(from[i]) < 0x80) {
            out += from[i];  // the invisible characters are the only others here
        }
    }
}

}  // namespace position::detail
