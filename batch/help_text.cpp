/*
 * Builds the printed texts as one string, fixed prose alternating with parts generated from
 * tables. The option lines come from ConvertProgram through cli::HelpOptions, the column lines
 * from chains::kRowColumns and the error list from chains::kRowErrors, so a changed table row
 * changes the help without an edit here. The headings, the formats and the exit statuses are prose
 * kept by hand. The local helpers return whole lines ending in a newline, which lets HelpText
 * append the next part straight after them.
 */
#include "batch/help_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "batch/option_table.h"
#include "batch/options.h"
#include "chains/row_columns.h"
#include "chains/row_errors.h"
#include "cli/help.h"

namespace batch {
namespace {

// One column's line: its name, then what it holds.
constexpr std::size_t kMeaningColumn = 29;
constexpr std::size_t kLineWidth = 80;

// Pads to kMeaningColumn, counted from 0: a name of 10 characters makes 12 with its two leading
// blanks and gets 17 more, so its meaning starts at 29.
std::string ColumnLine(const chains::RowColumn& column) {
    std::string line = "  " + std::string(column.name);
    // A name of 27 characters or more already reaches the column. It still gets one blank, which
    // keeps the name apart from the meaning, and the unsigned subtraction is not made where it
    // would wrap below zero.
    line.append(line.size() < kMeaningColumn ? kMeaningColumn - line.size() : 1, ' ');
    return line + chains::ColumnMeaning(column) + "\n";
}

// The lines of the columns of one set of a run on the National Grid, in the
// order written.
std::string ColumnLines(chains::ColumnSet set) {
    // Default options, not those of the command line, so --help prints the same columns whatever
    // else is given with it.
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
    // `line` is the one being filled and `lines` the finished ones; the last is added after the
    // loop.
    std::string lines;
    std::string line(indent, ' ');
    for (const std::string& item : items) {
        // The 1 is the blank that would go before the item. With an indent of 29, "error is one
        // of:" fills the line to 45, so a next item of 34 characters still fits (45 + 1 + 34 = 80)
        // and one of 35 starts a new line. A line holding only its indent is not ended here, so an
        // item too long for the width gets no empty line before it.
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
        // The comma goes onto the item before once another is known to follow, so the last error
        // has none; item 0 is the introduction and takes none either. Being part of its item, a
        // comma never starts a line.
        if (items.size() > 1) {
            items.back() += ',';
        }
        items.emplace_back(row.text);
        // The note joins the same item, so Filled keeps it on the line of its error.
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
        "Convert positions in Great Britain and Ireland between WGS84 and the National\n"
        "Grid, the Irish Grid or Irish Transverse Mercator, one row per input line or\n"
        "table record, with the figures that the Zoridivod window shows.\n"
        "\n"
        "With no FILE, or when FILE is -, read standard input.\n"
        "\n"
        "Each line holds one position: a WGS84 latitude and longitude in decimal degrees\n"
        "(51.5074, -0.1278 or 51.5074N 0.1278W) or in degrees, minutes and seconds\n"
        "(51 30 26.6 N 0 7 39 W, seconds optional), or a grid reference (TQ 30034 80403,\n"
        "TQ3003480403); with --en, a National Grid easting and northing in metres.\n"
        "\n";
    text += cli::HelpOptions(ConvertProgram());
    text +=
        "\n"
        "Result columns, after the input (line mode) or the input's fields (table mode):\n";
    // Each set is printed by its own call under its own heading: a column of a further ColumnSet
    // would stay out of the help until a call is added.
    text += ColumnLines(chains::ColumnSet::Default);
    text += ErrorLines();
    text +=
        "With --all, or named by --fields, for grid references and eastings and\n"
        "northings (empty on WGS84 rows):\n";
    text += ColumnLines(chains::ColumnSet::Notation);
    text += "With --all, or named by --fields, on every row:\n";
    text += ColumnLines(chains::ColumnSet::Reason);
    // "both" counts the Height columns by hand and must change with their number.
    text += "With --height, last (both filled on every row whose height converted):\n";
    text += ColumnLines(chains::ColumnSet::Height);
    text +=
        "\n"
        "Formats:\n"
        "  csv, tsv   a header row, then a row a record (separated as the input is\n"
        "             when --delimiter is given without --format). Every row has as\n"
        "             many input fields as the table's header (or its first record): a\n"
        "             shorter record is filled with empty fields, a longer one keeps its\n"
        "             first fields, says 'too many fields' and is written whole on\n"
        "             standard error. In tsv a tab in a field is written as a blank,\n"
        "             and a field that starts with a quote or holds a line end is\n"
        "             quoted, so that --tsv --columns reads the rows back.\n"
        "  geojson    a FeatureCollection (RFC 7946), a Feature a record in input order:\n"
        "             a Point [lon, lat] of the WGS84 figures where the row converted,\n"
        "             else \"geometry\": null; its properties the input's fields by header\n"
        "             name ('input' in line mode, field_N without a header; a name met\n"
        "             before or that of a result column gets _2, _3, ...) and the result\n"
        "             columns: the figures (latitudes, longitudes, eastings, northings,\n"
        "             heights) as numbers with the digits of the csv row, null where\n"
        "             empty; the rest, and the input's fields but those of --numeric,\n"
        "             as strings. With --crs 27700 the Point is the easting and\n"
        "             northing, and a \"crs\" member names EPSG:27700 (outside RFC 7946).\n"
        "  kml        a KML 2.2 document, a Placemark a record: named by --name or its\n"
        "             grid reference, every column in its ExtendedData, typed by the\n"
        "             document's Schema as in geojson, a Point where the row converted.\n"
        "  gpx        a GPX 1.1 file, a waypoint a row that converted: named by --name\n"
        "             or its grid reference, its grid reference as description. Each\n"
        "             other record is named on standard error, and then their count.\n"
        "  gpkg       a GeoPackage written through GDAL to --output FILE: one layer\n"
        "             (--layer), a feature a record, typed as in geojson, a point in\n"
        "             the system of --crs where the row converted, an R-tree index.\n"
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
        "  zoridivod-convert --columns lat,lon --numeric id,population --all \\\n"
        "      --format gpkg --crs 27700 --output towns.gpkg towns.csv\n"
        "\n"
        "Exit status:\n"
        " 0  every row converted\n"
        " 1  some row has an error\n"
        " 2  a usage error, an input that could not be read or was left out, or an\n"
        "    output or map that could not be written (the other inputs are still\n"
        "    converted), or a grid of --transform=ostn15, a map or an --output that\n"
        "    cannot be made or is refused (before any row)\n";
    return text;
}

// ZORIDIVOD_VERSION must be a macro for a string literal, since the compiler joins it to its
// neighbours; a bare number would not compile.
std::string VersionText() {
    return "zoridivod-convert (Zoridivod) " ZORIDIVOD_VERSION "\n";
}

}  // namespace batch
