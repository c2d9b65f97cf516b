#pragma once

#include <string>
#include <string_view>

namespace escaping {

// Appends any bytes to `out` as the inside of a JSON string (RFC 8259), without
// the quotes around it, that reads back as the text: " and \ escaped with a
// backslash; tab, line feed, carriage return, backspace and form feed as \t
// \n \r \b \f; the other control characters U+0000 to U+001F and DEL as
// \u00XX; each byte that is not part of a well-formed UTF-8 sequence as
// U+FFFD. Everything else is copied as it is.
void AppendJsonText(std::string_view bytes, std::string& out);

}  // namespace escaping
