#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace script {

// A TEXT of a script line: double quotes around it, with the escapes \", \\,
// \t, \n and \uXXXX (one character by four hexadecimal digits). Reads one at the start of `in`; on
// success sets `rest` to what follows the closing quote. On failure returns nothing and says why.
std::optional<std::string> ReadQuoted(std::string_view in, std::string_view& rest,
                                      std::string& why);

// The same notation written back: quotes around, the escapes inside, and
// \uXXXX for every character that shows nothing or looks like a plain blank
// (controls, the no-break and thin spaces, the invisible format characters,
// the byte-order mark), so that a dump tells them apart.
std::string Quote(std::string_view text);

// Leading and trailing blanks and tabs removed.
std::string_view Trim(std::string_view s);

}  // namespace script
