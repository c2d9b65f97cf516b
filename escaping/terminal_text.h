#pragma once

#include <string>
#include <string_view>

namespace escaping {

// Appends any bytes to `out` as text that a terminal shows without acting on
// it, for the record texts and file names that a message on standard error
// repeats: each control character U+0000 to U+001F (tab and line feed
// included) and DEL as its picture U+2400 to U+241F or U+2421, so that an
// escape sequence in a hostile file can neither retitle nor clear the
// terminal nor break the message's line; each byte that is not part of a
// well-formed UTF-8 sequence as U+FFFD. Everything else is copied as it is.
void AppendTerminalText(std::string_view bytes, std::string& out);

}  // namespace escaping
