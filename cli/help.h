#pragma once

#include <string>

#include "cli/option.h"

// The options part of a program's --help, made from its table.
namespace cli {

constexpr std::size_t kHelpWidth = 80;

// Each documented option under its group's heading ("Reading:"), groups in
// the order of the table, a blank line between them: the option's heading
// ("  -j, --jobs=N"), then from the program's help column its meaning,
// filled into lines of at most kHelpWidth characters.
std::string HelpOptions(const Program& program);

}  // namespace cli
