#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "chains/transformation.h"

// The command line of zoridivod-convert.
namespace batch {

struct Options {
    bool easting_northing = false;  // --en
    bool tsv = false;               // --tsv
    bool all = false;               // --all
    // --columns N or N,M, counted from 1; 0 for none. Table mode when set.
    std::size_t position_column = 0;
    std::size_t second_column = 0;
    // The header row: on by default in line mode, off in table mode.
    bool header = true;
    // --transform: the datum transformation of every row.
    chains::Transformation transform = chains::Transformation::Helmert;
    // --height N, counted from 1; 0 for none: the field of a height in table
    // mode, converted by the OSGM15 geoid (needs --transform ostn15).
    std::size_t height_column = 0;
    unsigned jobs = 0;               // --jobs; 0 for every core
    std::string map_file;            // --map: also an SVG map of the rows; empty for none
    std::vector<std::string> files;  // "-" for standard input; none: standard input

    bool TableMode() const { return position_column != 0; }
    bool Heights() const { return height_column != 0; }
    char Separator() const { return tsv ? '\t' : ','; }
};

enum class Action { Convert, Help, Version, UsageError };

struct CommandLine {
    Action action = Action::Convert;
    Options options;
    std::string error;  // for UsageError: what is wrong
};

// Reads the arguments after the program name. GNU style: long options with
// "=VALUE" or the value as the next argument, "--" ends the options, "-"
// alone is standard input.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

}  // namespace batch
