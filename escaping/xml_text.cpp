#include "escaping/xml_text.h"

#include "escaping/control_picture.h"
#include "escaping/utf8_walk.h"

namespace escaping {
namespace {

// True for the ASCII bytes that stand for themselves in XML text.
constexpr bool IsPlain(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
}

void AppendSpecial(std::string_view character, std::string& out) {
    if (character.size() > 1) {
        const bool non_character = character == "\xEF\xBF\xBE" || character == "\xEF\xBF\xBF";
        out += non_character ? detail::kReplacement : character;
        return;
    }
    const auto c = static_cast<unsigned char>(character[0]);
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
            detail::AppendControlPicture(c, out);  // the rest are controls
    }
}

}  // namespace

void AppendXmlText(std::string_view bytes, std::string& out) {
    // Lambdas, so that the test of each byte is inlined: a look-up.
    static constexpr detail::ByteTable kPlain = detail::TableOf(IsPlain);
    detail::AppendEscaped(
        bytes, out, [](unsigned char c) { return kPlain[c]; },
        [](std::string_view character, std::string& text) { AppendSpecial(character, text); });
}

}  // namespace escaping
