#pragma once

#include <string>

namespace escaping::detail {

// Appends the picture of the control character c: U+2400 + c for U+0000 to
// U+001F ("␀" to "␟"), U+2421 ("␡") for DEL. Shown where the character
// itself cannot stand, it names the character without acting as one.
inline void AppendControlPicture(unsigned char c, std::string& out) {
    const unsigned code = c == 0x7F ? 0x21 : c;
    out += '\xE2';
    out += static_cast<char>(0x90 + (code >> 6));
    out += static_cast<char>(0x80 + (code & 0x3F));
}

}  // namespace escaping::detail
