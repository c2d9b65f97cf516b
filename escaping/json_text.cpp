/*
 * Escapes bytes for the inside of a JSON string: AppendEscaped copies plain runs whole, replaces
 * malformed bytes, and hands each remaining character to AppendSpecial.
 */
#include "escaping/json_text.h"

#include "escaping/utf8_walk.h"

namespace escaping {
namespace {

// Bytes from 0x80 up are not plain, so that the walk checks them as UTF-8.
constexpr bool IsPlain(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

void AppendSpecial(std::string_view character, std::string& out) {
    // Longer characters are well-formed UTF-8, which JSON takes unescaped.
    if (character.size() > 1) {
        out += character;
        return;
    }
    const auto c = static_cast<unsigned char>(character[0]);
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
        case '\r':
            out += "\\r";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default: {  // the other controls
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

}  // namespace

void AppendJsonText(std::string_view bytes, std::string& out) {
    // Lambdas, so that the test of each byte is inlined: a look-up.
    static constexpr detail::ByteTable kPlain = detail::TableOf(IsPlain);
    detail::AppendEscaped(
        bytes, out, [](unsigned char c) { return kPlain[c]; },
        [](std::string_view character, std::string& text) { AppendSpecial(character, text); });
}

}  // namespace escaping
