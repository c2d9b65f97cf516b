/*
 * Appends bytes to out as escaped XML text, keeping what out already holds. Each pass of the loop
 * copies a run of plain bytes, then handles the one character that stopped it, with its length
 * taken from numtext::CharBytes. Longer characters are copied or replaced whole, while single
 * bytes become entities, character references, control pictures or U+FFFD.
 */
#include "map/xml_text.h"

#include "numtext/text_ops.h"

namespace map {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// U+2400 + c, the picture of a control character c (0 to 0x21).
void AppendControlPicture(unsigned char c, std::string& out) {
    // Three UTF-8 bytes: 0x1B gives E2 90 9B, which is U+241B.
    out += '\xE2';
    out += static_cast<char>(0x90 + (c >> 6));
    out += static_cast<char>(0x80 + (c & 0x3F));
}

// True for the ASCII bytes that stand for themselves in XML text.
constexpr bool IsPlain(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
}

}  // namespace

void AppendXmlText(std::string_view bytes, std::string& out) {
    for (std::size_t i = 0; i < bytes.size();) {
        // Runs of plain bytes, nearly all of a batch's text, go in whole.
        std::size_t plain = i;
        while (plain < bytes.size() && IsPlain(static_cast<unsigned char>(bytes[plain]))) {
            ++plain;
        }
        out.append(bytes.substr(i, plain - i));
        i = plain;
        if (i == bytes.size()) {
            break;
        }
        const std::size_t length = numtext::CharBytes(bytes, i);
        const auto c = static_cast<unsigned char>(bytes[i]);
        const std::string_view character = bytes.substr(i, length);
        i += length;
        if (length > 1) {
            // U+FFFE and U+FFFF encode cleanly in UTF-8, but XML 1.0 does not allow them.
            const bool non_character = character == "\xEF\xBF\xBE" || character == "\xEF\xBF\xBF";
            out += non_character ? kReplacement : character;
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            // Raw, these three would be normalized to spaces in an attribute value, and a carriage
            // return to a line feed anywhere; references survive parsing.
            case '\t':
                out += "&#9;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                if (c < 0x20) {
                    AppendControlPicture(c, out);
                } else if (c == 0x7F) {
                    // The picture of DEL is U+2421, outside the U+2400 + c pattern.
                    AppendControlPicture(0x21, out);
                } else if (c >= 0x80) {
                    // A lone byte from 0x80 up is not a character in UTF-8.
                    out += kReplacement;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

}  // namespace map
