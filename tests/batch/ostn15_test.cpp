// zoridivod-convert with --transform ostn15 and --height: the texts it
// writes against Ordnance Survey's published test points, points outside the
// grid and the geoid, grids that cannot be used, and the default left as it
// was. The log gives the worst and mean distances of the shown texts of
// both transformations from the published figures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "grid_faults.h"
#include "run_convert.h"
#include "test_points.h"

namespace batch::test_support {
namespace {

using ostn15_test::ById;
using ostn15_test::Describe;
using ostn15_test::FaultyFolder;
using ostn15_test::GridFault;
using ostn15_test::MakeFaultyFolder;
using ostn15_test::Pair;
using ostn15_test::ReadPoints;
using ostn15_test::Spread;

// The shown texts: 2 decimals of a metre (5 mm) and 7 decimals of a degree
// (5.6 mm north-south) of rounding on top of the 8 mm of the transformation.
constexpr double kShownTolerance = 0.012;  // metres
// 3 decimals of a metre on top of the 2 mm of the geoid.
constexpr double kShownHeightTolerance = 0.0025;

std::string Text(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

double Number(const std::string& cell) {
    return std::strtod(cell.c_str(), nullptr);
}

// One input file of `lines`, the program's rows of it as cells.
std::vector<std::vector<std::string>> Rows(const std::vector<std::string>& args,
                                           const std::vector<std::string>& lines,
                                           int expected_status = 0) {
    ScratchFolder scratch;
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    std::vector<std::string> all = {"--tsv", "--no-header"};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back(scratch.Write("in.txt", text));
    const RunResult run = RunConvert(scratch, all);
    EXPECT_EQ(run.status, expected_status) << run.err;
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Lines(run.out)) {
        rows.push_back(Cells(line));
    }
    EXPECT_EQ(rows.size(), lines.size());
    return rows;
}

// Columns of a line-mode row.
enum Column { kInput, kWgs84Lat, kWgs84Lon, kOsgb36Lat, kOsgb36Lon, kEast, kNorth, kRef, kError };

TEST(PublishedPoints, ShownEastingsAndNorthingsWithinTwelveMillimetres) {
    const auto published = ById(ReadPoints("OSTN15_TestOutput_ETRStoOSGB.txt"));
    std::vector<std::string> ids, lines;
    for (const auto& in : ReadPoints("OSTN15_TestInput_ETRStoOSGB.txt")) {
        const auto lat_lon = Pair(in, 0);
        ASSERT_TRUE(lat_lon);
        ids.push_back(in.id);
        lines.push_back(Text(lat_lon->first) + " " + Text(lat_lon->second));
    }
    for (const char* transform : {"ostn15", "helmert"}) {
        const bool ostn15 = std::string(transform) == "ostn15";
        Spread spread;
        const auto rows = Rows({"--transform", transform}, lines);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(ids[i] + " " + transform);
            const auto en = Pair(published.at(ids[i]), 0);
            ASSERT_TRUE(en && rows[i].size() == 9);
            ASSERT_EQ(rows[i][kError], "");
            const double metres = std::hypot(Number(rows[i][kEast]) - en->first,
                                             Number(rows[i][kNorth]) - en->second);
            if (ostn15) {
                EXPECT_LE(metres, kShownTolerance);
            }
            spread.Add(ids[i], metres);
        }
        spread.Print(ostn15 ? "shown E/N, OSTN15:" : "shown E/N, Helmert:");
    }
}

TEST(PublishedPoints, ShownWgs84PositionsWithinTwelveMillimetres) {
    const auto published = ById(ReadPoints("OSTN15_TestOutput_OSGBtoETRS.txt"));
    std::vector<std::string> ids, lines;
    for (const auto& in : ReadPoints("OSTN15_TestInput_OSGBtoETRS.txt")) {
        const auto en = Pair(in, 0);
        ASSERT_TRUE(en);
        ids.push_back(in.id);
        lines.push_back(Text(en->first) + " " + Text(en->second));
    }
    for (const char* transform : {"ostn15", "helmert"}) {
        const bool ostn15 = std::string(transform) == "ostn15";
        Spread spread;
        const auto rows = Rows({"--en", "--transform", transform}, lines);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(ids[i] + " " + transform);
            const auto lat_lon = Pair(published.at(ids[i]), 0);
            ASSERT_TRUE(lat_lon && rows[i].size() == 9);
            ASSERT_EQ(rows[i][kError], "");
            const double metres =
                ostn15_test::GroundMetres({lat_lon->first, lat_lon->second},
                                          {Number(rows[i][kWgs84Lat]), Number(rows[i][kWgs84Lon])});
            if (ostn15) {
                EXPECT_LE(metres, kShownTolerance);
            }
            spread.Add(ids[i], metres);
        }
        spread.Print(ostn15 ? "shown WGS84, OSTN15:" : "shown WGS84, Helmert:");
    }
}

