// Tables as a GIS analyst hands them over: a header by default, fields named
// by it, rows that all have its width whatever the records are, other
// separators, TSV that reads back, and the hints that a run which reads a
// table the wrong way gives.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "run_convert.h"

namespace batch::test_support {
namespace {

constexpr const char* kResultNames =
    "wgs84_lat,wgs84_lon,osgb36_lat,osgb36_lon,easting,northing,grid_ref,error";

TEST(Tables, FieldsByNumberOrHeaderName) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.csv",
                                         "id,Lat,lon,Grid Ref,LAT\n"
                                         "1,51.5074,-0.1278,TQ 30034 80403,x\n");
    const std::string london = std::string("id,Lat,lon,Grid Ref,LAT,") + kResultNames + "\n" +
                               "1,51.5074,-0.1278,TQ 30034 80403,x," + kLondonResults + "\n";
    // An exact name first ("Lat", not "LAT"), else the one name that matches
    // but for case ("lon" for "LON").
    for (const std::string columns : {"2,3", "Lat,lon", "Lat,LON"}) {
        const RunResult run = RunConvert(scratch, {"--columns", columns, in});
        EXPECT_EQ(run.status, 0) << columns << "\n" << run.err;
        EXPECT_EQ(run.out, london) << columns;
    }
    const RunResult grid = RunConvert(scratch, {"--columns", "grid ref", in});
    EXPECT_EQ(Lines(grid.out).at(1),
              std::string("1,51.5074,-0.1278,TQ 30034 80403,x,") + kTqResults);

    // A name that the header lacks, or has twice but for case: a usage error
    // that lists the header's names, and nothing converted.
    for (const std::string columns : {"latitude,lon", "lat,lon"}) {
        const RunResult bad = RunConvert(scratch, {"--columns", columns, in});
        EXPECT_EQ(bad.status, 2) << columns;
        EXPECT_EQ(bad.out, "") << columns;
        EXPECT_NE(bad.err.find("of the header: 'id', 'Lat', 'lon', 'Grid Ref', 'LAT'\n"),
                  std::string::npos)
            << bad.err;
    }
    const RunResult header_only = RunConvert(scratch, {"--columns", "lat", in});
    EXPECT_NE(header_only.err.find("'lat' names 2 fields of the header"), std::string::npos)
        << header_only.err;
}

// Short records are filled, long ones cut and written whole on standard
// error with their place, a blank line is a short record: every row has the
// header's width and the result columns stay where the header says.
TEST(Tables, EveryRowHasTheWidthOfTheHeader) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.csv",
                                         "id,name,lat,lon\n"
                                         "1,London,51.5074,-0.1278\n"
                                         "2,\"Long, too\",51.5,-0.1,extra,\"and \"\"more\"\"\"\n"
                                         "3,Short\n"
                                         "\n"
                                         "4,London,51.5074,-0.1278\n");
    const RunResult run = RunConvert(scratch, {"--columns", "3,4", in});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> expected = {
        std::string("id,name,lat,lon,") + kResultNames,
        std::string("1,London,51.5074,-0.1278,") + kLondonResults,
        "2,\"Long, too\",51.5,-0.1,,,,,,,,too many fields",
        "3,Short,,,,,,,,,,not a position",
        ",,,,,,,,,,,not a position",
        std::string("4,London,51.5074,-0.1278,") + kLondonResults,
    };
    EXPECT_EQ(Lines(run.out), expected);
    EXPECT_NE(run.err.find("in.csv: record 3: too many fields (6 for 4): "
                           "2,\"Long, too\",51.5,-0.1,extra,\"and \"\"more\"\"\"\n"),
              std::string::npos)
        << run.err;
    // Named once, for the first short record.
    EXPECT_NE(run.err.find("in.csv: record 4 has 2 fields, not field 3 of --columns"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("record 5"), std::string::npos) << run.err;

    // A record over 1 MiB keeps the width too; without a header the first
    // record gives it.
    const std::string mib(std::size_t{1} << 20, 'z');
    const RunResult big = RunConvert(
        scratch,
        {"--columns", "2", "--no-header",
         scratch.Write("big.csv", "a,TQ 30034 80403,b\n" + mib + "x\nc,TQ 30034 80403\n")});
    const std::vector<std::string> rows = Lines(big.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], ",,,,,,,,,,not a position");
    EXPECT_EQ(rows[2], std::string("c,TQ 30034 80403,,") + kTqResults);
}

