/*
 * Builds the completion scripts of a command-line program for bash, zsh and fish as strings, from
 * its table of options. Each writer walks the table through ForEachOption and gives an option that
 * takes a value its fixed choices first, else file names, else no proposals. The quoting helpers
 * keep words and summaries from being read as shell syntax, each by the rules of its shell.
 */
#include "cli/completions.h"

#include "cli/option_text.h"

namespace cli {
namespace {

// The options that the completions offer: every entry but the further ones.
template <typename Each>
void ForEachOption(const Program& program, Each each) {
    for (const Option& option : program.options) {
        if (!option.again) {
            each(option);
        }
    }
}

// Callers test short_name against 0 first, since a zero would put a NUL character into the script.
std::string ShortName(const Option& option) {
    return std::string("-") + option.short_name;
}

// The shells split this list at blanks, so a choice's name must be a single word.
std::string ChoiceWords(const Option& option) {
    std::string words;
    for (const Choice& choice : option.choices) {
        words += (words.empty() ? "" : " ") + std::string(choice.name);
    }
    return words;
}

// Text in single quotes for a POSIX shell.
std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        // Nothing can be escaped inside POSIX single quotes, so a quote closes the string, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// A description between zsh's brackets: no bracket, colon or backslash
// left to read as syntax.
std::string ZshDescription(std::string_view text) {
    // The result still goes through Quoted with the rest of its argument, so that these
    // backslashes get past the shell and reach _arguments.
    std::string out;
    for (const char c : text) {
        if (c == '[' || c == ']' || c == ':' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Text in fish's single quotes, where a backslash and a quote are escaped.
std::string FishQuoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\\' || c == '\'') {
            out += '\\';
        }
        out += c;
    }
    return out + "'";
}

std::string Made(std::string_view shell, const Program& program) {
    return "# " + std::string(shell) + " completion of " + std::string(program.name) +
           ", made from its table of options when it is built.\n";
}

}  // namespace

std::string BashCompletion(const Program& program) {
    std::string function = "_" + std::string(program.name);
    // The function is named after the program with dashes turned to underscores: my-tool gives
    // _my_tool.
    for (char& c : function) {
        c = c == '-' ? '_' : c;
    }
    std::string names;
    std::string cases;
    std::string valued;
    ForEachOption(program, [&](const Option& option) {
        // Both forms joined by a bar make one case pattern, such as -o | --output, so the value is
        // completed alike after either.
        std::string spelled = std::string(option.name);
        if (option.short_name != 0) {
            spelled = ShortName(option) + " | " + spelled;
        }
        names += (names.empty() ? "" : " ") + std::string(option.name);
        if (option.short_name != 0) {
            names += " " + ShortName(option);
        }
        // An option without a value gets no case arm; the word after it is completed as an
        // ordinary one.
        if (option.placeholder.empty()) {
            return;
        }
        if (!option.choices.empty()) {
            cases += "        " + spelled + ")\n            COMPREPLY=($(compgen -W " +
                     Quoted(ChoiceWords(option)) + " -- \"$cur\"))\n            return\n" +
                     "            ;;\n";
        } else if (option.file_value) {
            cases += "        " + spelled + ")\n            _filedir\n            return\n" +
                     "            ;;\n";
        } else {
            // Options of free text share one arm that only returns, which keeps option and file
            // names from being offered as their value.
            valued += (valued.empty() ? "" : " | ") + spelled;
        }
    });
    // Without such options the arm is left out, as a case arm with an empty pattern is a syntax
    // error in bash.
    if (!valued.empty()) {
        cases += "        " + valued + ")\n            return\n            ;;\n";
    }
    // _init_completion -s splits --name=value, leaving the name in prev and the value in cur, so
    // the case arms serve both spellings. The test of split comes after them: a value that no arm
    // took gets no proposals, rather than option or file names.
    return Made("bash", program) + function +
           "()\n"
           "{\n"
           "    local cur prev words cword split\n"
           "    _init_completion -s || return\n"
           "    case $prev in\n" +
           cases +
           "    esac\n"
           "    $split && return\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W " +
           Quoted(names) +
           " -- \"$cur\"))\n"
           "        return\n"
           "    fi\n" +
           (program.file_operands ? "    _filedir\n" : "") + "} &&\n    complete -F " + function +
           " " + std::string(program.name) + "\n";
}

std::string ZshCompletion(const Program& program) {
    std::string arguments;
    ForEachOption(program, [&](const Option& option) {
        std::string action;
        if (!option.placeholder.empty()) {
            action = ":" + std::string(option.placeholder) + ":";
            if (!option.choices.empty()) {
                action += "(" + ChoiceWords(option) + ")";
            } else if (option.file_value) {
                action += "_files";
            } else {
                // A single space as the action makes zsh show the placeholder as a hint without
                // generating matches.
                action += " ";
            }
        }
        const std::string description = "[" + ZshDescription(Summary(option, program.fills)) + "]";
        // A long option's value after "=" or as the next word, a short one's
        // attached or as the next word.
        const std::string long_form =
            option.placeholder.empty() || option.style == Style::Qt ? "" : "=";
        // One line of _arguments' words a form of the option.
        const auto add = [&](const std::string& form) {
            arguments += "  " + Quoted(form + description + action) + " \\\n";
        };
        if (option.short_name != 0) {
            // The list in parentheses excludes both forms once either is typed. An option -o,
            // --output with a file value FILE gives (-o --output)-o+[...]:FILE:_files and (-o
            // --output)--output=[...]:FILE:_files.
            const std::string both = "(" + ShortName(option) + " " + std::string(option.name) + ")";
            add(both + ShortName(option) + (option.placeholder.empty() ? "" : "+"));
            add(both + std::string(option.name) + long_form);
        } else {
            add(std::string(option.name) + long_form);
        }
    });
    if (program.file_operands) {
        arguments += "  '*:file:_files' \\\n";
    }
    // Each line ends in a blank, a backslash and a newline, the three characters taken off here.
    // At least one line must have been added before, by an option or by the file operands.
    arguments.resize(arguments.size() - 3);  // the last line's continuation
    // The #compdef tag has to be the first line for zsh's completion system to register the
    // script, so the line from Made follows it. With -S, no options are offered after a bare --.
    return "#compdef " + std::string(program.name) + "\n" + Made("zsh", program) +
           "_arguments -S \\\n" + arguments + "\n";
}

std::string FishCompletion(const Program& program) {
    const std::string command = "complete -c " + std::string(program.name);
    std::string lines = Made("fish", program);
    // fish offers files for a command's operands by default; -f turns that off for a program that
    // takes none.
    if (!program.file_operands) {
        lines += command + " -f\n";
    }
    ForEachOption(program, [&](const Option& option) {
        std::string line = command;
        if (option.short_name != 0) {
            line += " -s " + std::string(1, option.short_name);
        }
        // fish's -o is an option of one dash and a long name, -l of two.
        line += option.style == Style::Qt ? " -o " : " -l ";
        // fish wants the name without its dashes: two come off --output, one off a Qt style
        // -platform.
        line += std::string(option.name.substr(option.style == Style::Qt ? 1 : 2));
        // -x both requires a value and suppresses files, so only the choices are proposed.
        if (!option.choices.empty()) {
            line += " -x -a " + FishQuoted(ChoiceWords(option));
        } else if (option.file_value) {
            // -F brings files back for this option's value even where the command's own -f line
            // has turned them off.
            line += " -r -F";
        } else if (!option.placeholder.empty()) {
            line += " -x";
        }
        const std::string summary = Summary(option, program.fills);
        if (!summary.empty()) {
            line += " -d " + FishQuoted(summary);
        }
        lines += line + "\n";
    });
    return lines;
}

}  // namespace cli