// Each height column is the row's own height and the other one, both ways:
// forward rows from OS's ellipsoidal heights, and rows of OS's eastings,
// northings and ODN heights back.
TEST(PublishedPoints, ShownHeightsWithinTwoAndAHalfMillimetresBothWays) {
    const auto published = ById(ReadPoints("OSTN15_OSGM15_TestOutput_ETRStoOSGB.txt"));
    std::vector<std::string> ids, forward, back;
    std::vector<double> ellipsoidal, odn;
    for (const auto& in : ReadPoints("OSTN15_OSGM15_TestInput_ETRStoOSGB.txt")) {
        const auto lat_lon = Pair(in, 0);
        const auto& out = published.at(in.id);
        ASSERT_TRUE(lat_lon && in.figures[2] && out.figures[2]);
        ids.push_back(in.id);
        ellipsoidal.push_back(*in.figures[2]);
        odn.push_back(*out.figures[2]);
        forward.push_back(Text(lat_lon->first) + "\t" + Text(lat_lon->second) + "\t" +
                          Text(*in.figures[2]));
        back.push_back(Text(*out.figures[0]) + "\t" + Text(*out.figures[1]) + "\t" +
                       Text(*out.figures[2]));
    }
    const std::vector<std::string> table = {"--transform", "ostn15",   "--columns",
                                            "1,2",         "--height", "3"};
    std::vector<std::string> en_table = table;
    en_table.push_back("--en");
    Spread to_odn, to_ellipsoidal;
    const auto rows = Rows(table, forward);
    const auto back_rows = Rows(en_table, back);
    ASSERT_EQ(rows.size(), ids.size());
    ASSERT_EQ(back_rows.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        // Three input fields, eight result columns, the two heights.
        ASSERT_EQ(rows[i].size(), 13u);
        ASSERT_EQ(back_rows[i].size(), 13u);
        EXPECT_EQ(rows[i][10], "");
        EXPECT_EQ(Number(rows[i][11]), ellipsoidal[i]);
        EXPECT_NEAR(Number(rows[i][12]), odn[i], kShownHeightTolerance);
        to_odn.Add(ids[i], std::fabs(Number(rows[i][12]) - odn[i]));
        EXPECT_EQ(back_rows[i][10], "");
        EXPECT_NEAR(Number(back_rows[i][11]), ellipsoidal[i], kShownHeightTolerance);
        EXPECT_EQ(Number(back_rows[i][12]), odn[i]);
        to_ellipsoidal.Add(ids[i], std::fabs(Number(back_rows[i][11]) - ellipsoidal[i]));
    }
    to_odn.Print("shown ODN height, OSGM15:");
    to_ellipsoidal.Print("shown ellipsoidal height, OSGM15:");
}

// Beyond the grid (62 N; HP 00000 99999 lies at 61.58 N on OSGB36) the
// outputs from OSTN15 are empty and the row says why; the Helmert shift
// converts both. Beyond the geoid (SV 00000 00000, in the sea west of the
// Scillies) and with no height, the horizontal figures stay.
TEST(OutsideTheGrids, RowsSayWhyAndKeepWhatTheyCan) {
    const std::vector<std::string> lines = {"62 -1\t5", "HP 00000 99999\t5", "SV 00000 00000\t3",
                                            "54 -3\tnone"};
    const auto rows = Rows({"--transform", "ostn15", "--columns", "1", "--height", "2"}, lines, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 2, rows[0].end()),
              (std::vector<std::string>{"62", "-1", "", "", "", "", "", "outside the OSTN15 grid",
                                        "", ""}));
    EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 2, rows[1].end()),
              (std::vector<std::string>{"", "", "61.5816703", "-2.0000000", "400000", "1299999",
                                        "HP 00000 99999", "outside the OSTN15 grid", "", ""}));
    EXPECT_EQ(rows[2][9], "outside the OSGM15 geoid");
    EXPECT_NE(rows[2][2], "");
    EXPECT_EQ(rows[2][10] + rows[2][11], "");
    EXPECT_EQ(rows[3][9], "not a height");
    EXPECT_NE(rows[3][8], "");

    const auto helmert = Rows({"--columns", "1"}, {lines[0], lines[1]}, 1);
    EXPECT_EQ(helmert[0][9], "outside the National Grid");  // but with its OSGB36 position
    EXPECT_NE(helmert[0][4], "");
    EXPECT_EQ(helmert[1][9], "");
}

