#pragma once

#include <string>
#include <string_view>

namespace escaping {

// Appends any bytes to `out` as well-formed UTF-8 text without NUL, as a
// GeoPackage's TEXT values are and as C strings can carry them: NUL as its
// picture U+2400 ("␀"), each byte that is not part of a well-formed UTF-8
// sequence as U+FFFD. Everything else, the other control characters too, is
// copied as it is.
void AppendUtf8Text(std::string_view bytes, std::string& out);

}  // namespace escaping
