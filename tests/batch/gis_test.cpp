// What a GIS analyst gets: typed columns in every GIS format (GDAL's
// ogrinfo reads Real for the figures, String for the input, Integer or Real
// for --numeric), a GeoPackage that GDAL and SQLite both accept with its
// tables, index and one feature a record, National Grid geometry to the
// centimetre of the columns, the refusals of --output before any row, a
// reason on every refused row and the hints said once a run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run_convert.h"

namespace batch::test_support {
namespace {

constexpr const char* kTowns =
    "id,name,lat,lon,pop\n"
    "1,London,51.5074,-0.1278,8800000\n"
    "2,Nowhere,x,y,none\n"
    "3,Edinburgh,55.9533,-3.1883,\n"
    "4,Atlantic,60,-20,0\n"
    "5,\"Cardiff, Wales\",51.4816,-3.1791,+362.7e3\n"
    "6,Swapped,-0.1278,51.5074,1\n";

std::string Ogr(const char* tool) {
    return std::string(tool);
}

// The summary of ogrinfo -so: "name: Type (w.p)" a field.
std::string FieldTypes(const ScratchFolder& scratch, const std::string& file) {
    return RunShell(scratch, Ogr(ZORIDIVOD_OGRINFO) + " -ro -al -so '" + file + "'").out;
}

std::string Sqlite(const ScratchFolder& scratch, const std::string& file, const std::string& sql) {
    return RunShell(scratch, Ogr(ZORIDIVOD_SQLITE3) + " '" + file + "' \"" + sql + "\"").out;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Gis, EveryFormatTypesItsColumns) {
    ScratchFolder scratch;
    scratch.Write("towns.csv", kTowns);
    struct Case {
        const char* format;
        const char* output;   // how the file is made
        const char* id_type;  // of --numeric's whole numbers
    };
    for (const Case& c :
         {Case{"geojson", "> towns.geojson", "Integer"}, Case{"kml", "> towns.kml", "Real"},
          Case{"gpkg", "--output towns.gpkg", "Real"}}) {
        const std::string file = std::string("towns.") + c.format;
        const RunResult made =
            RunShell(scratch, Program() + " --columns lat,lon --numeric id,pop --all --format " +
                                  c.format + " " + c.output + " towns.csv");
        EXPECT_EQ(made.status, 1) << c.format << "\n" << made.err;
        const std::string types = FieldTypes(scratch, file);
        for (const char* real :
             {"wgs84_lat", "wgs84_lon", "osgb36_lat", "osgb36_lon", "easting", "northing", "pop"}) {
            EXPECT_TRUE(Has(types, std::string(real) + ": Real")) << c.format << " " << real << "\n"
                                                                  << types << made.err;
        }
        // (LIBKML reads a field "name" as the placemark's own Name.)
        for (const char* text : {"lat", "lon", "grid_ref", "error", "reason",
                                 "wgs84_lon_dms_hemisphere", "osgb36_lat_min"}) {
            EXPECT_TRUE(Has(types, std::string(text) + ": String"))
                << c.format << " " << text << "\n"
                << types;
        }
        EXPECT_TRUE(Has(types, std::string("id: ") + c.id_type)) << c.format << "\n" << types;
        EXPECT_TRUE(Has(types, "Feature Count: 6")) << c.format << "\n" << types;
    }
}

// A figure is the number its text writes, every digit ("0180403" is
// 180403, "180380.10" 180380.1), never a rounding; an empty one is null.
TEST(Gis, GeoJsonNumbersAreTheColumnsDigits) {
    ScratchFolder scratch;
    scratch.Write("in.txt", "TQ 30034 80403\n51.5074, -0.1278\n+051.50, -.5000\nTQ 3003 8040 1\n");
    RunShell(scratch, Program() + " --format geojson in.txt > in.geojson");
    EXPECT_EQ(ReadFile(scratch.path() + "/in.geojson").find("\"northing\":\"0180403\""),
              std::string::npos);
    const std::vector<std::string> rows = Lines(ReadStrictly(scratch, "geojson", "in.geojson").out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(Has(rows[0], "\"easting\": 530034, \"northing\": 180403,")) << rows[0];
    EXPECT_TRUE(Has(rows[0], "\"wgs84_lat\": 51.5076046, \"wgs84_lon\": -0.1277159,")) << rows[0];
    EXPECT_TRUE(Has(rows[1], "\"easting\": 530028.75, \"northing\": 180380.1,")) << rows[1];
    EXPECT_TRUE(Has(rows[2], "\"wgs84_lat\": 51.5, \"wgs84_lon\": -0.5,")) << rows[2];
    EXPECT_TRUE(Has(rows[3], "[null, {\"input\": \"TQ 3003 8040 1\", \"wgs84_lat\": null,"))
        << rows[3];
    // The same digits as the CSV row's.
    const std::vector<std::string> csv = Lines(RunConvert(scratch, {"in.txt"}).out);
    EXPECT_TRUE(Has(csv[1], ",530034,0180403,")) << csv[1];
    EXPECT_TRUE(Has(csv[2], ",530028.75,180380.10,")) << csv[2];
}

// A field of --numeric that is no number is null; the first such record is
// named once a run, an empty field is null without a word.
TEST(Gis, NumericFieldsThatHoldNoNumberAreNull) {
    ScratchFolder scratch;
    scratch.Write("towns.csv", kTowns);
    const RunResult run = RunConvert(scratch, {"--columns", "lat,lon", "--numeric", "pop,1",
                                               "--format", "geojson", "towns.csv"});
    const std::string json = scratch.Write("t.geojson", run.out);
    const std::vector<std::string> rows = Lines(ReadStrictly(scratch, "geojson", json).out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(Has(rows[0], "{\"id\": 1, \"name\": \"London\"")) << rows[0];
    EXPECT_TRUE(Has(rows[0], "\"pop\": 8800000,")) << rows[0];
    EXPECT_TRUE(Has(rows[1], "\"pop\": null,")) << rows[1];
    EXPECT_TRUE(Has(rows[2], "\"pop\": null,")) << rows[2];
    EXPECT_TRUE(Has(rows[4], "\"pop\": 362700.0,")) << rows[4];  // +362.7e3
    EXPECT_TRUE(Has(run.err,
                    "towns.csv: record 3: field 5 ('pop') of --numeric holds no number: "
                    "'none'; written as null, as is any such\n"))
        << run.err;
    EXPECT_EQ(run.err.find("of --numeric", run.err.find("of --numeric") + 1), std::string::npos)
        << run.err;
    // A field beyond the header is a usage error before any row.
    const RunResult beyond = RunConvert(
        scratch, {"--columns", "lat,lon", "--numeric", "9", "--format", "geojson", "towns.csv"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.out, "");
    EXPECT_TRUE(Has(beyond.err, "--numeric 9 names no field of the header: 'id', 'name'"))
        << beyond.err;
}

TEST(Gis, KmlDeclaresItsSchema) {
    ScratchFolder scratch;
    scratch.Write("towns.csv", kTowns);
    RunShell(scratch, Program() +
                          " --columns lat,lon --numeric id --fields easting,error "
                          "--format kml towns.csv > t.kml");
    EXPECT_EQ(Lines(ReadStrictly(scratch, "kml-schema", "t.kml").out),
              (std::vector<std::string>{"[\"id\", \"double\"]", "[\"name\", \"string\"]",
                                        "[\"lat\", \"string\"]", "[\"lon\", \"string\"]",
                                        "[\"pop\", \"string\"]", "[\"easting\", \"double\"]",
                                        "[\"error\", \"string\"]"}));
    const std::vector<std::string> rows = Lines(ReadStrictly(scratch, "kml", "t.kml").out);
    ASSERT_EQ(rows.size(), 6u);
    // A number that is none is left out of its placemark.
    EXPECT_TRUE(Has(rows[1],
                    "[[\"id\", \"2\"], [\"name\", \"Nowhere\"], [\"lat\", \"x\"], "
                    "[\"lon\", \"y\"], [\"pop\", \"none\"], [\"error\", \"not a "
                    "position\"]]"))
        << rows[1];
}

// One layer, named for the input, of a point per converted row and a
// feature per record; the GeoPackage's own tables and its R-tree as SQLite
// reads them.
TEST(Gis, GeoPackageHoldsItsTablesAndIndex) {
    ScratchFolder scratch;
    scratch.Write("towns.csv", kTowns);
    for (const std::string crs : {"4326", "27700"}) {
        const std::string file = "towns-" + crs + ".gpkg";
        const RunResult run = RunConvert(
            scratch, {"--columns", "lat,lon", "--format", "gpkg", "--crs", crs, "--fields",
                      "easting,northing,error,reason", "-o", file, "towns.csv"});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Sqlite(scratch, file, "PRAGMA integrity_check"), "ok\n");
        EXPECT_EQ(Sqlite(scratch, file, "SELECT table_name, data_type, srs_id FROM gpkg_contents"),
                  "towns|features|" + crs + "\n");
        EXPECT_EQ(Sqlite(scratch, file,
                         "SELECT table_name, column_name, geometry_type_name, srs_id "
                         "FROM gpkg_geometry_columns"),
                  "towns|geom|POINT|" + crs + "\n");
        EXPECT_EQ(Sqlite(scratch, file,
                         "SELECT organization, organization_coordsys_id FROM "
                         "gpkg_spatial_ref_sys WHERE srs_id = " +
                             crs),
                  "EPSG|" + crs + "\n");
        EXPECT_EQ(Sqlite(scratch, file, "SELECT count(*) FROM towns"), "6\n");
        EXPECT_EQ(Sqlite(scratch, file, "SELECT count(*) FROM towns WHERE geom IS NOT NULL"),
                  "3\n");
        EXPECT_EQ(Sqlite(scratch, file, "SELECT count(*) FROM rtree_towns_geom"), "3\n");
        EXPECT_EQ(Sqlite(scratch, file, "SELECT rtreecheck('rtree_towns_geom')"), "ok\n");
        EXPECT_EQ(Sqlite(scratch, file,
                         "SELECT extension_name FROM gpkg_extensions WHERE table_name = 'towns'"),
                  "gpkg_rtree_index\n");
        const GdalReading gdal = Ogrinfo(scratch, file);
        EXPECT_EQ(gdal.status, 0) << gdal.text;
        EXPECT_EQ(gdal.features, 6) << gdal.text;
        EXPECT_EQ(gdal.points.size(), 3u) << gdal.text;
        EXPECT_TRUE(Has(gdal.text, "name (String) = Cardiff, Wales")) << gdal.text;
        EXPECT_TRUE(Has(gdal.text, "reason (String) = letters other than N, S, E and W"))
            << gdal.text;
    }
    // --layer names it; standard input is standard_input.
    RunShell(scratch, Program() + " --columns 3,4 --format gpkg -o in.gpkg < towns.csv");
    EXPECT_EQ(Sqlite(scratch, "in.gpkg", "SELECT table_name FROM gpkg_contents"),
              "standard_input\n");
    RunConvert(scratch, {"--columns", "3,4", "--format", "gpkg", "-o", "l.gpkg", "--layer", "t o",
                         "towns.csv"});
    EXPECT_EQ(Sqlite(scratch, "l.gpkg", "SELECT table_name FROM gpkg_contents"), "t o\n");
}

// x, y of each point as GDAL reads them: the easting and northing of the
// row with the --crs of its grid (27700, 29903, 2157), in GeoJSON and in the
// GeoPackage, which names that system.
TEST(Gis, GridGeometryIsTheRowsEastingAndNorthing) {
    struct Case {
        const char* grid;
        const char* crs;
        double lat, lon;  // the first point, 200 to the north-east of it
    };
    for (const Case& c : {Case{"gb", "27700", 50, -5.5}, Case{"irish", "29903", 51.6, -10},
                          Case{"itm", "2157", 51.6, -10}}) {
        ScratchFolder scratch;
        std::string text = "lat,lon\n";
        for (int i = 0; i < 200; ++i) {
            text +=
                std::to_string(c.lat + i * 0.018) + "," + std::to_string(c.lon + i * 0.022) + "\n";
        }
        text += "TQ 30034 80403,\n";  // no position of lat, lon
        scratch.Write("points.csv", text);
        const std::string crs = c.crs;
        RunConvert(scratch, {"--columns", "lat,lon", "--grid", c.grid, "--format", "gpkg", "--crs",
                             c.crs, "-o", "p.gpkg", "points.csv"});
        RunShell(scratch, Program() + " --columns lat,lon --grid " + c.grid +
                              " --format geojson --crs " + crs + " points.csv > p.geojson");
        EXPECT_TRUE(Has(ReadFile(scratch.path() + "/p.geojson"),
                        "\"crs\":{\"type\":\"name\",\"properties\":{\"name\":\"urn:ogc:def:"
                        "crs:EPSG::" +
                            crs + "\"}}"));
        EXPECT_EQ(Sqlite(scratch, "p.gpkg",
                         "SELECT srs_id FROM gpkg_geometry_columns WHERE table_name = 'points'"),
                  crs + "\n");
        for (const std::string file : {"p.gpkg", "p.geojson"}) {
            const RunResult csv =
                RunShell(scratch, Ogr(ZORIDIVOD_OGR2OGR) +
                                      " -f CSV -lco GEOMETRY=AS_XY /vsistdout/ " + file);
            const std::vector<std::string> rows = Lines(csv.out);
            ASSERT_EQ(rows.size(), 202u) << file << csv.err;
            const std::vector<std::string> header = Cells(rows[0], ',');
            const auto at = [&](const std::string& name) {
                return std::find(header.begin(), header.end(), name) - header.begin();
            };
            int points = 0;
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const std::vector<std::string> cells = Cells(rows[i], ',');
                if (cells[at("X")].empty()) {
                    EXPECT_NE(cells[at("error")], "") << rows[i];
                    continue;
                }
                ++points;
                EXPECT_LT(std::abs(std::stod(cells[at("X")]) - std::stod(cells[at("easting")])),
                          0.005)
                    << file << " " << rows[i];
                EXPECT_LT(std::abs(std::stod(cells[at("Y")]) - std::stod(cells[at("northing")])),
                          0.005)
                    << file << " " << rows[i];
            }
            EXPECT_GT(points, 150) << c.grid << " " << file;
        }
    }
}

// Each refused before any row, exit 2, nothing written.
TEST(Gis, OutputsAreRefusedBeforeAnyRow) {
    ScratchFolder scratch;
    scratch.Write("towns.csv", kTowns);
    scratch.Write("old.gpkg", "not mine");
    struct Case {
        const char* args;
        const char* said;
    };
    const Case cases[] = {
        {"--format gpkg --columns lat,lon towns.csv", "--format gpkg needs --output FILE.gpkg"},
        {"--format gpkg -o old.gpkg --columns lat,lon towns.csv",
         "--output old.gpkg exists: give --overwrite to replace it"},
        {"--format gpkg -o towns.csv --overwrite --columns lat,lon towns.csv",
         "--output towns.csv is also the input towns.csv, which it would write over"},
        {"-o towns.csv --overwrite --columns lat,lon towns.csv",
         "--output towns.csv is also the input towns.csv, which it would write over"},
        {"-o m.svg --map m.svg --overwrite --columns lat,lon towns.csv",
         "--output m.svg is also the map's file --map m.svg, which it would write over"},
        {"--format kml --crs 27700 --columns lat,lon towns.csv",
         "--crs 27700: kml holds WGS84 longitudes and latitudes only (--crs 4326)"},
        {"--format gpx --crs 27700 --columns lat,lon towns.csv",
         "--crs 27700: gpx holds WGS84 longitudes and latitudes only (--crs 4326)"},
        {"--crs 27700 --columns lat,lon towns.csv",
         "--crs 27700: csv has no geometry; --crs is for geojson and gpkg"},
        {"--crs 3857 --columns lat,lon towns.csv", "--crs"},
        {"--layer x --columns lat,lon towns.csv", "--layer names the layer of --format gpkg"},
        {"--overwrite towns.csv", "--overwrite needs --output"},
        {"--numeric 1 towns.csv", "--numeric needs --columns"},
    };
    for (const Case& c : cases) {
        const RunResult run = RunShell(scratch, Program() + " " + c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        EXPECT_TRUE(Has(run.err, c.said)) << c.args << "\n" << run.err;
    }
    EXPECT_EQ(ReadFile(scratch.path() + "/old.gpkg"), "not mine");
    EXPECT_EQ(ReadFile(scratch.path() + "/towns.csv"), kTowns);
    // --overwrite replaces a file that is neither.
    const RunResult replaced = RunConvert(
        scratch,
        {"--format", "gpkg", "-o", "old.gpkg", "--overwrite", "--columns", "lat,lon", "towns.csv"});
    EXPECT_EQ(replaced.status, 1) << replaced.err;
    EXPECT_EQ(Sqlite(scratch, "old.gpkg", "SELECT count(*) FROM towns"), "6\n");
    // A longer file written over is cut to the new rows.
    scratch.Write("long.csv", std::string(100000, 'x'));
    RunShell(scratch, "printf 'TQ 30034 80403\\n' | " + Program() +
                          " -o long.csv --overwrite --fields error");
    EXPECT_EQ(ReadFile(scratch.path() + "/long.csv"), "input,error\nTQ 30034 80403,\n");
    // Any format to a file, nothing on standard output.
    const RunResult csv =
        RunConvert(scratch, {"-o", "rows.csv", "--columns", "lat,lon", "towns.csv"});
    EXPECT_EQ(csv.out, "");
    EXPECT_EQ(Lines(ReadFile(scratch.path() + "/rows.csv")).size(), 7u);
}

// NUL, malformed UTF-8, control characters, a field of 1 MiB and a record of
// 10 000 fields: the GeoPackage is one GDAL and SQLite accept, its texts
// well-formed UTF-8.
TEST(Gis, HostileBytesMakeASoundGeoPackage) {
    using namespace std::string_literals;
    ScratchFolder scratch;
    std::string controls;
    for (int c = 1; c < 32; ++c) {
        if (c != '\n' && c != '\r') {
            controls += static_cast<char>(c);
        }
    }
    scratch.Write("hostile.txt", "TQ 30034 80403\n"s + "a\0b"s + controls +
                                     "\x7f\xff\xfe \xed\xa0\x80 \xc0\xaf'\"\n" +
                                     std::string(1 << 20, 'x') + "\n51.5074, -0.1278\n");
    std::string wide;
    for (int i = 0; i < 10000; ++i) {
        wide += (i == 0 ? "" : ",") + std::string(i % 7 == 0 ? "Lat" : "f") + std::to_string(i);
    }
    wide += "\n";
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < 10000; ++i) {
            wide += (i == 0 ? "" : ",") + (i == 1 ? "51.5" : i == 2 ? "-0.12" : std::to_string(i));
        }
        wide += "\n";
    }
    scratch.Write("wide.csv", wide);
    struct Case {
        const char* args;
        const char* file;
        const char* layer;
        int rows;
    };
    for (const Case& c : {Case{"hostile.txt", "h.gpkg", "hostile", 4},
                          Case{"--columns 2,3 wide.csv", "w.gpkg", "wide", 3}}) {
        const RunResult run =
            RunShell(scratch, Program() + " --format gpkg -o " + c.file + " " + c.args);
        EXPECT_NE(run.status, 2) << c.args << "\n" << run.err;
        EXPECT_EQ(Sqlite(scratch, c.file, "PRAGMA integrity_check"), "ok\n") << c.args;
        EXPECT_EQ(Sqlite(scratch, c.file, std::string("SELECT count(*) FROM ") + c.layer),
                  std::to_string(c.rows) + "\n")
            << c.args;
        const GdalReading gdal = Ogrinfo(scratch, c.file);
        EXPECT_EQ(gdal.status, 0) << c.args << gdal.text.substr(0, 2000);
        EXPECT_EQ(gdal.features, c.rows) << c.args;
    }
    // NUL as its picture, each malformed byte U+FFFD, the rest as it was.
    EXPECT_EQ(
        Sqlite(scratch, "h.gpkg", "SELECT hex(input) FROM hostile WHERE fid = 2").substr(0, 14),
        "61E29080620102");
    EXPECT_EQ(Sqlite(scratch, "h.gpkg", "SELECT length(input) FROM hostile WHERE fid = 3"),
              std::to_string(1 << 20) + "\n");
    EXPECT_TRUE(Has(RunShell(scratch, Program() + " --format gpkg -o w2.gpkg --columns 2,3 "
                                                  "wide.csv")
                        .err,
                    "a GeoPackage layer holds at most 1990 input fields beside the result "
                    "columns: the last 8010 are left out"));
}

// The parser's refusal, or the conversion's, beside the error; empty on a
// converted row.
TEST(Gis, EveryRefusedRowSaysWhy) {
    ScratchFolder scratch;
    struct Case {
        const char* input;
        const char* error;
        const char* reason;
    };
    const Case cases[] = {
        {"51.5074, -0.1278", "", ""},
        {"51.5074, -0.1278 please", "not a position", "trailing words"},
        {"95, -0.1278", "not a position", "beyond 90\xC2\xB0"},
        {"TQ 300 8040", "not a position", "figure groups of unequal length"},
        {"51 30 75 N 0 7 39 W", "not a position", "75 seconds"},
        {"62, -30", "outside the National Grid", "outside the National Grid"},
        {"XX 300 804", "not a grid square", "letters that name no 100 km square"},
    };
    std::string text;
    for (const Case& c : cases) {
        text += std::string(c.input) + "\n";
    }
    scratch.Write("in.txt", text);
    const RunResult run = RunConvert(scratch, {"--fields", "error,reason", "in.txt"});
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), std::size(cases) + 1);
    EXPECT_EQ(rows[0], "input,error,reason");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(rows[i + 1].substr(rows[i + 1].find(',', std::string(cases[i].input).size())),
                  std::string(",") + cases[i].error + "," + cases[i].reason)
            << cases[i].input;
    }
    // A reason may quote the text's own characters, and commas: quoted or
    // escaped as each format needs.
    scratch.Write("q.txt", "51.5 <0.1\na (b) c\n");
    EXPECT_EQ(RunConvert(scratch, {"--fields", "reason", "q.txt"}).out,
              "input,reason\n51.5 <0.1,\"the character \"\"<\"\"\"\n"
              "a (b) c,\"letters other than N, S, E and W\"\n");
    for (const std::string format : {"geojson", "kml"}) {
        RunShell(scratch,
                 Program() + " --fields reason --format " + format + " q.txt > q." + format);
        const std::vector<std::string> rows =
            Lines(ReadStrictly(scratch, format, "q." + format).out);
        ASSERT_EQ(rows.size(), 2u) << format;
        EXPECT_TRUE(Has(rows[0], "the character \\\"<\\\"")) << rows[0];
    }

    // With OSTN15 the grid's own refusal; in a table, a record too long.
    scratch.Write("t.csv", "lat,lon,more\n62,-3\n51.5,-0.1,a,b\n");
    const std::vector<std::string> ostn15 =
        Lines(RunConvert(scratch, {"--transform", "ostn15", "--columns", "lat,lon", "--fields",
                                   "error,reason", "t.csv"})
                  .out);
    ASSERT_EQ(ostn15.size(), 3u);
    EXPECT_EQ(ostn15[1], "62,-3,,outside the OSTN15 grid,outside the OSTN15 grid");
    EXPECT_EQ(ostn15[2], "51.5,-0.1,a,too many fields,more fields than the header");
}