// A height field holds one number as a position text writes numbers, at most
// 100 000 m either side of zero; anything else is not a height. The ODN
// height read is written back to 3 decimals, the ellipsoidal one beside it.
TEST(Heights, OneNumberOfAPositionTextWithinItsBound) {
    struct Case {
        std::string text;
        std::string odn;  // empty: not a height
    };
    const std::vector<Case> cases = {
        {" 12.5 ", "12.500"},
        {"+12.5", "12.500"},
        {"-0.5", "-0.500"},
        {".5", "0.500"},
        {"5.", "5.000"},
        {"007", "7.000"},
        {"\u2212"
         "2",
         "-2.000"},
        {"100000", "100000.000"},
        {"-100000", "-100000.000"},
        {"100000.001", ""},
        {"-100000.001", ""},
        {"1e308", ""},
        {"+-1", ""},
        {"--1", ""},
        {"- 1", ""},
        {"1e3", ""},
        {"1E3", ""},
        {"0x10", ""},
        {"inf", ""},
        {"nan", ""},
        {"1,5", ""},
        {"1 000", ""},
        {"1.2.3", ""},
        {"", ""},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases) {
        lines.push_back("TQ 30034 80403\t" + c.text);
    }
    const auto rows = Rows({"--transform", "ostn15", "--columns", "1", "--height", "2"}, lines, 1);
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("height '" + cases[i].text + "'");
        ASSERT_EQ(rows[i].size(), 12u);
        EXPECT_EQ(rows[i][11], cases[i].odn);
        EXPECT_EQ(rows[i][9], cases[i].odn.empty() ? "not a height" : "");
        EXPECT_EQ(rows[i][10].empty(), cases[i].odn.empty()) << rows[i][10];
        EXPECT_EQ(rows[i][2], "51.5076060");  // the horizontal figures stay
    }
}

// Each run a fresh process: exit 2 before any row, the file named.
TEST(GridErrors, AMissingOrCorruptGridStopsTheRunBeforeAnyRow) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.txt", "51.5 -0.1\n");
    for (const GridFault fault : {GridFault::MissingGrid, GridFault::CorruptGeoid}) {
        SCOPED_TRACE(Describe(fault));
        ScratchFolder data;
        const FaultyFolder faulty =
            MakeFaultyFolder(std::filesystem::path(data.path()) / "data", fault);
        for (const char* jobs : {"1", "4"}) {
            const RunResult run =
                RunShell(scratch, "ZORIDIVOD_DATA_DIR=" + faulty.folder + " " + Program() +
                                      " --transform ostn15 -j " + jobs + " " + in);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "zoridivod-convert: " + faulty.reason + "\n");
        }
        // The Helmert shift needs no grid.
        const RunResult helmert =
            RunShell(scratch, "ZORIDIVOD_DATA_DIR=" + faulty.folder + " " + Program() + " " + in);
        EXPECT_EQ(helmert.status, 0) << helmert.err;
    }
}

// Positions, references and eastings and northings, each with a height, in
// and beyond the grids: a table of `copies` times these rows.
std::string MixedRows(int copies) {
    const char* rows[] = {
        "55 -3\t100",           "TQ 30034 80403\t50", "51.48936564950 -0.11992557180\t45",
        "NN 16650 71250\t1344", "62 -1\t5",           "SV 00000 00000\t3",
        "HP 40000 12000\t20",   "57.1 -5.3\tnone"};
    std::string text;
    for (int i = 0; i < copies; ++i) {
        for (const char* row : rows) {
            text += std::string(row) + "\n";
        }
    }
    return text;
}

const std::string kHeights = " --tsv --no-header --transform ostn15 --columns 1 --height 2 ";

