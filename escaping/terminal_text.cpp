#include "escaping/terminal_text.h"

#include "escaping/control_picture.h"
#include "escaping/utf8_walk.h"

namespace escaping {
namespace {

constexpr bool IsPlain(unsigned char c) {
    return c >= 0x20 && c < 0x7F;
}

}  // namespace

void AppendTerminalText(std::string_view bytes, std::string& out) {
    // Lambdas, so that the test of each byte is inlined: a look-up.
    static constexpr detail::ByteTable kPlain = detail::TableOf(IsPlain);
    detail::AppendEscaped(
        bytes, out, [](unsigned char c) { return kPlain[c]; },
        [](std::string_view character, std::string& text) {
            if (character.size() > 1) {
                text += character;
            } else {
                detail::AppendControlPicture(static_cast<unsigned char>(character[0]), text);
            }
        });
}

}  // namespace escaping
