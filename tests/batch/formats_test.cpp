// GeoJSON, KML and GPX as a GIS reads them: GDAL's ogrinfo opens each with
// its features and points, Python's strict JSON and XML readers parse them
// whatever bytes the input held, --fields chooses their columns, and the
// rows are the same bytes at any number of threads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "run_convert.h"

namespace batch::test_support {
namespace {

// The WGS84 points of the rows of a CSV run that converted, from their
// wgs84_lat and wgs84_lon columns, the 8th and 7th from the end.
std::vector<Point> ConvertedPoints(const std::string& csv) {
    std::vector<Point> points;
    const std::vector<std::string> rows = Lines(csv);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> cells = Cells(rows[i], ',');
        if (cells.back().empty()) {
            points.emplace_back(std::stod(cells[cells.size() - 7]),
                                std::stod(cells[cells.size() - 8]));
        }
    }
    return points;
}

constexpr const char* kTowns =
    "id,name,lat,lon\n"
    "1,London,51.5074,-0.1278\n"
    "2,Nowhere,x,y\n"
    "3,Edinburgh,55.9533,-3.1883\n"
    "4,Atlantic,60,-20\n"
    "5,\"Cardiff, Wales\",51.4816,-3.1791\n"
    "6,Pole,+51.50,-.5\n";

TEST(Formats, EachOpensInGdalWithItsFeaturesAndPoints) {
    ScratchFolder scratch;
    const std::string towns = scratch.Write("towns.csv", kTowns);
    const RunResult csv = RunConvert(scratch, {"--columns", "lat,lon", towns});
    const std::vector<Point> converted = ConvertedPoints(csv.out);
    ASSERT_EQ(converted.size(), 4u);
    EXPECT_EQ(converted[3], Point(-0.5, 51.5));  // "+51.50" and "-.5" as numbers

    struct Case {
        const char* format;
        const char* layer;
        int features;  // every record, or (GPX) those that converted
    };
    for (const Case& c :
         {Case{"geojson", "", 6}, Case{"kml", "", 6}, Case{"gpx", "waypoints", 4}}) {
        const std::string file = scratch.path() + "/towns." + c.format;
        const RunResult run =
            RunShell(scratch, Program() + " --columns lat,lon --name name --format " + c.format +
                                  " towns.csv > " + file);
        EXPECT_EQ(run.status, 1) << c.format;  // some rows did not convert
        const GdalReading gdal = Ogrinfo(scratch, file, c.layer);
        EXPECT_EQ(gdal.status, 0) << gdal.text;
        EXPECT_EQ(gdal.features, c.features) << c.format << "\n" << gdal.text;
        EXPECT_EQ(gdal.points, converted) << c.format << "\n" << gdal.text;
        EXPECT_NE(gdal.text.find("= Cardiff, Wales"), std::string::npos) << gdal.text;
        if (std::string(c.format) != "gpx") {  // the fields of every record
            EXPECT_NE(gdal.text.find("error (String) = not a position"), std::string::npos)
                << gdal.text;
            EXPECT_NE(gdal.text.find("grid_ref (String) = NT 25897 74001"), std::string::npos)
                << gdal.text;
        } else {
            EXPECT_NE(gdal.text.find("desc (String) = NT 25897 74001"), std::string::npos)
                << gdal.text;
        }
    }
}

// GPX has no place for a record without a point: each is named on standard
// error, and then their count.
TEST(Formats, GpxListsTheRecordsItLeavesOut) {
    ScratchFolder scratch;
    const RunResult run = RunConvert(scratch, {"--columns", "lat,lon", "--format", "gpx", "-j1",
                                               scratch.Write("towns.csv", kTowns)});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("towns.csv: record 3: not in the GPX file: not a position\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("towns.csv: record 5: not in the GPX file: outside the National Grid"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(": 2 records without a converted position left out of the GPX file\n"),
              std::string::npos)
        << run.err;
}

TEST(Formats, HostileBytesMakeWellFormedFiles) {
    using namespace std::string_literals;
    ScratchFolder scratch;
    // Line mode: every control character but the line ends, XML's and
    // JSON's special characters, invalid UTF-8 and a valid position after
    // them all.
    std::string lines = "TQ 30034 80403\n";
    std::string controls;
    for (int c = 1; c < 32; ++c) {
        if (c != '\n' && c != '\r') {
            controls += static_cast<char>(c);
        }
    }
    lines += "a\0b"s + controls + "\x7f<&>\"'\\ ]]> \xff\xfe \xed\xa0\x80 \xc0\xaf \xef\xbf\xbe\n";
    lines += "\xef\xbb\xbf\"\n51.5074, -0.1278\n";
    scratch.Write("hostile.txt", lines);
    // A table whose header names clash with each other and with the results.
    scratch.Write("clash.csv",
                  "name,name,easting,name_2,\"a\x01<b>\",lat,lon\n"
                  "x,y,z,w,v,51.5074,-0.1278\n");

    for (const std::string format : {"geojson", "kml", "gpx"}) {
        for (const std::string& args :
             {std::string("hostile.txt"), std::string("--columns lat,lon --name 5 clash.csv")}) {
            const std::string file = scratch.path() + "/out." + format;
            RunShell(scratch, Program() + " --format " + format + " " + args + " > " + file);
            const RunResult strict = ReadStrictly(scratch, format, file);
            EXPECT_EQ(strict.status, 0) << format << " " << args << "\n" << strict.err;
            const int features = args == "hostile.txt" ? (format == "gpx" ? 2 : 4) : 1;
            EXPECT_EQ(Lines(strict.out).size(), static_cast<std::size_t>(features))
                << format << " " << args << "\n"
                << strict.out;
            const GdalReading gdal = Ogrinfo(scratch, file, format == "gpx" ? "waypoints" : "");
            EXPECT_EQ(gdal.features, features) << format << " " << args << "\n" << gdal.text;
        }
    }

    // What the readers read back: the text, with each malformed byte U+FFFD
    // and (in XML) each control but tab, line feed and carriage return its
    // picture; the clashing names made unique.
    RunShell(scratch, Program() + " --format geojson hostile.txt > h.geojson");
    const std::vector<std::string> json = Lines(ReadStrictly(scratch, "geojson", "h.geojson").out);
    ASSERT_EQ(json.size(), 4u);
    EXPECT_NE(json[1].find("\"input\": \"a\\u0000b\\u0001\\u0002"), std::string::npos) << json[1];
    EXPECT_NE(json[1].find("\\u001f\\u007f<&>\\\"'\\\\ ]]> \\ufffd\\ufffd \\ufffd\\ufffd\\ufffd "
                           "\\ufffd\\ufffd \\ufffe\""),
              std::string::npos)
        << json[1];
    EXPECT_NE(json[2].find("\"input\": \"\\ufeff\\\"\""), std::string::npos) << json[2];
    RunShell(scratch, Program() + " --format kml hostile.txt > h.kml");
    const std::vector<std::string> kml = Lines(ReadStrictly(scratch, "kml", "h.kml").out);
    ASSERT_EQ(kml.size(), 4u);
    EXPECT_NE(kml[1].find("[\"input\", \"a\\u2400b\\u2401\\u2402\\u2403\\u2404\\u2405\\u2406"
                          "\\u2407\\u2408\\t\\u240b"),
              std::string::npos)
        << kml[1];
    EXPECT_NE(kml[1].find("\\u240c\\u240e"), std::string::npos) << kml[1];
    EXPECT_NE(kml[1].find("\\u241f\\u2421<&>\\\"'\\\\ ]]> \\ufffd\\ufffd \\ufffd\\ufffd\\ufffd "
                          "\\ufffd\\ufffd \\ufffd\"]"),
              std::string::npos)
        << kml[1];

    RunShell(scratch, Program() + " --format geojson --columns lat,lon clash.csv > c.geojson");
    const std::vector<std::string> clash = Lines(ReadStrictly(scratch, "geojson", "c.geojson").out);
    ASSERT_EQ(clash.size(), 1u);
    EXPECT_NE(clash[0].find("{\"name\": \"x\", \"name_3\": \"y\", \"easting_2\": \"z\", "
                            "\"name_2\": \"w\", \"a\\u0001<b>\": \"v\", \"lat\": \"51.5074\""),
              std::string::npos)
        << clash[0];
    EXPECT_NE(clash[0].find("\"easting\": 530028.75"), std::string::npos) << clash[0];
}

TEST(Formats, FieldsChooseTheResultColumnsInEveryFormat) {
    ScratchFolder scratch;
    scratch.Write("in.txt", "TQ 30034 80403\n");
    const std::string fields = "--fields grid_ref,wgs84_lon_dms_sec,easting";
    const RunResult csv = RunShell(scratch, Program() + " " + fields + " in.txt");
    EXPECT_EQ(csv.out,
              "input,grid_ref,wgs84_lon_dms_sec,easting\n"
              "TQ 30034 80403,TQ 30034 80403,39.78,530034\n");
    // --all appends the other notations and the reason to those named.
    const RunResult all = RunShell(scratch, Program() + " " + fields + " --all in.txt");
    EXPECT_EQ(Lines(all.out).at(0).substr(0, 66),
              "input,grid_ref,wgs84_lon_dms_sec,easting,osgb36_lat_deg,osgb36_lat");
    EXPECT_EQ(Cells(Lines(all.out).at(0), ',').size(), 4u + 16u + 1u);
    EXPECT_TRUE(Lines(all.out).at(0).ends_with(",wgs84_lon_dms_hemisphere,reason")) << all.out;

    RunShell(scratch, Program() + " --format geojson " + fields + " in.txt > f.geojson");
    EXPECT_EQ(Lines(ReadStrictly(scratch, "geojson", "f.geojson").out),
              std::vector<std::string>{"[[-0.1277159, 51.5076046], {\"input\": \"TQ 30034 80403\", "
                                       "\"grid_ref\": \"TQ 30034 80403\", \"wgs84_lon_dms_sec\": "
                                       "\"39.78\", \"easting\": 530034}]"});
    RunShell(scratch, Program() + " --format kml " + fields + " in.txt > f.kml");
    EXPECT_EQ(Lines(ReadStrictly(scratch, "kml", "f.kml").out),
              std::vector<std::string>{
                  "[\"TQ 30034 80403\", \"-0.1277159,51.5076046\", [[\"input\", \"TQ 30034 "
                  "80403\"], [\"grid_ref\", \"TQ 30034 80403\"], [\"wgs84_lon_dms_sec\", "
                  "\"39.78\"], [\"easting\", \"530034\"]]]"});
}

// In line mode the one field that can name a placemark is the input.
TEST(Formats, LineModeNamesByTheInput) {
    ScratchFolder scratch;
    scratch.Write("in.txt", "tq 300 804\n");
    RunShell(scratch, Program() + " --format kml --name input --fields error in.txt > n.kml");
    EXPECT_EQ(Lines(ReadStrictly(scratch, "kml", "n.kml").out),
              std::vector<std::string>{"[\"tq 300 804\", \"-0.1282067,51.5075855\", [[\"input\", "
                                       "\"tq 300 804\"], [\"error\", \"\"]]]"});
    const RunResult other = RunConvert(scratch, {"--format", "kml", "--name", "site", "in.txt"});
    EXPECT_EQ(other.status, 2);
    EXPECT_NE(other.err.find("--name 'site' names no field of a line: 'input'"), std::string::npos)
        << other.err;
}

// Every row has the width of the first record, so a field number beyond it
// would leave every placemark and waypoint without a name: refused before
// any row, in line mode and in tables with and without a header.
TEST(Formats, ANameFieldBeyondTheRowsIsAUsageError) {
    ScratchFolder scratch;
    scratch.Write("in.txt", "tq 300 804\n");
    scratch.Write("towns.csv", "id,lat,lon\n1,51.5,-0.1\n");
    scratch.Write("bare.csv", "51.5,-0.1\n");
    const std::pair<std::string, std::string> cases[] = {
        {"--format kml --name 2 in.txt", "--name 2 names no field of a line: 'input'"},
        {"--format gpx --columns lat,lon --name 4 towns.csv",
         "towns.csv: --name 4 names no field of the header: 'id', 'lat', 'lon'"},
        {"--format kml --no-header --columns 1,2 --name 3 bare.csv",
         "bare.csv: --name 3 names no field of the first record, which has 2"},
    };
    for (const auto& [args, said] : cases) {
        const RunResult run = RunShell(scratch, Program() + " " + args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        EXPECT_EQ(run.err, "zoridivod-convert: " + said + "\n") << args;
    }
}

// An empty input is still a whole document.
TEST(Formats, NoRecordsMakeAnEmptyDocument) {
    ScratchFolder scratch;
    for (const std::string format : {"geojson", "kml", "gpx"}) {
        for (const std::string mode : {"", "--columns 1"}) {
            const std::string file = scratch.path() + "/empty." + format;
            const RunResult run = RunShell(
                scratch, Program() + " --format " + format + " " + mode + " < /dev/null > " + file);
            EXPECT_EQ(run.status, 0) << format << " " << mode;
            const RunResult strict = ReadStrictly(scratch, format, file);
            EXPECT_EQ(strict.status, 0) << format << " " << mode << "\n" << strict.err;
            EXPECT_EQ(strict.out, "") << format << " " << mode;
        }
    }
}

// Features are made by the workers: the files are the same bytes at any
// number of threads, and so is what is said on standard error.
TEST(Formats, SameBytesAtAnyNumberOfThreads) {
    ScratchFolder scratch;
    std::string text;
    for (int i = 0; i < 60000; ++i) {
        const double f = (i % 997) / 997.0;
        switch (i % 4) {
            case 0:
                text += std::to_string(50 + 8 * f) + ", " + std::to_string(-6 + 7.5 * f) + "\n";
                break;
            case 1:
                text += "TQ " + std::to_string(10000 + i % 89999) + " 50000\n";
                break;
            case 2:
                text += i % 8 == 2 ? "rubbish <&>\n" : "70 -30\n";
                break;
            default:
                text += "NN" + std::to_string(1000 + i % 8999) + "\n";
        }
    }
    const std::string in = scratch.Write("in.txt", text);
    for (const std::string format : {"geojson", "kml", "gpx"}) {
        const RunResult one = RunConvert(scratch, {"--format", format, "-j1", in});
        const RunResult many = RunConvert(scratch, {"--format", format, "-j8", in});
        EXPECT_EQ(one.status, 1);
        EXPECT_TRUE(one.out == many.out) << format << ": the outputs differ";
        EXPECT_TRUE(one.err == many.err) << format << ": what they say differs";
        const std::string file = scratch.Write("many." + format, many.out);
        EXPECT_EQ(Ogrinfo(scratch, file, format == "gpx" ? "waypoints" : "").features,
                  format == "gpx" ? 45000 : 60000)
            << format;
    }
}

}  // namespace
}  // namespace batch::test_support
