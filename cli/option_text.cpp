/*
 * Turns an option's table entry into the texts shown to users. Meaning and Details both go through
 * FillIn, which copies the words, replaces each mark in braces and passes every piece through the
 * caller's TextStyle, so one table text serves plain and troff output. Summary shortens the filled
 * text for menus, while Heading and ChoiceNames need no style.
 */
#include "cli/option_text.h"

#include <algorithm>
#include <stdexcept>

namespace cli {
namespace {

std::string Same(std::string_view text) {
    return std::string(text);
}

// Separators and notes go through `plain` and only the names through `name`, so a style can set
// the names apart. The last separator is " or ", which leaves two choices without a comma: "a or
// b".
std::string Choices(const Option& option, const TextStyle& style) {
    std::string list;
    for (std::size_t i = 0; i < option.choices.size(); ++i) {
        const Choice& choice = option.choices[i];
        if (i > 0) {
            list += style.plain(i + 1 == option.choices.size() ? " or " : ", ");
        }
        list += style.name(choice.name);
        std::string note;
        if (choice.name == option.default_value) {
            note = choice.meaning.empty() ? "default" : "the default, ";
        }
        // A default with a meaning reads "the default, ..." and one without just "default"; a
        // choice with neither gets no parentheses.
        note += choice.meaning;
        if (!note.empty()) {
            list += style.plain(" (" + note + ")");
        }
    }
    return list;
}

}  // namespace

TextStyle AsIs() {
    return {Same, Same};
}

std::string ChoiceNames(const Option& option) {
    std::string list;
    for (std::size_t i = 0; i < option.choices.size(); ++i) {
        if (i > 0) {
            list += i + 1 == option.choices.size() ? " or " : ", ";
        }
        list += option.choices[i].name;
    }
    return list;
}

std::string Meaning(const Option& option, std::span<const Fill> fills, const TextStyle& style) {
    return FillIn(option.meaning, option, fills, style);
}

std::string Details(const Option& option, std::span<const Fill> fills, const TextStyle& style) {
    return FillIn(option.details, option, fills, style);
}

// `rest` is eaten from the front, one stretch of words and one mark a round, until no "{" is left.
// What is put in is never scanned again, so braces inside a fill come out as they are. A "}"
// without a "{" before it is ordinary text.
std::string FillIn(std::string_view rest, const Option& option, std::span<const Fill> fills,
                   const TextStyle& style) {
    std::string text;
    for (;;) {
        const std::size_t open = rest.find('{');
        text += style.plain(rest.substr(0, open));
        if (open == std::string_view::npos) {
            return text;
        }
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) {
            throw std::logic_error(std::string(option.name) + ": an unclosed '{' in its text");
        }
        const std::string_view token = rest.substr(open + 1, close - open - 1);
        // These two names are tested before the fills, so a fill named "choices" or "default" is
        // never used.
        if (token == "choices") {
            text += Choices(option, style);
        } else if (token == "default") {
            text += style.plain(option.default_value);
        } else {
            // The search runs on after a match, so fill names must be unique: two of one name
            // would both be written.
            bool found = false;
            for (const Fill& fill : fills) {
                if (fill.name == token) {
                    text += style.plain(fill.text);
                    found = true;
                }
            }
            if (!found) {
                throw std::logic_error(std::string(option.name) + ": no fill {" +
                                       std::string(token) + "}");
            }
        }
        rest.remove_prefix(close + 1);
    }
}

std::string Summary(const Option& option, std::span<const Fill> fills) {
    // The choices by name alone, their meanings left to the manual.
    std::string meaning(option.meaning);
    // Must come before FillIn, which would add notes in parentheses, and the cut below would then
    // end the summary at the first of them. The 9 is the length of "{choices}"; only its first
    // occurrence is replaced.
    if (const std::size_t at = meaning.find("{choices}"); at != std::string::npos) {
        meaning.replace(at, 9, ChoiceNames(option));
    }
    std::string text = FillIn(meaning, option, fills, AsIs());
    std::replace(text.begin(), text.end(), '~', ' ');
    // "csv or tsv output (see below)" is cut before the "(" and then loses its trailing blank.
    // Without any of these characters the whole text stays.
    const std::size_t end = text.find_first_of(":;(");
    text = text.substr(0, end);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

std::string Heading(const Option& option) {
    std::string heading;
    if (option.short_name != 0) {
        heading = std::string("-") + option.short_name + ", ";
    }
    heading += option.name;
    if (!option.placeholder.empty()) {
        heading += (option.style == Style::Qt ? " " : "=") + std::string(option.placeholder);
    }
    return heading;
}

}  // namespace cli
