#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/option.h"

// The texts of an option that --help, the manual page, the completions and
// the parser's messages share.
namespace cli {

// How a text is written out: plain words, and the names of choices (bold in
// a manual page).
struct TextStyle {
    std::string (*plain)(std::string_view text);
    std::string (*name)(std::string_view text);
};

// The text as it is, for --help and messages.
TextStyle AsIs();

// "csv, tsv, geojson, kml or gpx".
std::string ChoiceNames(const Option& option);

// The option's meaning with "{choices}", "{default}" and the program's fills
// written in: "csv (default), tsv or gpx", the default choice marked, and
// each choice's own meaning beside it ("helmert (the default, the window's
// ...) or ostn15 (...)"). Throws std::logic_error for a fill the program
// lacks.
std::string Meaning(const Option& option, std::span<const Fill> fills, const TextStyle& style);
// Its details, filled in likewise.
std::string Details(const Option& option, std::span<const Fill> fills, const TextStyle& style);
// Any text of the option, filled in likewise.
std::string FillIn(std::string_view text, const Option& option, std::span<const Fill> fills,
                   const TextStyle& style);

// The meaning up to its first clause: a few words for a completion menu.
std::string Summary(const Option& option, std::span<const Fill> fills);

// The option as its entry is headed: "-j, --jobs=N", "--en", "-platform NAME".
std::string Heading(const Option& option);

}  // namespace cli
