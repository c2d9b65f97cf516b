#pragma once

#include <string>
#include <string_view>

namespace escaping {

// Appends any bytes to `out` as XML 1.0 character data that reads back as the
// text: & < > " and ' as entities; tab, line feed and carriage return as
// character references, so that they read back as they were; the other
// control characters U+0000 to U+001F, which XML cannot hold in any form, as
// their pictures U+2400 to U+241F ("␀"), and DEL as U+2421; each byte that
// is not part of a well-formed UTF-8 sequence, and the non-characters U+FFFE
// and U+FFFF, as U+FFFD. Everything else is copied as it is.
void AppendXmlText(std::string_view bytes, std::string& out);

}  // namespace escaping
