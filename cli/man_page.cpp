#include "cli/man_page.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "cli/option_text.h"

namespace cli {
namespace {

bool StartsOption(std::string_view text, std::size_t at) {
    std::size_t letter = at + 1;
    if (letter < text.size() && text[letter] == '-') {
        ++letter;
    }
    const bool word_start =
        at == 0 || text[at - 1] == ' ' || text[at - 1] == '(' || text[at - 1] == '\'';
    return word_start && text[at] == '-' && letter < text.size() && text[letter] >= 'a' &&
           text[letter] <= 'z';
}

// A character of running text in troff: the backslash as \e, not an
// escape; "~", the blank that joins two words, as troff's own.
std::string Char(char c) {
    if (c == '\\') {
        return "\\e";
    }
    if (c == '~') {
        return "\\~";
    }
    return std::string(1, c);
}

// Running text in troff: option names ("--en", "--transform=ostn15", "-j")
// in bold with their dashes as \-, `x` in bold.
std::string Troff(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '`') {
            const std::size_t close = text.find('`', i + 1);
            out += "\\fB";
            for (std::size_t j = i + 1; j < close && j < text.size(); ++j) {
                out += text[j] == '-' ? "\\-" : Char(text[j]);
            }
            out += "\\fR";
            i = close == std::string_view::npos ? text.size() : close;
        } else if (StartsOption(text, i)) {
            std::size_t end = text.find_first_of(" ,;:)'", i);
            end = std::min(end, text.size());
            // A sentence's full stop is not part of the name.
            if (end > i && text[end - 1] == '.') {
                --end;
            }
            out += "\\fB";
            for (std::size_t j = i; j < end; ++j) {
                out += text[j] == '-' ? "\\-" : Char(text[j]);
            }
            out += "\\fR";
            i = end - 1;
        } else {
            out += Char(text[i]);
        }
    }
    return out;
}

// Text as typed: dashes as \-, quotes as \(aq, as a command line shows them.
std::string Literal(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c == '-' ? "\\-" : c == '\'' ? "\\(aq" : Char(c);
    }
    return out;
}

std::string Bold(std::string_view text) {
    return "\\fB" + Literal(text) + "\\fR";
}

// "\fB\-j\fR, \fB\-\-jobs\fR=\fIN\fR", Qt's "\fB\-platform\fR \fINAME\fR".
std::string TroffHeading(const Option& option) {
    std::string heading;
    if (option.short_name != 0) {
        heading = "\\fB\\-" + std::string(1, option.short_name) + "\\fR, ";
    }
    heading += "\\fB" + Literal(option.name) + "\\fR";
    if (!option.placeholder.empty()) {
        heading += (option.style == Style::Qt ? " " : "=") + std::string("\\fI") +
                   std::string(option.placeholder) + "\\fR";
    }
    return heading;
}

// Text as troff lines: a sentence a line, as troff wants them to tell the
// end of a sentence, and "\&" before a line that it could read as a request.
std::string Lines(std::string_view text) {
    std::string lines;
    bool line_start = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (line_start && (text[i] == '.' || text[i] == '\'')) {
            lines += "\\&";
        }
        line_start = text[i] == '\n';
        if (text[i] == ' ' && i > 0 && text[i - 1] == '.' && i + 1 < text.size() &&
            text[i + 1] >= 'A' && text[i + 1] <= 'Z') {
            lines += '\n';
            line_start = true;
        } else {
            lines += text[i];
        }
    }
    return lines + "\n";
}

}  // namespace

std::string ManOptions(const Program& program) {
    std::vector<std::string_view> groups;
    for (const Option& option : program.options) {
        if (!option.meaning.empty() &&
            std::find(groups.begin(), groups.end(), option.group) == groups.end()) {
            groups.push_back(option.group);
        }
    }
    const TextStyle style = {Troff, Bold};
    std::string page;
    for (const std::string_view group : groups) {
        if (group.find(' ') != std::string_view::npos) {
            page += ".PP\n" + Lines(Troff(group) + ":");
        } else if (!group.empty()) {
            page += ".SS " + std::string(group) + "\n";
        }
        for (const Option& option : program.options) {
            if (option.group != group || option.meaning.empty()) {
                continue;
            }
            page += ".TP\n" + TroffHeading(option) + "\n";
            page += Lines(Meaning(option, program.fills, style) + ".");
            if (!option.details.empty()) {
                page += Lines(Details(option, program.fills, style));
            }
            // An example that is the option alone shows nothing more.
            if (!option.again && option.example != option.name) {
                page += ".IP\nFor example:\n.nf\n\\fB" + Literal(program.name) + " " +
                        Literal(option.example) + "\\fR\n.fi\n";
            }
        }
    }
    return page;
}

std::string WithManOptions(std::string_view page, const Program& program) {
    const std::size_t at = page.find(std::string(kManOptionsMark) + "\n");
    if (at == std::string_view::npos) {
        throw std::logic_error("the page of " + std::string(program.name) + " lacks the line " +
                               std::string(kManOptionsMark));
    }
    return std::string(page.substr(0, at)) + ManOptions(program) +
           std::string(page.substr(at + kManOptionsMark.size() + 1));
}

}  // namespace cli