// Said once a run each: a position that converts only with latitude and
// longitude swapped, and a header that names an easting and northing read
// without --en.
TEST(Gis, HintsOfSwappedPositionsAndEastingNorthingHeaders) {
    ScratchFolder scratch;
    scratch.Write("lines.txt", "-0.1278, 51.5074\n-3.1883, 55.9533\n70, 30\n");
    const RunResult lines = RunConvert(scratch, {"lines.txt"});
    EXPECT_TRUE(Has(lines.err,
                    "lines.txt: record 1: -0.1278, 51.5074 converts only the other "
                    "way round, as 51.5074, -0.1278: its latitude and longitude may "
                    "be swapped\n"))
        << lines.err;
    EXPECT_EQ(lines.err.find("swapped", lines.err.find("swapped") + 1), std::string::npos)
        << lines.err;
    scratch.Write("t.csv", "name,lon,lat\na,-0.1278,51.5074\n");
    EXPECT_TRUE(Has(RunConvert(scratch, {"--columns", "lon,lat", "t.csv"}).err,
                    "(--columns lat,lon reads the fields so)"));
    // A row off the grid both ways, or one that converts, says nothing.
    scratch.Write("none.txt", "70, 30\n51.5074, -0.1278\n");
    EXPECT_FALSE(Has(RunConvert(scratch, {"none.txt"}).err, "swapped"));

    for (const std::string header : {"Easting,Northing", "EAST,NORTH", "x,y", "E,N"}) {
        scratch.Write("en.csv", header + "\n530034,180403\n");
        const std::string names = header.substr(0, header.find(','));
        const RunResult without = RunConvert(scratch, {"--columns", header, "en.csv"});
        EXPECT_TRUE(Has(without.err, "en.csv: the position fields '" + names + "' and '" +
                                         header.substr(header.find(',') + 1) +
                                         "' are named as an easting and northing but read as "
                                         "a latitude and longitude: give --en"))
            << without.err;
        EXPECT_FALSE(
            Has(RunConvert(scratch, {"--en", "--columns", header, "en.csv"}).err, "give --en"));
    }
}