TEST(Tables, OtherSeparatorsInAndOut) {
    ScratchFolder scratch;
    const std::string in =
        scratch.Write("in.csv", "name;lat;lon\n\"a;b\";51.5074;-0.1278\nc,d;51.5074;-0.1278\n");
    // Without --format the rows come back with the input's separator; with
    // --format csv, with commas.
    const RunResult semicolons =
        RunConvert(scratch, {"--delimiter", ";", "--format", "csv", "--columns", "2,3", in});
    EXPECT_EQ(Lines(semicolons.out),
              (std::vector<std::string>{std::string("name,lat,lon,") + kResultNames,
                                        std::string("a;b,51.5074,-0.1278,") + kLondonResults,
                                        std::string("\"c,d\",51.5074,-0.1278,") + kLondonResults}));
    const RunResult kept = RunConvert(scratch, {"--delimiter", ";", "--columns", "2,3", in});
    std::string london = kLondonResults;
    std::replace(london.begin(), london.end(), ',', ';');
    std::string names = kResultNames;
    std::replace(names.begin(), names.end(), ',', ';');
    EXPECT_EQ(Lines(kept.out), (std::vector<std::string>{"name;lat;lon;" + names,
                                                         "\"a;b\";51.5074;-0.1278;" + london,
                                                         "c,d;51.5074;-0.1278;" + london}));

    // --tsv reads and writes tabs; --format or --delimiter given beside it wins.
    const std::string tsv = scratch.Write("in.tsv", "name\tlat\tlon\na,b\t51.5074\t-0.1278\n");
    const RunResult to_csv =
        RunConvert(scratch, {"--tsv", "--format", "csv", "--columns", "2,3", tsv});
    EXPECT_EQ(Lines(to_csv.out).at(1), std::string("\"a,b\",51.5074,-0.1278,") + kLondonResults);
    const RunResult from_csv =
        RunConvert(scratch, {"--delimiter", ",", "--tsv", "--columns", "1", "--no-header",
                             scratch.Write("ref.csv", "TQ 30034 80403,x\n")});
    EXPECT_EQ(from_csv.out.substr(0, 17), "TQ 30034 80403\tx\t");
}

// What --tsv writes reads back with --tsv --columns 1 as the inputs it was
// written from, but for tabs, which are written as blanks: the GeoJSON of
// the second run holds each input field as it was read.
TEST(Tables, TsvReadsBack) {
    ScratchFolder scratch;
    struct Case {
        const char* input;
        const char* read_back;  // as a JSON string of ASCII
    };
    const Case cases[] = {
        {"51.5074\t-0.1278", "\"51.5074 -0.1278\""},
        {"\"51.5074, -0.1278\"", "\"\\\"51.5074, -0.1278\\\"\""},
        {"51\xC2\xB0"
         "30'26.6\"N 0\xC2\xB0"
         "07'39\"W",
         "\"51\\u00b030'26.6\\\"N 0\\u00b007'39\\\"W\""},
        {"\"", "\"\\\"\""},
        {"", "\"\""},
        {"x\"y\"", "\"x\\\"y\\\"\""},
    };
    std::string text;
    for (const Case& c : cases) {
        text += std::string(c.input) + "\n";
    }
    const RunResult first = RunConvert(scratch, {"--tsv", scratch.Write("in.txt", text)});
    scratch.Write("rows.tsv", first.out);
    RunShell(scratch, Program() + " --tsv --columns 1 --format geojson rows.tsv > back.geojson");
    const RunResult back = ReadStrictly(scratch, "geojson", "back.geojson");
    const std::vector<std::string> features = Lines(back.out);
    ASSERT_EQ(features.size(), std::size(cases)) << back.out << back.err;
    for (std::size_t i = 0; i < features.size(); ++i) {
        EXPECT_NE(features[i].find(std::string("{\"input\": ") + cases[i].read_back + ", "),
                  std::string::npos)
            << features[i];
    }
    // A CR ends a line, so only a quoted field of a table holds one.
    scratch.Write("cr.csv", "input\n\"a\rb\"\n");
    RunShell(scratch, Program() + " --tsv --columns 1 cr.csv > cr.tsv");
    RunShell(scratch, Program() + " --tsv --columns 1 --format geojson cr.tsv > cr.geojson");
    const std::vector<std::string> cr = Lines(ReadStrictly(scratch, "geojson", "cr.geojson").out);
    ASSERT_EQ(cr.size(), 1u);
    EXPECT_NE(cr[0].find("{\"input\": \"a\\rb\", "), std::string::npos) << cr[0];
}

