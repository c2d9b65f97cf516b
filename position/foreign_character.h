#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What a character outside the grammar of positions is, to say why a text
// holding it is no position.
namespace position::detail {

enum class ForeignKind : std::uint8_t {
    Visible,    // a character a person sees: it can be named
    Control,    // a C0 or C1 control, or DEL
    LineBreak,  // U+2028 or U+2029
    Unseen,     // a blank or format character the grammar does not name
    NotUtf8,    // a byte that starts no well-formed UTF-8 sequence
};

struct ForeignCharacter {
    ForeignKind kind;
    std::size_t length;  // bytes: 1 for NotUtf8
};

// The character that starts at byte i (i < text.size()).
ForeignCharacter ForeignAt(std::string_view text, std::size_t i);

}  // namespace position::detail
