#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A program's options, each described once, in a table: the parser reads
// it, and the --help text, the manual page's OPTIONS and the shell
// completions are written from it.
namespace cli {

// One value of a closed set: its name on the command line and, where the
// help says more of it, what it means.
struct Choice {
    std::string_view name{};
    std::string_view meaning{};
};

// How an option is written. Gnu: "--name", "--name=VALUE", "--name VALUE",
// and for a short one "-c", "-cVALUE", "-c VALUE". Qt: an option of Qt's own,
// "-name" or "--name", its value after a blank or "=", left for
// QApplication to take.
enum class Style { Gnu, Qt };

struct Option {
    std::string_view name{};            // "--format", or Qt's "-platform"
    char short_name = 0;                // 'j' of "-j"; 0 for none
    std::string_view placeholder{};     // its value as the help names it, "N"; empty: a flag
    std::span<const Choice> choices{};  // the values it takes, when they are a closed set
    std::string_view default_value{};   // a choice's name, or what holds without it
    std::string_view group{};           // its heading in --help
    // What it does, in --help and the manual page. "{choices}" stands for
    // the list of its choices, "{default}" for its default and "{NAME}" for
    // the program's fill of that name; "~" is a blank that never breaks a
    // line. Empty: taken, not documented.
    std::string_view meaning{};
    std::string_view details{};  // the manual page's further sentences; `x` is set in bold
    std::string_view example{};  // arguments that show it in use
    bool file_value = false;     // its value names a file
    // A further entry of the option above in --help and the manual page,
    // with another form of its value or under another group: not an option
    // of its own.
    bool again = false;
    Style style = Style::Gnu;
};

// A text that the meanings of a program's options take from its code.
struct Fill {
    std::string_view name{};
    std::string text{};
};

struct Program {
    std::string_view name{};
    std::span<const Option> options{};
    std::vector<Fill> fills{};
    bool file_operands = false;   // its arguments that are not options name files
    std::size_t help_column = 0;  // where the meanings start in --help
};

// The index of the option of `options` written `name` ("--jobs", "-j",
// Qt's "-platform"), its first entry; options.size() when there is none.
constexpr std::size_t FindIndex(std::span<const Option> options, std::string_view name) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Option& option = options[i];
        if (option.again) {
            continue;
        }
        if (option.name == name || (option.short_name != 0 && name.size() == 2 && name[0] == '-' &&
                                    name[1] == option.short_name)) {
            return i;
        }
    }
    return options.size();
}

// The option itself; nullptr when there is none.
constexpr const Option* Find(std::span<const Option> options, std::string_view name) {
    const std::size_t i = FindIndex(options, name);
    return i == options.size() ? nullptr : &options[i];
}

// Whether a table can be read and documented: every option is named once
// (long and short), a further entry comes after the option's first, a
// default is among the choices and the meaning shows it, and a documented
// option has an example.
constexpr bool WellFormed(std::span<const Option> options) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Option& option = options[i];
        if (option.name.size() < 2 || option.name[0] != '-') {
            return false;
        }
        if (option.again) {
            if (FindIndex(options, option.name) > i) {
                return false;
            }
            continue;
        }
        if (FindIndex(options, option.name) != i) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (option.short_name != 0 && options[j].short_name == option.short_name) {
                return false;
            }
        }
        if (!option.choices.empty() && option.placeholder.empty()) {
            return false;
        }
        if (!option.default_value.empty()) {
            bool shown = option.meaning.find("{default}") != std::string_view::npos;
            if (!option.choices.empty()) {
                bool among = false;
                for (const Choice& choice : option.choices) {
                    among = among || choice.name == option.default_value;
                }
                shown =
                    among && (shown || option.meaning.find("{choices}") != std::string_view::npos);
            }
            if (!shown) {
                return false;
            }
        }
        if (!option.meaning.empty() && option.example.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace cli
