/*
 * Supplies AppendEscaped with the two rules of this escaping: which bytes are copied in runs, and
 * what becomes of the other characters.
 */
#include "escaping/utf8_text.h"

#include "escaping/control_picture.h"
#include "escaping/utf8_walk.h"

namespace escaping {

void AppendUtf8Text(std::string_view bytes, std::string& out) {
    static constexpr detail::ByteTable kPlain =
        detail::TableOf([](unsigned char c) { return c != 0 && c < 0x80; });
    detail::AppendEscaped(
        bytes, out, [](unsigned char c) { return kPlain[c]; },
        [](std::string_view character, std::string& text) {
            // Only NUL gets here as a single byte: other ASCII is plain, and AppendEscaped itself
            // replaces stray bytes.
            if (character.size() == 1) {
                detail::AppendControlPicture(static_cast<unsigned char>(character[0]), text);
            } else {
                text += character;
            }
        });
}

}  // namespace escaping
