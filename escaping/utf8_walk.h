#pragma once

#include <array>
#include <string>
#include <string_view>

#include "numtext/text_ops.h"

namespace escaping::detail {

inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// A test of a byte as a table of its 256 answers.
using ByteTable = std::array<bool, 256>;
template <typename Test>
constexpr ByteTable TableOf(Test test) {
    ByteTable table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c] = test(static_cast<unsigned char>(c));
    }
    return table;
}

// Appends any bytes to `out`: runs of bytes that `is_plain` takes, nearly all
// of a batch's text, go in whole; each other well-formed UTF-8 character is
// handed to `special` (its bytes, and `out`), and each byte that is not part
// of a well-formed sequence is written as U+FFFD.
template <typename IsPlain, typename Special>
void AppendEscaped(std::string_view bytes, std::string& out, IsPlain is_plain, Special special) {
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t plain = i;
        while (plain < bytes.size() && is_plain(static_cast<unsigned char>(bytes[plain]))) {
            ++plain;
        }
        out.append(bytes.substr(i, plain - i));
        i = plain;
        if (i == bytes.size()) {
            break;
        }
        const std::size_t length = numtext::CharBytes(bytes, i);
        const std::string_view character = bytes.substr(i, length);
        i += length;
        if (length == 1 && static_cast<unsigned char>(character[0]) >= 0x80) {
            out += kReplacement;
        } else {
            special(character, out);
        }
    }
}

}  // namespace escaping::detail
