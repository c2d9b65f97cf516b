/*
 * Writes the help in two passes over the table: the first gathers the distinct groups by first
 * appearance, the second writes each group's options, so a group's entries may lie apart in the
 * table. Both passes skip an option without a meaning, so no heading stands over an empty group.
 * Entry wraps text in which the marks are already filled in.
 */
#include "cli/help.h"

#include <algorithm>
#include <vector>

#include "cli/option_text.h"

namespace cli {
namespace {

// The heading at the left, then the words of the text from `column`, a
// word never broken ("~" joins two words as a blank); a heading that
// reaches the column has a line of its own.
std::string Entry(std::string_view heading, std::string_view text, std::size_t column) {
    std::string lines;
    std::string line(heading);
    // At least one blank must part heading and text: with column 24, a heading of 23 characters
    // stays on the line, one of 24 does not.
    if (line.size() + 1 > column) {
        lines = line + "\n";
        line.clear();
    }
    line.resize(column, ' ');
    bool words = false;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        // The first word of a line goes in whatever its length, so a word too long for the width
        // overruns it instead of leaving a blank line.
        if (words && line.size() + 1 + word.size() > kHelpWidth) {
            lines += line + "\n";
            line.assign(column, ' ');
            words = false;
        }
        if (words) {
            line += ' ';
        }
        // Done only after the split at blanks, so a "~" can't become a place to break.
        for (const char c : word) {
            line += c == '~' ? ' ' : c;
        }
        words = true;
    }
    return lines + line + "\n";
}

}  // namespace

std::string HelpOptions(const Program& program) {
    std::vector<std::string_view> groups;
    for (const Option& option : program.options) {
        if (!option.meaning.empty() &&
            std::find(groups.begin(), groups.end(), option.group) == groups.end()) {
            groups.push_back(option.group);
        }
    }
    std::string text;
    for (const std::string_view group : groups) {
        if (!text.empty()) {
            text += "\n";
        }
        if (!group.empty()) {
            text += std::string(group) + ":\n";
        }
        for (const Option& option : program.options) {
            if (option.group != group || option.meaning.empty()) {
                continue;
            }
            // Six blanks take the place of "  -j, ", so long names line up whether or not a short
            // one precedes them.
            const bool indented = option.style == Style::Gnu && option.short_name == 0;
            text += Entry((indented ? "      " : "  ") + Heading(option),
                          Meaning(option, program.fills, AsIs()), program.help_column);
        }
    }
    return text;
}

}  // namespace cli
