#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chains/row_columns.h"
#include "grids/grid_table.h"
#include "grids/transformation.h"

// The command line of zoridivod-convert.
namespace batch {

// How the rows are written.
enum class Format { Csv, Tsv, GeoJson, Kml, Gpx, GeoPackage };

// A field of a table record named on the command line: by number, counted
// from 1, or by the name its header gives it.
struct FieldChoice {
    std::size_t number = 0;  // 0: by name
    std::string name;
};

struct Options {
    bool easting_northing = false;  // --en
    bool all = false;               // --all
    bool centre = false;            // --centre: a reference is the centre of its square
    // --columns: the position's field, or its two fields. Table mode when set.
    std::vector<FieldChoice> columns;
    FieldChoice name_field;  // --name: the field that names a KML placemark or GPX waypoint
    // Line mode: whether a header row is written. Table mode: whether the
    // first record of each input is its header (and the header row written).
    bool header = true;
    char delimiter = ',';  // --delimiter: the separator of a table's fields
    Format format = Format::Csv;
    // --grid: the grid of every row, or with `grid_auto` each row's own
    // (the National Grid or the Irish Grid).
    const grids::Grid* grid = &grids::kNationalGrid;
    bool grid_auto = false;
    // --transform: the datum transformation of the rows of the grids that
    // offer it; none given, each grid's default (TransformationOf).
    std::optional<grids::Transformation> transform;
    // --vertical: the height datum of rows on the Irish grids.
    grids::HeightDatum vertical = grids::HeightDatum::Malin;
    // The separator of the rows written as a table: the format's, or with
    // --delimiter and no --format, the input's.
    char output_separator = ',';
    std::size_t crs = 0;               // --crs: the geometry's, an index of kCrsRows
    std::vector<FieldChoice> numeric;  // --numeric: input fields written as numbers
    std::string output_file;           // --output: the rows to this file; empty for standard output
    bool overwrite = false;            // --overwrite: an --output that exists is replaced
    std::string layer;                 // --layer: the GeoPackage's; empty for the input's name
    // --height: the field of a height in table mode, converted by the OSGM15
    // geoid (needs --transform ostn15).
    FieldChoice height_field;
    int figures = 10;                 // --figures: of grid_ref
    bool figures_given = false;       // a typed reference's grid_ref is then of its point too
    std::vector<std::size_t> fields;  // the result columns written, indices of chains::kRowColumns
    unsigned jobs = 0;                // --jobs; 0 for every core
    std::string map_file;             // --map: also an SVG map of the rows; empty for none
    std::vector<std::string> files;   // "-" for standard input; none: standard input

    bool TableMode() const { return !columns.empty(); }
    // The grids of the run, for its columns.
    std::span<const grids::Grid* const> Grids() const;
    // The transformation of the rows of a grid of the run: --transform's
    // where the grid offers it, else the grid's own default.
    grids::Transformation TransformationOf(const grids::Grid& grid) const;
    bool Heights() const { return height_field.number != 0 || !height_field.name.empty(); }
    // The separator of the rows written as a table.
    char OutputSeparator() const { return output_separator; }
};

enum class Action { Convert, Help, Version, UsageError };

struct CommandLine {
    Action action = Action::Convert;
    Options options;
    std::string error;  // for UsageError: what is wrong
};

// Reads the arguments after the program name by the table of options
// (option_table.h), GNU style (cli::ParseGnu): long options with "=VALUE" or
// the value as the next argument, short ones with the value attached ("-j4")
// or as the next argument, "--" ends the options, "-" alone is standard
// input.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// The grids of a run and their heights, as the chains take them.
chains::RunGrids RunGridsOf(const Options& options);

}  // namespace batch
