#include "batch/help_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "batch/options.h"
#include "chains/row_columns.h"
#include "chains/row_errors.h"
#include "grids/grid_table.h"
#include "position/height_text.h"

namespace batch {
namespace {

// One column's line: its name, then what it holds.
constexpr std::size_t kMeaningColumn = 29;
constexpr std::size_t kLineWidth = 80;

std::string ColumnLine(const chains::RowColumn& column) {
    std::string line = "  " + std::string(column.name);
    line.append(line.size() < kMeaningColumn ? kMeaningColumn - line.size() : 1, ' ');
    return line + chains::ColumnMeaning(column) + "\n";
}

// The lines of the columns of one set of a run on the National Grid, in the
// order written.
std::string ColumnLines(chains::ColumnSet set) {
    const chains::RunGrids national = RunGridsOf(Options{});
    std::string lines;
    for (const chains::RowColumn& column : chains::kRowColumns) {
        if (column.set == set && chains::ColumnOfRun(column, national)) {
            lines += ColumnLine(column);
        }
    }
    return lines;
}

// Items filled into lines of at most kLineWidth characters, each line
// after `indent`; an item is never broken.
std::string Filled(const std::vector<std::string>& items, std::size_t indent) {
    std::string lines;
    std::string line(indent, ' ');
    for (const std::string& item : items) {
        if (line.size() > indent && line.size() + 1 + item.size() > kLineWidth) {
            lines += line + "\n";
            line.assign(indent, ' ');
        }
        if (line.size() > indent) {
            line += ' ';
        }
        line += item;
    }
    return lines + line + "\n";
}

// "error is one of: ..." with every error text, under the meanings.
std::string ErrorLines() {
    std::vector<std::string> items = {"error is one of:"};
    for (const chains::RowErrorRow& row : chains::kRowErrors) {
        if (row.text.empty()) {
            continue;
        }
        if (items.size() > 1) {
            items.back() += ',';
        }
        items.emplace_back(row.text);
        if (!row.note.empty()) {
            items.back() += " (" + std::string(row.note) + ")";
        }
    }
    return Filled(items, kMeaningColumn);
}

}  // namespace

std::string HelpText() {
    std::string text =
        "Usage: zoridivod-convert [OPTION]... [FILE]...\n"
        "Convert positions in Great Britain between WGS84, OSGB36 and the National Grid,\n"
        "one row per input line or table record, with the figures that the Zoridivod\n"
        "window shows.\n"
        "\n"
        "With no FILE, or when FILE is -, read standard input.\n"
        "\n"
        "Each line holds one position: a WGS84 latitude and longitude in decimal degrees\n"
        "(51.5074, -0.1278 or 51.5074N 0.1278W) or in degrees, minutes and seconds\n"
        "(51 30 26.6 N 0 7 39 W, seconds optional), or a grid reference (TQ 30034 80403,\n"
        "TQ3003480403); with --en, a National Grid easting and northing in metres.\n"
        "\n"
        "Reading:\n"
        "      --en             read a pair of plain numbers as an easting and northing\n"
        "      --columns=A      the input is a table of RFC 4180 records: field A holds\n"
        "                       the position\n"
        "      --columns=A,B    fields A and B hold the latitude and longitude (with\n"
        "                       --en, the easting and northing); each field a number\n"
        "                       from 1 or a name of the header (exact, else in any case)\n"
        "      --no-header      the table has no header record: its first record is a\n"
        "                       row (names then cannot be used); no header row is written\n"
        "      --header         the table's first record is its header (the default)\n"
        "      --delimiter=C    the table's field separator: one ASCII character, '\\t'\n"
        "                       for a tab (default ',')\n"
        "      --centre         a grid reference is the centre of the square it names\n"
        "                       (TQ 300 804: 530050 180450), not its south-west corner;\n"
        "                       the easting and northing then carry the half metre of a\n"
        "                       10-figure reference (530034.5)\n"
        "      --transform=NAME the datum transformation: helmert (the default, the\n"
        "                       window's seven-parameter Helmert shift) or ostn15\n"
        "                       (Ordnance Survey's OSTN15 grid, WGS84 taken as ETRS89)\n"
        "      --height=FIELD   with --columns and --transform=ostn15: the field (a\n"
        "                       number or header name) holds a height, ellipsoidal on\n"
        "                       WGS84 rows, ODN on grid rows, converted by the OSGM15\n"
        "                       geoid; a height is metres: digits with at most one\n"
        "                       decimal point, a sign allowed, no exponent, at most\n"
        "                       " +
        std::to_string(static_cast<long>(position::kMaxHeightMetres)) +
        " either side of 0\n"
        "\n"
        "Writing:\n"
        "      --format=F       csv (default), tsv, geojson, kml or gpx\n"
        "      --tsv            short for --delimiter='\\t' --format=tsv; either of\n"
        "                       those given as well wins\n"
        "      --fields=LIST    the result columns written, in this order, by name\n"
        "      --all            add the window's other notations of a grid reference's\n"
        "                       position, after those of --fields (--height adds the\n"
        "                       heights likewise)\n"
        "      --figures=N      grid_ref with N figures, 2, 4, 6, 8 or 10 (default),\n"
        "                       truncated; without it a grid reference read keeps its\n"
        "                       figures as entered\n"
        "      --name=FIELD     the field that names each KML placemark and GPX waypoint\n"
        "                       (default: the grid reference); in line mode only 'input'\n"
        "      --no-header      in line mode: write no header row\n"
        "  -j, --jobs=N         convert on N threads (default: one per core; 1: a single\n"
        "                       thread); rows are always written in input order\n"
        "      --map=FILE       also write an SVG map of the run to FILE: a dot for every\n"
        "                       row with a point on the grid, titled with its input, at\n"
        "                       x = easting, y = " +
        std::to_string(std::lround(grids::kNationalGrid.extent->north)) +
        " - northing; rows outside the\n"
        "                       National Grid counted in its legend\n"
        "  -h, --help           display this help and exit\n"
        "      --version        output version information and exit\n"
        "\n"
        "Result columns, after the input (line mode) or the input's fields (table mode):\n";
    text += ColumnLines(chains::ColumnSet::Default);
    text += ErrorLines();
    text +=
        "With --all, or named by --fields, for grid references and eastings and\n"
        "northings (empty on WGS84 rows):\n";
    text += ColumnLines(chains::ColumnSet::Notation);
    text += "With --height, last (both filled on every row whose height converted):\n";
    text += ColumnLines(chains::ColumnSet::Height);
    text +=
        "\n"
        "Formats:\n"
        "  csv, tsv   a header row, then a row a record. Every row has as many input\n"
        "             fields as the table's header (or its first record): a shorter\n"
        "             record is filled with empty fields, a longer one keeps its first\n"
        "             fields, says 'too many fields' and is written whole on standard\n"
        "             error. In tsv a tab in a field is written as a blank, and a field\n"
        "             that starts with a quote or holds a line end is quoted, so that\n"
        "             --tsv --columns reads the rows back.\n"
        "  geojson    a FeatureCollection (RFC 7946), a Feature a record in input order:\n"
        "             a Point [lon, lat] of the WGS84 figures where the row converted,\n"
        "             else \"geometry\": null; its properties the input's fields by header\n"
        "             name ('input' in line mode, field_N without a header; a name met\n"
        "             before or that of a result column gets _2, _3, ...) and the result\n"
        "             columns, each as the text of the csv row.\n"
        "  kml        a KML 2.2 document, a Placemark a record: named by --name or its\n"
        "             grid reference, every column in its ExtendedData, a Point where the\n"
        "             row converted.\n"
        "  gpx        a GPX 1.1 file, a waypoint a row that converted: named by --name\n"
        "             or its grid reference, its grid reference as description. Each\n"
        "             other record is named on standard error, and then their count.\n"
        "  geojson writes control characters as \\u00XX (\\t \\n \\r \\b \\f as such);\n"
        "  kml and gpx write tab, line feed and carriage return as character references\n"
        "  and the other control characters as their pictures U+2400 to U+2421; all\n"
        "  three write each byte that is not part of well-formed UTF-8 as U+FFFD, so\n"
        "  that the file is well-formed whatever the input. csv and tsv keep the bytes.\n"
        "\n"
        "Examples:\n"
        "  zoridivod-convert positions.txt > rows.csv\n"
        "  zoridivod-convert --columns lat,lon --format tsv towns.csv > rows.tsv\n"
        "  zoridivod-convert --columns lat,lon --format geojson towns.csv > towns.geojson\n"
        "  zoridivod-convert --columns 'Grid Ref' --format kml --name name sites.csv \\\n"
        "      > sites.kml\n"
        "  zoridivod-convert --format gpx --figures 6 refs.txt > refs.gpx\n"
        "  zoridivod-convert --map refs.svg refs.txt > refs.csv\n"
        "\n"
        "Exit status:\n"
        " 0  every row converted\n"
        " 1  some row has an error\n"
        " 2  a usage error, an input that could not be read or was left out, or an\n"
        "    output or map that could not be written (the other inputs are still\n"
        "    converted), or a grid of --transform=ostn15 or a map that cannot be made\n"
        "    (before any row)\n";
    return text;
}

std::string VersionText() {
    return "zoridivod-convert (Zoridivod) " ZORIDIVOD_VERSION "\n";
}

}  // namespace batch