// The grids are read once, before any row. Removing both files, or putting
// each in the other's place, while the program waits for its input changes
// no figure, at one job and at many: no grid is opened again by its path.
TEST(GridsReadOnce, RemovedOrSwappedDuringARunChangeNoFigure) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.tsv", MixedRows(50));
    const RunResult want = RunShell(scratch, Program() + kHeights + in);
    ASSERT_EQ(want.status, 1) << want.err;  // the rows beyond the grids
    const std::string removed = "rm \"$grid\" \"$geoid\"";
    const std::string swapped =
        "mv \"$grid\" \"$grid.old\" && mv \"$geoid\" \"$grid\" && mv \"$grid.old\" \"$geoid\"";
    std::string script;
    std::vector<std::string> runs;
    for (const auto& [name, change] : {std::pair{"removed", removed}, {"swapped", swapped}}) {
        for (const char* jobs : {"1", "8"}) {
            const std::string run = std::string(name) + "-" + jobs;
            const ostn15_test::IntactFolder data =
                ostn15_test::MakeIntactFolder(std::filesystem::path(scratch.path()) / run);
            // The change a second after the start, the input a second later.
            script += "( grid='" + data.grid + "' geoid='" + data.geoid + "'; ( sleep 1; " +
                      change + " ) & ( sleep 2; cat " + in + " ) | ZORIDIVOD_DATA_DIR='" +
                      data.folder + "' " + Program() + kHeights + "-j " + jobs + " >" + run +
                      ".out 2>" + run + ".err; echo $? >" + run + ".status; wait ) & ";
            runs.push_back(run);
        }
    }
    ASSERT_EQ(RunShell(scratch, script + "wait").status, 0);
    for (const std::string& run : runs) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(ReadFile(scratch.path() + "/" + run + ".out") == want.out);
        EXPECT_EQ(ReadFile(scratch.path() + "/" + run + ".err"), "");
        EXPECT_EQ(ReadFile(scratch.path() + "/" + run + ".status"), "1\n");
    }
}

// A handful of file descriptors and hundreds of jobs: the one grid read
// needs one descriptor, once, and every row has the figures of one job. (32
// rather than fewer: the sanitizers of `make sanitize` open descriptors of
// their own while they check a pointer.)
TEST(GridsReadOnce, FewFileDescriptorsAndManyJobsGiveTheFiguresOfOne) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.tsv", MixedRows(2000));
    const RunResult want = RunShell(scratch, Program() + kHeights + "-j 1 " + in);
    const RunResult few =
        RunShell(scratch, "ulimit -n 32 && " + Program() + kHeights + "-j 300 " + in);
    EXPECT_EQ(few.status, want.status) << few.err;
    EXPECT_EQ(few.err, "");
    EXPECT_TRUE(few.out == want.out);
    EXPECT_EQ(Lines(few.out).size(), 16000u);
}

// A data folder whose path holds a semicolon, a comma, a quote and blanks
// gives the figures of any other: no path goes into a text that another
// program parses.
TEST(GridsReadOnce, AnyCharacterInTheDataFoldersPath) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.tsv", MixedRows(1));
    const RunResult want = RunShell(scratch, Program() + kHeights + in);
    const ostn15_test::IntactFolder data =
        ostn15_test::MakeIntactFolder(std::filesystem::path(scratch.path()) / "a;b,c 'q\" d");
    const RunResult odd = RunShell(
        scratch, "ZORIDIVOD_DATA_DIR=\"$(ls -d \"$PWD\"/a*)\" " + Program() + kHeights + in);
    EXPECT_EQ(odd.status, want.status) << odd.err;
    EXPECT_EQ(odd.out, want.out);
    EXPECT_EQ(odd.err, "");
}

TEST(Transform, HelmertIsTheDefaultByteForByte) {
    ScratchFolder scratch;
    const std::string in =
        scratch.Write("in.txt", "51.5074, -0.1278\nTQ 30034 80403\n62 -1\nSI 1 1\nrubbish\n");
    const RunResult plain = RunConvert(scratch, {"--all", in});
    const RunResult helmert = RunConvert(scratch, {"--all", "--transform", "helmert", in});
    EXPECT_EQ(plain.status, 1);
    EXPECT_TRUE(plain.out == helmert.out);
    EXPECT_EQ(plain.err, helmert.err);
}

TEST(Transform, UsageErrorsExitTwo) {
    ScratchFolder scratch;
    const std::vector<std::vector<std::string>> bad = {
        {"--transform", "osgb"},
        {"--transform"},
        {"--height", "3", "--transform", "ostn15"},  // no table
        {"--columns", "1", "--height", "3"},         // no OSTN15
        {"--columns", "1", "--height", "0", "--transform", "ostn15"},
        {"--columns", "1,2", "--height", "2", "--transform", "ostn15"},  // a position field
    };
    for (const std::vector<std::string>& args : bad) {
        const RunResult run = RunConvert(scratch, args);
        EXPECT_EQ(run.status, 2) << args[0] << " " << args[1];
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace batch::test_support
