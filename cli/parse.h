#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option.h"

// GNU-style reading of a command line by a table of options.
namespace cli {

// An option as given: its table entry and its value.
struct Given {
    const Option* option = nullptr;
    std::string_view value;  // empty for a flag
    std::size_t choice = 0;  // the index of the value among the option's choices, when it has them

    bool Is(std::string_view name) const { return option->name == name; }
};

struct Parsed {
    std::vector<Given> given;                // in the order given
    std::vector<std::string_view> operands;  // the other arguments, "-" among them
    // What is wrong with the first argument that cannot be read, empty when
    // none: `given` then holds the options before it, which a program may
    // act on first (--help).
    std::string error;
};

// Long options with "=VALUE" or the value as the next argument, short ones
// with the value attached ("-j4") or as the next argument; "--" ends the
// options and "-" alone is an operand. An option not in the table, a value
// missing or given to a flag, and a value outside a closed set are errors,
// in the words of GNU getopt and of the table's choices.
Parsed ParseGnu(std::span<const Option> options, const std::vector<std::string_view>& args);

}  // namespace cli
