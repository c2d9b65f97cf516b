/*
 * Cuts a position text into tokens in one pass from left to right. Tokenize classifies the
 * character at the current byte through At, and that class picks the branch that reads the rest of
 * the token. Numbers go to ReadNumber, which fills the token and returns the byte to resume from,
 * while SkipInvisible keeps invisible characters from splitting a token. A token is stored only
 * once it is whole, so a failure leaves those before it readable.
 */
#include "position/tokens.h"

#include "position/characters.h"

namespace position::detail {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The class and length of the character at byte i < text.size(), with ASCII
// looked up at once.
Char At(std::string_view text, std::size_t i) {
    // Where char is signed, a byte such as 0xC2 would be negative without the cast, pass the test
    // below and index before the table.
    const auto b = static_cast<unsigned char>(text[i]);
    return b < 0x80 ? Char{table::kAscii[b], 1} : ReadChar(text, i);
}

// The byte where the next character other than an invisible one starts.
std::size_t SkipInvisible(std::string_view text, std::size_t i) {
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) {
        const Char c = ReadChar(text, i);
        if (c.kind != CharClass::Invisible) {
            break;
        }
        i += c.length;
    }
    return i;
}

// Reads the digits and at most one point of a number that starts at byte i
// (its sign, if any, already passed); returns the byte after it. t.digits is
// 0 when no digit came.
inline std::size_t ReadNumber(std::string_view text, std::size_t i, Token& t) {
    const std::size_t size = text.size();
    const char* const bytes = text.data();
    std::size_t digits = 0;
    bool point = false;
    bool plain = true;
    t.from = i;
    // Trails i: it moves only past a digit or the point, so invisible characters that turn out to
    // follow the number stay outside it.
    std::size_t to = i;
    while (i < size) {
        const char c = bytes[i];
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            break;
        } else {
            const std::size_t next = SkipInvisible(text, i);
            if (next == i || next == size) {
                break;
            }
            const char after = bytes[next];
            if (!IsDigit(after) && !(after == '.' && !point)) {
                break;  // the invisible characters end the number, outside it
            }
            // Cleared only by invisible characters inside the number; AppendNumber must then
            // filter the bytes instead of copying them whole.
            plain = false;
            i = next;
            continue;
        }
        to = ++i;
    }
    t.to = to;
    t.digits = digits;
    t.point = point;
    t.plain = plain;
    return to;
}

}  // namespace

bool Tokenize(std::string_view text, Tokens& out) {
    std::size_t count = 0;
    const std::size_t size = text.size();
    bool blank = false;
    std::size_t i = 0;
    const auto stop = [&](TokenStop why, std::size_t at) {
        out.count = count;
        out.stop = why;
        out.stop_at = at;
        return false;
    };
    while (i < size) {
        if (text[i] == ' ') {
            blank = true;
            ++i;
            continue;
        }
        const Char c = At(text, i);
        if (c.kind == CharClass::Blank || c.kind == CharClass::Invisible) {
            // An invisible character must not clear a blank seen before it, or the next token
            // would lose its blank_before.
            blank = blank || c.kind == CharClass::Blank;
            i += c.length;
            continue;
        }
        // Checked only when something other than a blank or invisible character follows, so
        // trailing blanks after 16 tokens do no harm, while a line break there is reported as
        // TooMany.
        if (count == kMaxTokens) {
            return stop(TokenStop::TooMany, i);
        }
        // Built here and stored when whole, so that its byte-sized members
        // cannot alias the tokenizer's own state.
        Token t{TokenKind::Number, blank, 0, false, true, 0, {}, 0, i, i};
        blank = false;
        switch (c.kind) {
            case CharClass::Plus:
            case CharClass::Minus:
                t.sign = c.kind == CharClass::Plus ? '+' : '-';
                // Invisible characters may stand between a sign and its digits, a blank may not:
                // "+ 5" reads no digit and stops as LoneSign at byte 1.
                i = ReadNumber(text, SkipInvisible(text, i + c.length), t);
                if (t.digits == 0) {
                    return stop(TokenStop::LoneSign, t.from);
                }
                break;
            case CharClass::Digit:
            case CharClass::Point:
                i = ReadNumber(text, i, t);
                if (t.digits == 0) {
                    return stop(TokenStop::LonePoint, t.from);
                }
                break;
            case CharClass::Degree:
                t.kind = TokenKind::Degree;
                i += c.length;
                break;
            case CharClass::Minute: {
                t.kind = TokenKind::Minute;
                i += c.length;
                // Two signs make one Second only with nothing but invisible characters between
                // them; otherwise i stays just after the first sign and the next character is read
                // afresh.
                const std::size_t next = SkipInvisible(text, i);
                if (next < size) {
                    const Char d = At(text, next);
                    if (d.kind == CharClass::Minute) {
                        t.kind = TokenKind::Second;  // two minute signs
                        i = next + d.length;
                    }
                }
                break;
            }
            case CharClass::Second:
                t.kind = TokenKind::Second;
                i += c.length;
                break;
            case CharClass::Comma:
                t.kind = TokenKind::Comma;
                ++i;
                break;
            case CharClass::Semicolon:
                t.kind = TokenKind::Semicolon;
                ++i;
                break;
            case CharClass::Letter:
                t.kind = TokenKind::Letters;
                while (i < size && At(text, i).kind == CharClass::Letter) {
                    // "ABCD" keeps A and B with a count of 3, which stands for every longer run
                    // too.
                    if (t.letter_count < 2) {
                        t.letter[t.letter_count] = text[i];
                    }
                    if (t.letter_count < 3) {
                        ++t.letter_count;
                    }
                    // Steps one byte per letter; invisible characters inside or right after the
                    // run are passed over and fall within [from, to).
                    i = SkipInvisible(text, i + 1);
                }
                break;
            case CharClass::LineEnd:
                return stop(TokenStop::LineBreak, i);
            default:
                return stop(TokenStop::Foreign, i);
        }
        if (t.kind != TokenKind::Number) {
            t.to = i;
        }
        out.items[count++] = t;
    }
    out.count = count;
    out.stop = TokenStop::End;
    return true;
}

}  // namespace position::detail
