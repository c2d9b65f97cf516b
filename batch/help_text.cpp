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
        "      --transform=NAME the datum transformation: helmert (the default, the\n"
        "                       window's seven-parameter Helmert shift) or ostn15\n"
        "                       (Ordnance Survey's OSTN15 grid, WGS84 taken as ETRS89)\n"
        "      --height=N       with --columns and --transform=ostn15: field N holds a\n"
        "                       height, ellipsoidal on WGS84 rows, ODN on grid rows,\n"
        "                       converted by the OSGM15 geoid\n"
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
        "                             outside the National Grid, conversion failed,\n"
        "                             outside the OSTN15 grid (its columns empty),\n"
        "                             outside the OSGM15 geoid, not a height\n"
        "With --all, for grid references and eastings and northings (empty on WGS84\n"
        "rows):\n";
    for (const NotationColumn& column : kNotationColumns) {
        std::string line = "  " + std::string(column.name);
        line.append(line.size() < 29 ? 29 - line.size() : 1, ' ');
        text += line + chains::Meaning(chains::OutputRowOf(column.field)) + "\n";
    }
    text +=
        "With --height, last:\n"
        "  ellipsoidal_height, odn_height  both heights in metres, 3 decimals, on\n"
        "                             every row whose height converted\n"
        "\n"
        "Exit status:\n"
        " 0  every row converted\n"
        " 1  some row has an error\n"
        " 2  a usage error, an input that could not be read or an output or map that\n"
        "    could not be written (the other inputs are still converted), or a grid of\n"
        "    --transform=ostn15 that cannot be used (before any row)\n";
    return text;
}

std::string VersionText() {
    return "zoridivod-convert (Zoridivod) " ZORIDIVOD_VERSION "\n";
}

}  // namespace batch
