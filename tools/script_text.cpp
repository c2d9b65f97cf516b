/*
 * Reads and writes the quoted notation that scripts and dumps share. ReadQuoted turns a quoted
 * text into plain UTF-8 bytes, and Quote goes the other way, so whatever Quote writes, ReadQuoted
 * reads back to the same bytes. The helpers above them convert between code points, hexadecimal
 * digits and UTF-8, and decide which characters must be spelled out. Trim works on views and
 * copies nothing.
 */
#include "script_text.h"

#include <cstdint>

namespace script {
namespace {

// Appends one code point as UTF-8.
void AppendUtf8(std::uint32_t cp, std::string& out) {
    // Goes no further than three bytes, because four hexadecimal digits end at U+FFFF. U+20AC
    // becomes E2 82 AC.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The value of four hexadecimal digits, or -1.
long HexValue(std::string_view digits) {
    // Also catches a line that ends too early, where the caller's substr yields fewer than four
    // characters.
    if (digits.size() != 4) {
        return -1;
    }
    long value = 0;
    for (char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        }
        if (d < 0) {
            return -1;
        }
        value = value * 16 + d;
    }
    return value;
}

// Characters that show nothing, or look like a plain blank, are written as
// \uXXXX so that a dump tells them apart: controls, the special blanks and
// the invisible format characters.
bool Unseen(std::uint32_t cp) {
    // Tab and line feed are left out because Quote has the shorter \t and \n for them.
    return (cp < 0x20 && cp != '\t' && cp != '\n') || (cp >= 0x7F && cp <= 0xA0) || cp == 0xAD ||
           (cp >= 0x2000 && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202F) ||
           (cp >= 0x205F && cp <= 0x206F) || cp == 0xFEFF;
}

// Decodes the well-formed UTF-8 sequence at the start of `s` (at most three
// bytes: the characters that Unseen names all lie below U+10000); its length
// in `used`, or 0 when it is none.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& used) {
    // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and
    // fail the comparisons. `s` must not be empty, as its first byte is read unconditionally.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    used = 0;
    if (b(0) < 0x80) {
        used = 1;
        return b(0);
    }
    // Lead bytes C0 and C1 are refused, since they could only spell characters that fit in one
    // byte.
    if ((b(0) & 0xE0) == 0xC0 && s.size() >= 2 && (b(1) & 0xC0) == 0x80 && b(0) >= 0xC2) {
        used = 2;
        return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
    }
    if ((b(0) & 0xF0) == 0xE0 && s.size() >= 3 && (b(1) & 0xC0) == 0x80 && (b(2) & 0xC0) == 0x80) {
        const std::uint32_t cp = ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
        // Refuses values that fit in two bytes, and the surrogates, which are no characters in
        // UTF-8.
        if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
            used = 3;
            return cp;
        }
    }
    // Four-byte characters end here as well, with `used` at 0, and Quote then copies their bytes
    // unchanged.
    return 0;
}

}  // namespace

std::optional<std::string> ReadQuoted(std::string_view in, std::string_view& rest,
                                      std::string& why) {
    if (in.empty() || in.front() != '"') {
        why = "a text must start with a double quote";
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '"') {
            // `rest` is set only here, so after a failure it still holds whatever the caller put
            // in it.
            rest = in.substr(i + 1);
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, and the text is reported as
        // unclosed.
        if (++i == in.size()) {
            break;
        }
        switch (in[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'u': {
                const long cp = HexValue(in.substr(i + 1, 4));
                if (cp < 0 || (cp >= 0xD800 && cp <= 0xDFFF)) {
                    why = "\\u takes four hexadecimal digits of a character";
                    return std::nullopt;
                }
                AppendUtf8(static_cast<std::uint32_t>(cp), out);
                // Moves to the last of the four digits; the loop's own step then passes it.
                i += 4;
                break;
            }
            default:
                why = std::string("unknown escape \\") + in[i];
                return std::nullopt;
        }
    }
    why = "the text has no closing double quote";
    return std::nullopt;
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    // The loop has no step of its own: an escaped character advances by its whole length, anything
    // else by one byte.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t used = 0;
        const std::uint32_t cp = DecodeUtf8(text.substr(i), used);
        if (used > 0 && Unseen(cp)) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += kHex[(cp >> shift) & 0xF];
            }
            i += used;
            continue;
        }
        // Visible multi-byte characters pass through here byte by byte. Their bytes are all 0x80
        // or above, so none is mistaken for a quote or backslash.
        const char c = text[i++];
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

std::string_view Trim(std::string_view s) {
    // The carriage return is included, so scripts with CR LF line ends work: getline leaves the CR
    // at the end of the line.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace script
