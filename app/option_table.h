/*
 * Holds the options as constant data, built at compile time, so that nothing has to be set up
 * before they are read. The parser finds an argument's row here and learns from it whether a value
 * follows; the help text is made from the same rows. The grid names serve twice, as the choices
 * shown for --grid and as the list its value is checked against. A new option of the program's own
 * also needs a branch in ParseCommandLine, while a new one of Qt's needs just its row.
 */
#pragma once

#include <array>

#include "cli/option.h"

// The options of zoridivod, one row each: its own, then Qt's, which it lets
// through for QApplication. command_line.cpp reads the arguments by them,
// and --help, the manual page's OPTIONS and the shell completions are made
// from them; Qt's options without a meaning are taken but not documented.
namespace app {

// The grids of --grid: the names of grids::kWindowGrids, as the batch names them.
inline constexpr auto kGridChoices = std::to_array<cli::Choice>({
    {"gb", "the National Grid of Great Britain"},
    {"irish", "the Irish Grid, by the OSi/OSNI polynomial"},
    {"itm", "Irish Transverse Mercator"},
});

// One constant for the four Qt rows that have a meaning, so that their group is spelt the same in
// each.
inline constexpr std::string_view kQtGroup = "Qt's own options are taken as well, among them";

// A placeholder decides how the arguments are read, not just how the help looks: a Qt row with one
// takes a value, a row without one is a flag. Were "-sync" given one, "-sync -title x" would take
// "-title" as its value and then refuse "x" as unexpected. Qt's rows are written with a single
// dash and need the Qt style, or the parser's search for them passes them by. The size is deduced,
// so rows can be added without a count to keep in step.
inline constexpr auto kAppOptions = std::to_array<cli::Option>({
    {.name = "--help",
     .short_name = 'h',
     .meaning = "show this help and exit",
     .details = "It needs no display.",
     .example = "--help"},
    {.name = "--version",
     .short_name = 'v',
     .meaning = "show the version and exit",
     .details = "It needs no display.",
     .example = "--version"},
    {.name = "--ostn15",
     .meaning = "start with the OSTN15 transformation instead of the seven-parameter Helmert "
                "shift (the Transformation menu chooses either); when its grids cannot be used, "
                "says why and starts with the Helmert shift",
     .details = "Its grids are checked at start then: when one is missing, unreadable or not "
                "the file the program was built with, the program says so on standard error, "
                "naming the file, and starts with the OSTN15 entry disabled.",
     .example = "--ostn15"},
    {.name = "--grid",
     .placeholder = "NAME",
     .choices = kGridChoices,
     .default_value = "gb",
     .meaning = "start on the grid NAME, {choices} (the Grid menu chooses any)",
     .details = "Each grid starts with its default transformation; --ostn15 belongs to the "
                "National Grid, and beside another grid is refused.",
     .example = "--grid irish"},
    {.name = "-platform",
     .placeholder = "NAME",
     .group = kQtGroup,
     .meaning = "the windowing platform: xcb, wayland, offscreen",
     .example = "-platform offscreen",
     .style = cli::Style::Qt},
    {.name = "-display",
     .placeholder = "NAME",
     .group = kQtGroup,
     .meaning = "the X display to open, as DISPLAY gives it",
     .example = "-display :1",
     .style = cli::Style::Qt},
    {.name = "-style",
     .placeholder = "NAME",
     .group = kQtGroup,
     .meaning = "the widget style, for example Fusion",
     .example = "-style Fusion",
     .style = cli::Style::Qt},
    {.name = "-reverse",
     .group = kQtGroup,
     .meaning = "lay the window out from right to left",
     .example = "-reverse",
     .style = cli::Style::Qt},
    {.name = "-platformpluginpath", .placeholder = "PATH", .style = cli::Style::Qt},
    {.name = "-platformtheme", .placeholder = "NAME", .style = cli::Style::Qt},
    {.name = "-plugin", .placeholder = "NAME", .style = cli::Style::Qt},
    {.name = "-qwindowgeometry", .placeholder = "G", .style = cli::Style::Qt},
    {.name = "-qwindowicon", .placeholder = "FILE", .file_value = true, .style = cli::Style::Qt},
    {.name = "-qwindowtitle", .placeholder = "T", .style = cli::Style::Qt},
    {.name = "-session", .placeholder = "ID", .style = cli::Style::Qt},
    {.name = "-geometry", .placeholder = "G", .style = cli::Style::Qt},
    {.name = "-stylesheet", .placeholder = "FILE", .file_value = true, .style = cli::Style::Qt},
    {.name = "-title", .placeholder = "T", .style = cli::Style::Qt},
    {.name = "-name", .placeholder = "NAME", .style = cli::Style::Qt},
    {.name = "-visual", .placeholder = "V", .style = cli::Style::Qt},
    {.name = "-ncols", .placeholder = "N", .style = cli::Style::Qt},
    {.name = "-cmap", .placeholder = "MAP", .style = cli::Style::Qt},
    {.name = "-qmljsdebugger", .placeholder = "PORT", .style = cli::Style::Qt},
    {.name = "-dialogs", .placeholder = "KIND", .style = cli::Style::Qt},
    {.name = "-widgetcount", .style = cli::Style::Qt},
    {.name = "-nograb", .style = cli::Style::Qt},
    {.name = "-dograb", .style = cli::Style::Qt},
    {.name = "-sync", .style = cli::Style::Qt},
    {.name = "-testability", .style = cli::Style::Qt},
});
// Checked wherever this header is included, so a malformed row stops the build instead of showing
// up when the arguments are read.
static_assert(cli::WellFormed(kAppOptions));

// The program as its help, manual page and completions describe it.
cli::Program AppProgram();

}  // namespace app
