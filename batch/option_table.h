/*
 * Holds the command line's options and their choices as compile-time tables. A row points to its
 * choices by array, and a choice is handed to the parser's caller by its position, so the order of
 * an array can matter as much as its names: ParseCommandLine casts the position in kFormatChoices
 * to Format and uses that in kCrsChoices as an index into kCrsRows. Names in braces in the texts
 * are filled from ConvertProgram, except {choices} and {default}, which have no fill there; the
 * rows that use them set the field of that name.
 */
#pragma once

#include <array>

#include "batch/crs_table.h"
#include "cli/option.h"

// The options of zoridivod-convert, one row each: options.cpp reads the
// command line by them, and --help, the manual page's OPTIONS and the shell
// completions are made from them.
namespace batch {

// The most threads that --jobs takes.
inline constexpr unsigned kMostJobs = 1024;

// In the order of enum Format.
inline constexpr auto kFormatChoices = std::to_array<cli::Choice>({
    {"csv", ""},
    {"tsv", ""},
    {"geojson", ""},
    {"kml", ""},
    {"gpx", ""},
    {"gpkg", ""},
});

// The names of grids::Transformation on the command line.
inline constexpr auto kTransformChoices = std::to_array<cli::Choice>({
    {"helmert", "the grid's seven-parameter Helmert shift (the National Grid's default)"},
    {"ostn15", "Ordnance Survey's OSTN15 grid, National Grid only, WGS84 taken as ETRS89"},
    {"polynomial", "the OSi/OSNI polynomial, Irish Grid only (its default)"},
});

// The grids of --grid: the batch names of grids::kGrids, then auto.
inline constexpr auto kGridChoices = std::to_array<cli::Choice>({
    {"gb", "the National Grid of Great Britain"},
    {"irish", "the Irish Grid"},
    {"itm", "Irish Transverse Mercator"},
    {"jersey", "Jersey Transverse Mercator"},
    {"guernsey", "the Guernsey Grid"},
    {"auto", "each row its own: the Irish Grid in Ireland, else the National Grid"},
});

// The Irish height datums of --vertical.
inline constexpr auto kVerticalChoices = std::to_array<cli::Choice>({
    {"malin", "Malin Head, the Republic's"},
    {"belfast", "Belfast, Northern Ireland's"},
});

// ParseCommandLine turns the chosen name itself into the number of figures, through
// PositiveNumber(value).value(), so each name here must be plain digits above zero; a name that is
// not would throw when chosen. The counts are even because a reference's figures are split equally
// between easting and northing: 6 figures are three digits each, 10 are five.
inline constexpr auto kFiguresChoices = std::to_array<cli::Choice>({
    {"2", ""},
    {"4", ""},
    {"6", ""},
    {"8", ""},
    {"10", ""},
});

// To add an option, add its row here and a branch for its name in ParseCommandLine, which throws
// std::logic_error for a row it does not handle. An option described in two places has a second
// row of the same name marked .again, as --columns has for its A and A,B forms and --no-header for
// table and line mode; one branch serves both rows. The separator and format used when none is
// given are worked out in ParseCommandLine without reading .default_value, so a new default must
// be changed in both places. Some defaults, such as "one per core", are words for the reader and
// no value to parse.
inline constexpr auto kConvertOptions = std::to_array<cli::Option>({
    {.name = "--en",
     .group = "Reading",
     .meaning = "read a pair of plain numbers as an easting and northing",
     .example = "--en survey.txt"},
    {.name = "--columns",
     .placeholder = "A",
     .group = "Reading",
     .meaning = "the input is a table of RFC 4180 records: field A holds the position",
     .details = "The input's fields are written back and the result columns appended.",
     .example = "--columns 3 sites.csv"},
    {.name = "--columns",
     .placeholder = "A,B",
     .group = "Reading",
     .meaning = "fields A and B hold the latitude and longitude (with --en, the easting and "
                "northing); each field a number from 1 or a name of the header (exact, else in "
                "any case)",
     .details = "A name is taken exactly, else the one name that matches in any case "
                "(`--columns lat,lon`, `--columns \"Grid Ref\"`); digits alone are a number. A "
                "name that the header lacks, or has twice, is a usage error that lists the "
                "header's names.",
     .again = true},
    {.name = "--no-header",
     .group = "Reading",
     .meaning = "the table has no header record: its first record is a row (names then cannot "
                "be used); no header row is written",
     .example = "--no-header --columns 2,3 rows.csv"},
    {.name = "--header",
     .group = "Reading",
     .meaning = "the table's first record is its header (the default)",
     .details = "Given, it changes nothing.",
     .example = "--header --columns lat,lon towns.csv"},
    {.name = "--delimiter",
     .placeholder = "C",
     .default_value = ",",
     .group = "Reading",
     .meaning = "the table's field separator: one ASCII character, '\\t' for a tab (default "
                "'{default}'); without --format the rows are written with it too",
     .details = "Any ASCII character but a double quote. A `;` file comes back `;`, a tab "
                "file as tsv; a --format given writes its own separator.",
     .example = "--delimiter '\\t' --columns 2,3 rows.tsv"},
    {.name = "--centre",
     .group = "Reading",
     .meaning = "a grid reference is the centre of the square it names (TQ~300~804: 530050 "
                "180450), not its south-west corner; the easting and northing then carry the "
                "half metre of a 10-figure reference (530034.5)",
     .details = "They are never rounded to whole metres.",
     .example = "--centre refs.txt"},
    {.name = "--grid",
     .placeholder = "NAME",
     .choices = kGridChoices,
     .default_value = "gb",
     .group = "Reading",
     .meaning = "the grid of every row: {choices}",
     .details = "A reference's letters must be the grid's: one letter on the National Grid is `an "
                "Irish Grid reference`, two on the Irish Grid `a National Grid reference`. With "
                "`auto` each row takes its own grid: two letters the National Grid, one the Irish "
                "Grid, a WGS84 position the Irish Grid on the island of Ireland or its islands (or "
                "at sea nearest its coast within 50 km), else the National Grid; the columns "
                "`grid` and `transformation` say what each row took, and the columns of the other "
                "grid's datum stay empty.",
     .example = "--grid auto places.txt"},
    {.name = "--transform",
     .placeholder = "NAME",
     .choices = kTransformChoices,
     .default_value = "helmert",
     .group = "Reading",
     .meaning = "the datum transformation from WGS84 to the grid's datum: {choices}; a "
                "transformation applies to the grid it belongs to, each other grid keeping its "
                "own default",
     .details =
         "A transformation that none of the run's grids offers is a usage error (`polynomial` "
         "with `--grid gb`, any with `--grid itm`, which needs none). The polynomial is "
         "refused outside its area of use (latitude 51.39 to 55.43, longitude -10.56 to "
         "-5.34): `outside the polynomial's area`, never another transformation's figure. "
         "The columns and their decimals are the same either way. The grids of ostn15 are "
         "read and checked before any row: one that is missing, unreadable or not the file the "
         "program was built with ends the run with status 2 and a message naming the file. "
         "Each grid file is read once; removing or replacing it during the run changes no "
         "figure. A position "
         "outside the grid has `outside the OSTN15 grid` in its error column, and the columns "
         "that come from OSTN15 empty (the OSGB36 position, easting, northing and grid "
         "reference of a WGS84 position; the WGS84 position of a grid reference or easting and "
         "northing).",
     .example = "--transform ostn15 gps.txt"},
    {.name = "--vertical",
     .placeholder = "NAME",
     .choices = kVerticalChoices,
     .default_value = "malin",
     .group = "Reading",
     .meaning = "with --height, the height datum of rows on the Irish grids: {choices}",
     .example = "--grid irish --vertical belfast --columns 2,3 --height 4 survey.csv"},
    {.name = "--height",
     .placeholder = "FIELD",
     .group = "Reading",
     .meaning = "with --columns and --transform=ostn15: the field (a number or header name) "
                "holds a height, ellipsoidal on WGS84 rows, ODN on grid rows, converted by the "
                "OSGM15 geoid; a height is metres: digits with at most one decimal point, a "
                "sign allowed, no exponent, at most {max_height} either side of 0",
     .details =
         "The ellipsoidal height is on ETRS89, and ODN height = ellipsoidal height - N. Two "
         "columns are appended, `ellipsoidal_height` and `odn_height`, both filled to 3 "
         "decimals on every row whose height converted (the one read and the one converted "
         "from it), so that either column holds its height on every row of a file that mixes "
         "both kinds. A height outside the geoid keeps the horizontal figures and has "
         "`outside the OSGM15 geoid` in the error column. Blanks may stand around the number, "
         "and + is a sign; `1e3`, `+-1`, `1,5` and `1 000` are no heights. A field that holds "
         "anything else, or a record too short to have it, has `not a height`.",
     .example = "--transform ostn15 --columns 2,3 --height 4 gps.csv"},
    {.name = "--format",
     .placeholder = "F",
     .choices = kFormatChoices,
     .default_value = "csv",
     .group = "Writing",
     .meaning = "{choices}",
     .details = "See FORMATS.",
     .example = "--format geojson --columns lat,lon towns.csv"},
    {.name = "--output",
     .short_name = 'o',
     .placeholder = "FILE",
     .group = "Writing",
     .meaning = "write the rows to FILE, not standard output; a FILE that exists is refused "
                "unless --overwrite",
     .details = "Needed by `gpkg`. The file is refused before any row when it exists (without "
                "--overwrite), is one of the run's inputs, or is the map's file.",
     .example = "--format gpkg --output towns.gpkg --columns lat,lon towns.csv",
     .file_value = true},
    {.name = "--overwrite",
     .group = "Writing",
     .meaning = "replace an --output file that exists",
     .details = "An input or the map is never replaced.",
     .example = "--overwrite --format gpkg --output towns.gpkg --columns lat,lon towns.csv"},
    {.name = "--layer",
     .placeholder = "NAME",
     .default_value = "the input's name",
     .group = "Writing",
     .meaning = "the GeoPackage's layer (default: {default}: the first file's base name "
                "without its extension, or standard_input)",
     .example = "--format gpkg --output sites.gpkg --layer sites --columns 3 survey.csv"},
    {.name = "--crs",
     .placeholder = "CODE",
     .choices = kCrsChoices,
     .default_value = "4326",
     .group = "Writing",
     .meaning = "the EPSG code of the geometry of geojson and gpkg: {choices}",
     .details = "With 27700 a converted row's point is its `easting` and `northing`, the very "
                "figures of those columns; GeoJSON then names the system in a `crs` member, as "
                "GDAL writes it, which RFC 7946 (WGS84 only) does not have. KML and GPX hold "
                "WGS84 alone, and csv and tsv no geometry: 27700 with them is a usage error.",
     .example = "--crs 27700 --format geojson --columns lat,lon towns.csv"},
    {.name = "--numeric",
     .placeholder = "FIELDS",
     .group = "Writing",
     .meaning = "write these input fields as numbers in geojson, kml and gpkg, with --columns "
                "(field numbers or header names, comma-separated); a field that does not read "
                "as a number is null there",
     .details = "A number is a sign, digits with at most one decimal point and an exponent, "
                "blanks around it allowed. An empty field is null; the first record whose "
                "field is anything else is named on standard error, once a run. The result "
                "columns of figures (latitudes, longitudes, eastings, northings, heights) are "
                "numbers in those formats without it.",
     .example = "--numeric id,population --format geojson --columns lat,lon towns.csv"},
    {.name = "--tsv",
     .group = "Writing",
     .meaning = "short for --delimiter='\\t' --format=tsv; either of those given as well wins",
     .details = "Tab-separated in and out.",
     .example = "--tsv --all refs.txt"},
    {.name = "--fields",
     .placeholder = "LIST",
     .group = "Writing",
     .meaning = "the result columns written, in this order, by name",
     .details = "The names are those of COLUMNS, in every format but `gpx`, which writes none.",
     .example = "--fields grid_ref,easting,northing refs.txt"},
    {.name = "--all",
     .group = "Writing",
     .meaning = "add the window's other notations of a grid reference's position, then the "
                "reason column, after those of --fields (--height adds the heights likewise)",
     .details = "The notations are degrees and decimal minutes on both datums and degrees, "
                "minutes and seconds on WGS84, and empty on WGS84 rows; `reason` says in detail "
                "why a row did not convert.",
     .example = "--all refs.txt"},
    {.name = "--figures",
     .placeholder = "N",
     .choices = kFiguresChoices,
     .default_value = "10",
     .group = "Writing",
     .meaning = "grid_ref with N figures, {choices}, truncated; without it a grid reference "
                "read keeps its figures as entered",
     .details = "Each group is truncated, never rounded. With it, a grid reference read too "
                "gets the reference of its point at that precision.",
     .example = "--figures 6 refs.txt"},
    {.name = "--name",
     .placeholder = "FIELD",
     .default_value = "the grid reference",
     .group = "Writing",
     .meaning = "the field that names each KML placemark and GPX waypoint (default: "
                "{default}); in line mode only 'input'",
     .details = "The field is a number or a header name.",
     .example = "--format kml --columns 'Grid Ref' --name name sites.csv"},
    {.name = "--no-header",
     .group = "Writing",
     .meaning = "in line mode: write no header row",
     .again = true},
    {.name = "--jobs",
     .short_name = 'j',
     .placeholder = "N",
     .default_value = "one per core",
     .group = "Writing",
     .meaning = "convert on N threads (default: {default}; 1: a single thread); rows are "
                "always written in input order",
     .details = "N is at most {most_jobs}.",
     .example = "-j 4 positions.txt"},
    {.name = "--map",
     .placeholder = "FILE",
     .group = "Writing",
     .meaning = "also write an SVG map of the run to FILE: a dot for every row with a point on "
                "its grid, titled with its input, at x~=~easting, y~=~{grid_north}~-~northing "
                "on the National Grid; rows outside their grid counted in its legend",
     .details =
         "The map shows the land and the lettered 100 km squares, and the dots in input order "
         "in every --format, each dot's `<title>` the row's input text (the whole record in "
         "table mode). The picture is in National Grid metres (its `viewBox` is 0 0 "
         "{grid_east} {grid_north}); a row's easting and northing are those its row shows (a "
         "grid reference's the corner its figures name, with --centre the centre of its "
         "square). Rows outside the National Grid, and with --transform=ostn15 WGS84 positions "
         "outside its grid (which have no easting and northing), are not drawn and are counted "
         "in the map's legend; a grid reference or easting and northing beyond OSTN15's grid "
         "keeps its point and is drawn; rows with no position are neither drawn nor counted. "
         "With --grid irish the picture is the Irish Grid's, in its metres (`viewBox` 0 0 "
         "{irish_east} {irish_north}, y~=~{irish_north}~-~northing) with its 25 lettered "
         "squares; with --grid itm Irish Transverse Mercator's frame of Ireland (`viewBox` "
         "{itm_view_box}, y~=~{itm_north}~-~northing); with --grid auto the Irish Grid's panel "
         "stands west of the National Grid's, each row's dot on the panel of its own grid, in "
         "that grid's metres. The Channel Islands' grids have no map: --map with --grid jersey "
         "or guernsey is refused. "
         "The map is written as the rows are, so memory stays flat however long the input; a "
         "file that cannot be made, or that is one of the run's inputs or its standard output "
         "(which the map would write over, or be mixed into: the pipe, terminal or file of "
         "standard output by any of its names, such as `/dev/stdout` through a pipe; "
         "`/dev/null` may take both), stops the run before any row.",
     .example = "--map refs.svg refs.txt",
     .file_value = true},
    {.name = "--help",
     .short_name = 'h',
     .group = "Writing",
     .meaning = "display this help and exit",
     .example = "--help"},
    {.name = "--version",
     .group = "Writing",
     .meaning = "output version information and exit",
     .example = "--version"},
});
// Checked while compiling, so a row that breaks the table's rules stops the build of each source
// that includes this header. It looks at the table alone: a row without a branch in
// ParseCommandLine passes here and is noticed only when the option is given at run time.
static_assert(cli::WellFormed(kConvertOptions));

// The program as its help, manual page and completions describe it: the
// table, and the figures its meanings take from the code.
cli::Program ConvertProgram();

}  // namespace batch
