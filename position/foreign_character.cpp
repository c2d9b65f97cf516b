/*
 * Says what kind of character stands where the position grammar found none it knows. ForeignAt
 * measures the UTF-8 sequence and decodes exactly those bytes, and KindOf sorts the code point by
 * ranges.
 */
#include "position/foreign_character.h"

#include "numtext/text_ops.h"
#include "position/characters.h"

namespace position::detail {
namespace {

ForeignKind KindOf(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        return ForeignKind::Control;
    }
    // Tested before the unseen ranges, since U+2028 to U+202F there would take both separators.
    if (c == 0x2028 || c == 0x2029) {
        return ForeignKind::LineBreak;
    }
    // Blanks of other widths and format characters: shown between quotes
    // they would look like nothing at all.
    const bool unseen = c == 0xAD || c == 0x34F || c == 0x61C || c == 0x1680 || c == 0x180E ||
                        (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
                        (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
                        (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
                        (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
    return unseen ? ForeignKind::Unseen : ForeignKind::Visible;
}

}  // namespace

ForeignCharacter ForeignAt(std::string_view text, std::size_t i) {
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) {
        // A length of one lets a caller step past the bad byte and try again at the next.
        return {ForeignKind::NotUtf8, 1};
    }
    return {KindOf(static_cast<char32_t>(numtext::CharCode(text.substr(i, length)))), length};
}

}  // namespace position::detail
