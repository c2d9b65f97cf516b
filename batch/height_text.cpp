/*
 * Trims blanks and tabs, drops one leading plus sign, and takes the rest only when it is one
 * finite number to its last character.
 */
#include "batch/height_text.h"

#include <charconv>
#include <cmath>

namespace batch {

std::optional<double> ReadHeight(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12m" stops early; "inf" parses whole, so isfinite must turn it away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace batch
