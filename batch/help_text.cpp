#include "batch/help_text.h"

#include "batch/columns.h"
#include "chains/output_table.h"

namespace batch {

std::string HelpText() {
    std::string text =
        "Usage: zoridivod-convert [OPTION]... [FILE]...\n"
        "Convert positions in Great Britain between WGS84, OSGB36 and the National Grid,\n"
        "one row per input line, with the figures that the Zoridivod window shows.\n"
        "\n"
        "With no FILE, or when FILE is -, read standard input.\n"
        "\n"
        "Each line holds one position: a WGS84 latitude and longitude in decimal degrees\n"
        "(51.5074, -0.1278 or 51.5074N 0.1278W) or in degrees, minutes and seconds\n"
        "(51 30 26.6 N 0 7 39 W, seconds optional), or a grid reference (TQ 30034 80403,\n"
        "TQ3003480403); with --en, a National Grid easting and northing in metres.\n"
        "\n"
        "Options:\n"
        "      --en             read a pair of plain numbers as an easting and northing\n"
        "      --tsv            tab-separated input and output instead of comma-separated\n"
        "      --all            add the window's other notations of a grid reference's\n"
        "                       position as further columns\n"
        "      --columns=N      the input is a table: field N holds the position\n"
        "      --columns=N,M    the input is a table: fields N and M hold the latitude and\n"
        "                       longitude (with --en, the easting and northing)\n"
        "      --header         write a header row; in table mode the first record of\n"
        "                       each file is its header (the default without --columns)\n"
        "      --no-header      write no header row\n"
        "  -j, --jobs=N         convert on N threads (default: one per core; 1: a single\n"
        "                       thread); rows are always written in input order\n"
        "      --map=FILE       also write an SVG map of the run to FILE: a dot for every\n"
        "                       converted row, titled with its input, at x = easting,\n"
        "                       y = 1300000 - northing; rows outside the National Grid\n"
        "                       counted in its legend\n"
        "  -h, --help           display this help and exit\n"
        "      --version        output version information and exit\n"
        "\n"
        "Columns: input (line mode) or the input's own fields (table mode), then\n"
        "  wgs84_lat, wgs84_lon       WGS84 latitude and longitude, decimal degrees\n"
        "  osgb36_lat, osgb36_lon     OSGB36 latitude and longitude, decimal degrees\n"
        "  easting, northing          National Grid easting and northing, metres\n"
        "  grid_ref                   letters, easting and northing figures\n"
        "  error                      empty when the row converted, else one of:\n"
        "                             not a position, not a grid square,\n"
        "                             outside the National Grid, conversion failed\n"
        "With --all, for grid references and eastings and northings (empty on WGS84\n"
        "rows):\n";
    for (const NotationColumn& column : kNotationColumns) {
        std::string line = "  " + std::string(column.name);
        line.append(line.size() < 29 ? 29 - line.size() : 1, ' ');
        text += line + chains::Meaning(chains::OutputRowOf(column.field)) + "\n";
    }
    text +=
        "\n"
        "Exit status:\n"
        " 0  every row converted\n"
        " 1  some row has an error\n"
        " 2  a usage error, an input that could not be read or an output or map that\n"
        "    could not be written (the other inputs are still converted)\n";
    return text;
}

std::string VersionText() {
    return "zoridivod-convert (Zoridivod) " ZORIDIVOD_VERSION "\n";
}

}  // namespace batch
