#include "position/tokens.h"

#include "position/characters.h"

namespace position::detail {
namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return i_ >= text_.size(); }
    std::size_t Offset() const { return i_; }

    // The next character other than an invisible one; Other at the end.
    // `skipped_invisible` tells whether any invisible one was passed.
    Char Peek(bool* skipped_invisible = nullptr) {
        while (i_ < text_.size()) {
            const Char c = ReadChar(text_, i_);
            if (c.kind != CharClass::Invisible) {
                next_length_ = c.length;
                return c;
            }
            if (skipped_invisible != nullptr) {
                *skipped_invisible = true;
            }
            i_ += c.length;
        }
        next_length_ = 0;
        return {CharClass::Other, 0};
    }
    // Moves past the character that Peek returned.
    void Take() { i_ += next_length_; }
    char Byte() const { return text_[i_]; }

  private:
    std::string_view text_;
    std::size_t i_ = 0;
    std::uint8_t next_length_ = 0;
};

// Reads the digits and at most one point of a number whose sign, if any, has
// been taken. False when no digit comes.
bool ReadNumber(Reader& r, Token& t) {
    t.from = r.Offset();
    std::size_t to = t.from;
    for (;;) {
        bool skipped = false;
        const Char c = r.Peek(&skipped);
        const bool digit = c.kind == CharClass::Digit;
        if (!digit && !(c.kind == CharClass::Point && !t.point)) {
            break;
        }
        if (skipped && t.digits + (t.point ? 1 : 0) > 0) {
            t.plain = false;  // invisible characters inside the number
        }
        if (t.digits + (t.point ? 1 : 0) == 0) {
            t.from = r.Offset();  // invisible characters before the first digit stay out
        }
        t.point = t.point || !digit;
        t.digits += digit ? 1 : 0;
        r.Take();
        to = r.Offset();
    }
    t.to = to;
    return t.digits > 0;
}

}  // namespace

bool Tokenize(std::string_view text, Tokens& out) {
    out.count = 0;
    Reader r(text);
    bool blank = false;
    while (true) {
        const Char c = r.Peek();
        if (r.AtEnd()) {
            return true;
        }
        if (c.kind == CharClass::Blank) {
            blank = true;
            r.Take();
            continue;
        }
        if (out.count == kMaxTokens) {
            return false;
        }
        Token& t = out.items[out.count++];
        t = Token{};
        t.blank_before = blank;
        blank = false;
        switch (c.kind) {
            case CharClass::Plus:
            case CharClass::Minus:
                t.sign = c.kind == CharClass::Plus ? '+' : '-';
                r.Take();
                if (!ReadNumber(r, t)) {
                    return false;
                }
                break;
            case CharClass::Digit:
            case CharClass::Point:
                if (!ReadNumber(r, t)) {
                    return false;
                }
                break;
            case CharClass::Degree:
                t.kind = TokenKind::Degree;
                r.Take();
                break;
            case CharClass::Minute:
                r.Take();
                t.kind = TokenKind::Minute;
                if (r.Peek().kind == CharClass::Minute) {
                    t.kind = TokenKind::Second;  // two minute signs
                    r.Take();
                }
                break;
            case CharClass::Second:
                t.kind = TokenKind::Second;
                r.Take();
                break;
            case CharClass::Comma:
            case CharClass::Semicolon:
                t.kind = c.kind == CharClass::Comma ? TokenKind::Comma : TokenKind::Semicolon;
                r.Take();
                break;
            case CharClass::Letter:
                t.kind = TokenKind::Letters;
                while (r.Peek().kind == CharClass::Letter) {
                    if (t.letter_count < 2) {
                        t.letter[t.letter_count] = r.Byte();
                    }
                    if (t.letter_count < 3) {
                        ++t.letter_count;
                    }
                    r.Take();
                }
                break;
            default:
                return false;  // outside the grammar, a CR or LF inside the text too
        }
    }
}

void AppendNumber(std::string_view text, const Token& number, std::string& out) {
    const std::string_view bytes = text.substr(number.from, number.to - number.from);
    if (number.plain) {
        out.append(bytes);
        return;
    }
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;  // the invisible characters are the only others here
        }
    }
}

}  // namespace position::detail