TEST(Gis, DelimitersComeBackAsGiven) {
    ScratchFolder scratch;
    scratch.Write("s.csv", "name;lat;lon\n\"a;b\";51.5074;-0.1278\n");
    const std::string semicolons = RunConvert(scratch, {"--delimiter", ";", "--columns", "lat,lon",
                                                        "--fields", "easting", "s.csv"})
                                       .out;
    EXPECT_EQ(semicolons, "name;lat;lon;easting\n\"a;b\";51.5074;-0.1278;530028.75\n");
    EXPECT_EQ(RunConvert(scratch, {"--delimiter", ";", "--format", "csv", "--columns", "lat,lon",
                                   "--fields", "easting", "s.csv"})
                  .out,
              "name,lat,lon,easting\na;b,51.5074,-0.1278,530028.75\n");
    scratch.Write("t.tsv", "name\tlat\tlon\na\t51.5074\t-0.1278\n");
    EXPECT_EQ(RunConvert(scratch, {"--delimiter", "\\t", "--columns", "lat,lon", "--fields",
                                   "easting", "t.tsv"})
                  .out,
              "name\tlat\tlon\teasting\na\t51.5074\t-0.1278\t530028.75\n");
}

// Nothing is written for an input that cannot be opened, nor a header whose
// input part would be empty.
TEST(Gis, NoHeaderWithoutInput) {
    ScratchFolder scratch;
    const RunResult missing = RunConvert(scratch, {"missing.txt"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    const RunResult empty = RunConvert(scratch, {"--columns", "lat,lon"});  // /dev/null
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
    // A GeoPackage of no input is no file; of an empty one, an empty layer.
    EXPECT_EQ(RunConvert(scratch, {"--format", "gpkg", "-o", "m.gpkg", "missing.txt"}).status, 2);
    EXPECT_EQ(RunShell(scratch, "test -e m.gpkg").status, 1);
    scratch.Write("empty.csv", "");
    EXPECT_EQ(
        RunConvert(scratch, {"--format", "gpkg", "-o", "e.gpkg", "--columns", "2", "empty.csv"})
            .status,
        0);
    EXPECT_TRUE(Has(FieldTypes(scratch, "e.gpkg"), "Feature Count: 0"));
}

// The writer writes the workers' features in input order: the same rows at
// any number of threads (GDAL's CSV of each).
TEST(Gis, GeoPackageRowsAreTheSameAtAnyNumberOfThreads) {
    ScratchFolder scratch;
    std::string text;
    for (int i = 0; i < 30000; ++i) {
        const double f = (i % 997) / 997.0;
        text += i % 5 == 3
                    ? "rubbish\n"
                    : std::to_string(50 + 8 * f) + ", " + std::to_string(-6 + 7.5 * f) + "\n";
    }
    scratch.Write("in.txt", text);
    for (const std::string jobs : {"1", "8"}) {
        RunConvert(scratch,
                   {"--format", "gpkg", "-o", "j" + jobs + ".gpkg", "-j", jobs, "--all", "in.txt"});
        RunShell(scratch, Ogr(ZORIDIVOD_OGR2OGR) + " -f CSV -lco GEOMETRY=AS_WKT j" + jobs +
                              ".csv j" + jobs + ".gpkg");
    }
    const std::string one = ReadFile(scratch.path() + "/j1.csv");
    EXPECT_EQ(Lines(one).size(), 30001u);
    EXPECT_TRUE(one == ReadFile(scratch.path() + "/j8.csv")) << "the rows differ";
    // The packed R-tree, three levels here, as SQLite checks it, and a GIS's
    // query of a box through it finds the rows whose figures lie inside.
    EXPECT_EQ(Sqlite(scratch, "j8.gpkg", "SELECT rtreecheck('rtree_in_geom')"), "ok\n");
    EXPECT_EQ(Sqlite(scratch, "j8.gpkg",
                     "SELECT count(*) FROM [in] JOIN rtree_in_geom r ON r.id = [in].fid WHERE "
                     "r.minx <= wgs84_lon AND wgs84_lon <= r.maxx AND r.miny <= wgs84_lat AND "
                     "wgs84_lat <= r.maxy"),
              "24000\n");
    const std::string inside = Sqlite(scratch, "j8.gpkg",
                                      "SELECT count(*) FROM [in] WHERE wgs84_lon BETWEEN -3.05 AND "
                                      "-2.05 AND wgs84_lat BETWEEN 53.05 AND 54.05");
    const RunResult query = RunShell(
        scratch, Ogr(ZORIDIVOD_OGRINFO) + " -ro -q -al -spat -3.05 53.05 -2.05 54.05 j8.gpkg");
    int found = 0;
    for (const std::string& line : Lines(query.out)) {
        found += line.starts_with("OGRFeature(") ? 1 : 0;
    }
    EXPECT_GT(found, 100);
    EXPECT_EQ(std::to_string(found) + "\n", inside);
}

}  // namespace
}  // namespace batch::test_support
