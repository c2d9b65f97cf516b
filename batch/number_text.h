#pragma once

#include <optional>
#include <string>
#include <string_view>

// An input field of --numeric read as a number: a sign, digits with at most
// one decimal point, an exponent, blanks around them. Its number is written
// as the plain decimal text of JSON, every digit as written but leading and
// trailing zeros ("+0051.50" is 51.5, ".5e03" 0.5e3), so that it reads back as
// the double the field's text is.
namespace batch {

// Appends the number of `field` and returns it as a double; appends nothing
// and returns none when the field is not a number or one beyond a double's
// range.
std::optional<double> AppendNumberText(std::string_view field, std::string& out);

}  // namespace batch
