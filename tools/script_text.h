#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace script {

// A TEXT of a script line: double quotes around it, with the escapes \", \\,
// \t and \n. Reads one at the start of `in`; on success sets `rest` to what
// follows the closing quote. On failure returns nothing and says why.
std::optional<std::string> ReadQuoted(std::string_view in, std::string_view& rest,
                                      std::string& why);

// The same notation written back: quotes around, the four escapes inside.
std::string Quote(std::string_view text);

// Leading and trailing blanks and tabs removed.
std::string_view Trim(std::string_view s);

}  // namespace script
