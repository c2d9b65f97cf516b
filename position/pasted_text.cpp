#include <string>
#include <string_view>

#include "position/characters.h"
#include "position/position_text.h"

namespace position {

using detail::CharClass;

std::string CleanPastedText(std::string_view text) {
    text = detail::Trimmed(text);
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const detail::Char c = detail::ReadChar(text, i);
        if (c.kind == CharClass::Invisible) {
            i += c.length;
        } else if (c.kind == CharClass::Blank) {
            clean += c.length == 1 ? text[i] : ' ';  // a tab stays a tab
            i += c.length;
        } else if (const std::size_t length = detail::Utf8Length(text, i); length > 0) {
            clean.append(text, i, length);
            i += length;
        } else {
            // A byte outside well-formed UTF-8 is shown as the replacement
            // character; kept as it was, it could join the bytes around a
            // dropped character into a character that the paste never held.
            clean += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return clean;
}

bool HoldsSeveralNumbers(std::string_view text) {
    // What follows the last character read, as far as joining digits goes.
    enum class After { Other, Digit, PointAfterDigit, ExponentLetter, ExponentSign };
    After after = After::Other;
    int numbers = 0;
    for (std::size_t i = 0; i < text.size();) {
        const detail::Char c = detail::ReadChar(text, i);
        const char byte = text[i];
        i += c.length;
        switch (c.kind) {
            case CharClass::Invisible:
                break;  // dropped: the digits on both sides join
            case CharClass::Digit:
                if (after == After::Other && ++numbers == 2) {
                    return true;
                }
                after = After::Digit;
                break;
            case CharClass::Point:
                after = after == After::Digit ? After::PointAfterDigit : After::Other;
                break;
            case CharClass::Letter:
                after = after == After::Digit && (byte == 'e' || byte == 'E')
                            ? After::ExponentLetter
                            : After::Other;
                break;
            case CharClass::Plus:
            case CharClass::Minus:
                after = after == After::ExponentLetter ? After::ExponentSign : After::Other;
                break;
            default:
                after = After::Other;
                break;
        }
    }
    return false;
}

}  // namespace position
