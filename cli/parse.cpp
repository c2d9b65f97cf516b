/*
 * Reads the arguments once from left to right: each is an operand or is split into a name and
 * perhaps a value, looked up in the table and checked against it. The first failure ends the
 * reading. The result points into the table and the arguments' characters, so both must outlive
 * it.
 */
#include "cli/parse.h"

#include <optional>

#include "cli/option_text.h"

namespace cli {

Parsed ParseGnu(std::span<const Option> options, const std::vector<std::string_view>& args) {
    Parsed parsed;
    // Returns a copy of `parsed`, so what was read before the failure goes out with the error.
    const auto fail = [&parsed](std::string error) {
        parsed.error = std::move(error);
        return parsed;
    };
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An empty argument is an operand too, and so is a second "--".
        if (options_ended || arg == "-" || !arg.starts_with("-")) {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        // The option's name and, when it takes one, its value: after "=" of
        // a long option, attached to a short one, or the next argument.
        std::string_view name = arg;
        // Tells "--name=", an empty value, from "--name", no value at all; a flag refuses the
        // first.
        std::optional<std::string_view> value;
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != arg.npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        } else if (!arg.starts_with("--") && arg.size() > 2) {
            // "-j4" splits into "-j" and "4". Short flags don't combine: "-ab" is "-a" with the
            // value "b", which is unrecognized when "-a" is a flag.
            name = arg.substr(0, 2);
            value = arg.substr(2);
        }
        const Option* option = Find(options, name);
        if (option == nullptr || option->style != Style::Gnu ||
            (value && !arg.starts_with("--") && option->placeholder.empty())) {
            return fail("unrecognized option '" + std::string(arg) + "'");
        }
        const bool takes_value = !option->placeholder.empty();
        if (takes_value && !value) {
            if (i + 1 == args.size()) {
                return fail("option '" + std::string(name) + "' requires an argument");
            }
            // Taken whatever it looks like, even "--" or another option's name.
            value = args[++i];
        } else if (!takes_value && value) {
            return fail("option '" + std::string(name) + "' doesn't allow an argument");
        }
        Given given{option, value.value_or(""), 0};
        if (!option->choices.empty()) {
            // Names must match exactly. Among csv, tsv and gpx, "gpx" stops at 2, while "xml" runs
            // to 3, the size, and fails.
            while (given.choice < option->choices.size() &&
                   option->choices[given.choice].name != given.value) {
                ++given.choice;
            }
            if (given.choice == option->choices.size()) {
                return fail("invalid " + std::string(option->name) + " '" +
                            std::string(given.value) + "': expected " + ChoiceNames(*option));
            }
        }
        parsed.given.push_back(given);
    }
    return parsed;
}

}  // namespace cli
