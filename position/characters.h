#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The characters of a position text, one at a time, sorted into the classes
// the grammar knows. Texts are UTF-8; the few characters beyond ASCII that
// the grammar names are matched as their exact byte sequences, so a
// malformed sequence never matches one and falls into Other byte by byte.
namespace position::detail {

enum class CharClass : std::uint8_t {
    Other,  // anything the grammar does not name, a stray byte included
    Digit,
    Point,
    Plus,
    Minus,  // "-" or U+2212
    Blank,  // space, tab, U+00A0, U+2007, U+2009, U+202F
    Comma,
    Semicolon,
    Degree,     // ° º ˚
    Minute,     // ' ′ ’
    Second,     // " ″ ”
    Letter,     // A-Z, a-z
    LineEnd,    // CR or LF
    Invisible,  // format characters that are dropped wherever they stand
};

struct Char {
    CharClass kind;
    std::uint8_t length;  // bytes
};

namespace table {

constexpr std::array<CharClass, 128> Ascii() {
    std::array<CharClass, 128> t{};
    for (char c = '0'; c <= '9'; ++c) {
        t[static_cast<std::size_t>(c)] = CharClass::Digit;
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        t[static_cast<std::size_t>(c)] = CharClass::Letter;
        t[static_cast<std::size_t>(c - 'A' + 'a')] = CharClass::Letter;
    }
    t['.'] = CharClass::Point;
    t['+'] = CharClass::Plus;
    t['-'] = CharClass::Minus;
    t[' '] = CharClass::Blank;
    t['\t'] = CharClass::Blank;
    t[','] = CharClass::Comma;
    t[';'] = CharClass::Semicolon;
    t['\''] = CharClass::Minute;
    t['"'] = CharClass::Second;
    t['\r'] = CharClass::LineEnd;
    t['\n'] = CharClass::LineEnd;
    return t;
}

inline constexpr std::array<CharClass, 128> kAscii = Ascii();

}  // namespace table

// Class of the three-byte character E2 b1 b2 (U+2000 to U+23FF).
constexpr CharClass GeneralPunctuation(unsigned char b1, unsigned char b2) {
    if (b1 == 0x80) {
        if ((b2 >= 0x8B && b2 <= 0x8F) || (b2 >= 0xAA && b2 <= 0xAE)) {
            return CharClass::Invisible;  // U+200B to U+200F, U+202A to U+202E
        }
        switch (b2) {
            case 0x87:  // U+2007 figure space
            case 0x89:  // U+2009 thin space
            case 0xAF:  // U+202F narrow no-break space
                return CharClass::Blank;
            case 0x99:  // U+2019 right single quotation mark
            case 0xB2:  // U+2032 prime
                return CharClass::Minute;
            case 0x9D:  // U+201D right double quotation mark
            case 0xB3:  // U+2033 double prime
                return CharClass::Second;
            default:
                return CharClass::Other;
        }
    }
    if (b1 == 0x81 && (b2 == 0xA0 || (b2 >= 0xA6 && b2 <= 0xA9))) {
        return CharClass::Invisible;  // U+2060, U+2066 to U+2069
    }
    if (b1 == 0x88 && b2 == 0x92) {
        return CharClass::Minus;  // U+2212
    }
    return CharClass::Other;
}

// The character that starts at byte i (i < text.size()).
inline Char ReadChar(std::string_view text, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        return {table::kAscii[b0], 1};
    }
    const std::size_t left = text.size() - i;
    if (left >= 2 && (b0 == 0xC2 || b0 == 0xCB)) {
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        if (b0 == 0xC2 && b1 == 0xA0) {
            return {CharClass::Blank, 2};  // U+00A0 no-break space
        }
        if ((b0 == 0xC2 && (b1 == 0xB0 || b1 == 0xBA)) || (b0 == 0xCB && b1 == 0x9A)) {
            return {CharClass::Degree, 2};  // ° º ˚
        }
    } else if (left >= 3 && b0 == 0xE2) {
        const CharClass kind = GeneralPunctuation(static_cast<unsigned char>(text[i + 1]),
                                                  static_cast<unsigned char>(text[i + 2]));
        if (kind != CharClass::Other) {
            return {kind, 3};
        }
    }
    return {CharClass::Other, 1};
}

// Bytes of the well-formed UTF-8 sequence that starts at byte i, or 0 when
// the byte at i starts none (a stray continuation byte, a truncated or
// overlong sequence, a surrogate, a code point beyond U+10FFFF).
inline std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const auto b0 = byte(0);
    if (b0 < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        low = b0 == 0xE0 ? 0xA0 : 0x80;
        high = b0 == 0xED ? 0x9F : 0xBF;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        low = b0 == 0xF0 ? 0x90 : 0x80;
        high = b0 == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - i < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The text without the byte-order mark at its start and without the run of
// CR, LF and invisible characters at its end.
inline std::string_view Trimmed(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    while (!text.empty()) {
        const char last = text.back();
        if (last == '\r' || last == '\n') {
            text.remove_suffix(1);
        } else if (text.size() >= 3 && text[text.size() - 3] == '\xE2' &&
                   GeneralPunctuation(static_cast<unsigned char>(text[text.size() - 2]),
                                      static_cast<unsigned char>(text.back())) ==
                       CharClass::Invisible) {
            text.remove_suffix(3);
        } else {
            break;
        }
    }
    return text;
}

}  // namespace position::detail
