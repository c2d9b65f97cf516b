#pragma once

#include <string>
#include <string_view>

#include "cli/option.h"

// The OPTIONS section of a program's manual page, in troff, made from its
// table.
namespace cli {

// Each documented option under its group (".SS Reading"; a group written as
// a sentence is a paragraph of its own): its heading, its meaning and the
// manual page's further sentences, and its example. Option names in the
// text are set in bold.
std::string ManOptions(const Program& program);

// The manual page: `page` with its line MARK replaced by ManOptions. Throws
// std::logic_error when the page lacks that line.
std::string WithManOptions(std::string_view page, const Program& program);

// The line of a page template that its OPTIONS replace.
inline constexpr std::string_view kManOptionsMark =
    ".\\\" OPTIONS: made from the table of options when the page is built";

}  // namespace cli