// Each hint once, in its place among what is said, and the same at any
// number of threads.
TEST(Tables, HintsForATableReadTheWrongWay) {
    ScratchFolder scratch;
    std::string towns = "id;name;lat;lon\n";
    for (int i = 0; i < 3000; ++i) {
        towns += std::to_string(i) + ";Town;51.5;-0.1\n";
    }
    const std::string in = scratch.Write("towns.csv", towns);
    const RunResult lines = RunConvert(scratch, {"-j1", in});
    EXPECT_EQ(lines.err,
              "zoridivod-convert: " + in +
                  ": record 1: not a position: letters among the figures\n"
                  "zoridivod-convert: " +
                  in +
                  " looks like a table with a header (id, name, lat, "
                  "lon): name its position's fields with --columns (--columns 'lat,lon') and "
                  "--delimiter ';'\n");
    EXPECT_EQ(RunConvert(scratch, {"-j8", in}).err, lines.err);
    // Lines that are positions, or bad lines of one field, give no hint.
    for (const char* text : {"51.5;-0.1\nid;name\n1;x\n", "rubbish\nmore\nmore\n"}) {
        const RunResult no_hint = RunConvert(scratch, {scratch.Write("p.txt", text)});
        EXPECT_EQ(no_hint.err.find("looks like a table"), std::string::npos) << no_hint.err;
    }

    // A header whose own position fields read as a position: no header.
    const std::string no_header = scratch.Write("n.csv", "51.5,-0.1\n52.5,-1.1\n");
    const RunResult headless = RunConvert(scratch, {"--columns", "1,2", no_header});
    EXPECT_EQ(headless.err, "zoridivod-convert: " + no_header +
                                ": the header's position fields read as a position: if the "
                                "file has no header, give --no-header\n");
    EXPECT_EQ(Lines(headless.out).size(), 2u);
    EXPECT_EQ(RunConvert(scratch, {"--columns", "1,2", "--no-header", no_header}).err, "");

    // Fields beyond every record: said once, for the first.
    const RunResult beyond = RunConvert(scratch, {"--columns", "9", in, "--delimiter", ";"});
    EXPECT_EQ(beyond.err, "zoridivod-convert: " + in +
                              ": record 2 has 4 fields, not field 9 of --columns: its row, and "
                              "any such, is not a position\n");
    EXPECT_EQ(beyond.status, 1);
}

// A later file's header must be the first one's: else its fields would
// stand under other names, and the file is left out.
TEST(Tables, ALaterFileWithAnotherHeaderIsLeftOut) {
    ScratchFolder scratch;
    const std::string a = scratch.Write("a.csv", "lat,lon\n51.5074,-0.1278\n");
    const std::string b = scratch.Write("b.csv", "lon,lat\n-0.1278,51.5074\n");
    const std::string c = scratch.Write("c.csv", "lat,lon\n51.5074,-0.1278\n");
    const RunResult run = RunConvert(scratch, {"--columns", "lat,lon", a, b, c});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Lines(run.out).size(), 3u);
    EXPECT_EQ(run.err, "zoridivod-convert: " + b + ": its header is not that of " + a +
                           "; the file is left out\n");
}

// --height takes a header name like --columns, and the heights are result
// columns like the others: --fields places them, with --height only, and
// --height adds those that --fields does not name, as --all does.
TEST(Tables, HeightsByNameAndAmongTheFields) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.csv", "lat,lon,h\n51.5,-0.1,50\n");
    const RunResult named =
        RunConvert(scratch, {"--transform", "ostn15", "--columns", "lat,lon", "--height", "H", in});
    const RunResult numbered =
        RunConvert(scratch, {"--transform", "ostn15", "--columns", "1,2", "--height", "3", in});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, numbered.out);
    EXPECT_NE(named.out.find(",error,ellipsoidal_height,odn_height\n"), std::string::npos)
        << named.out;
    const RunResult chosen =
        RunConvert(scratch, {"--transform", "ostn15", "--columns", "lat,lon", "--height", "h",
                             "--fields", "odn_height,grid_ref", in});
    const std::vector<std::string> rows = Lines(chosen.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "lat,lon,h,odn_height,grid_ref,ellipsoidal_height");
    const std::vector<std::string> cells = Cells(rows[1], ',');
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(Cells(Lines(named.out).at(1), ',').back(), cells[3]);  // the same ODN height
    EXPECT_EQ(cells[5], "50.000");
    EXPECT_EQ(cells[4].substr(0, 3), "TQ ");

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--fields", "odn_height"},
          std::vector<std::string>{"--transform", "ostn15", "--columns", "lat,lon", "--height",
                                   "lat", in}}) {
        const RunResult bad = RunConvert(scratch, args);
        EXPECT_EQ(bad.status, 2) << args[0];
        EXPECT_EQ(bad.out, "") << args[0];
    }
}

}  // namespace
}  // namespace batch::test_support
