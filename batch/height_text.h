#pragma once

#include <optional>
#include <string_view>

namespace batch {

// A height field of --height: a decimal number of metres, blanks around it
// allowed; none when it holds no such number.
std::optional<double> ReadHeight(std::string_view text);

}  // namespace batch
