#pragma once

#include <optional>
#include <string_view>

// A height in metres read from one text, such as a field of the batch's
// --height: one number as a position text writes its numbers, digits with
// at most one "." and at least one digit, a "+" or "-" (or U+2212) touching
// them, no exponent and no thousands separator, blanks around it allowed.
// The same characters count as blanks and are dropped as in a position
// text (position_text.h).
namespace position {

// The largest height either side of zero: far beyond any height on land or
// in the air, so that a larger one is a mistake in the field (a number from
// another column, an exponent typed as digits), not a height.
inline constexpr double kMaxHeightMetres = 100000;

// The height that `text` holds, at most kMaxHeightMetres either side of
// zero; nothing when the text holds no such number (an empty text, "+-1",
// "1e3", "1,5", "1 000", "inf").
std::optional<double> ReadHeight(std::string_view text);

}  // namespace position
