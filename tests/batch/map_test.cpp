// --map: the SVG map that the program writes beside its rows, read back from
// the file: every converted row a dot at x = E, y = 1300000 - N of the
// easting and northing its row shows, titled with its input text, in input
// order; rows outside the National Grid counted in the legend; a map that
// cannot be written exits 2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run_convert.h"
#include "svg_dots.h"

namespace batch::test_support {
namespace {

using ::test_support::SvgTextAfter;
using Dot = ::test_support::SvgDot;

std::vector<Dot> DotsOf(const std::string& svg) {
    return ::test_support::SvgDotsOf(svg);
}

// The two lines of the legend, the last texts of the map.
std::string Legend(const std::string& svg) {
    std::size_t at = svg.rfind("<text ");
    at = svg.rfind("<text ", at - 1);
    const std::string drawn = SvgTextAfter(svg, at, "\">");
    const std::string outside = SvgTextAfter(svg, at, "\">");
    return drawn + " / " + outside;
}

// A length as the map writes it: to the centimetre, no trailing zeros.
std::string Shortest(double metres) {
    std::string text = std::to_string(std::round(metres * 100) / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

struct MapCase {
    const char* line;
    const char* cx;  // nullptr: not drawn
    const char* cy;
};

TEST(Map, KnownPointsAtEastingAndTheNorthingFromTheTop) {
    const MapCase cases[] = {
        {"51.5074, -0.1278", "530028.75", "1119619.9"},  // the shown easting and northing
        {"TQ 30034 80403", "530034", "1119597"},
        {"tq 300 804", "530000", "1119600"},  // the corner its figures name
        {"NN 166 712", "216600", "528800"},
        {"HP 6 1", "460000", "90000"},
        {"SV 00000 00000", "0", "1300000"},  // the corners of the extent
        {"JH 00000 00000", "700000", "0"},
        {"52 39 27.2531 N 1 43 4.5177 E", "", ""},  // checked against its row below
        {"48.8566, 2.3522", nullptr, nullptr},      // south of the grid
        {"70 -30", nullptr, nullptr},
        {"rubbish", nullptr, nullptr},     // no position: neither drawn nor counted
        {"SI 123 456", nullptr, nullptr},  // no square
    };
    ScratchFolder scratch;
    std::string input;
    for (const MapCase& c : cases) {
        input += std::string(c.line) + "\n";
    }
    const std::string svg_path = scratch.path() + "/run.svg";
    const RunResult run = RunConvert(
        scratch, {"--tsv", "--no-header", "--map", svg_path, scratch.Write("in.txt", input)});
    EXPECT_EQ(run.status, 1);
    const std::string svg = ReadFile(svg_path);
    EXPECT_NE(svg.find("viewBox=\"0 0 700000 1300000\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

    const std::vector<std::string> rows = Lines(run.out);
    const std::vector<Dot> dots = DotsOf(svg);
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const MapCase& c = cases[i];
        if (c.cx == nullptr) {
            continue;
        }
        ASSERT_LT(next, dots.size()) << c.line;
        const Dot& dot = dots[next++];
        EXPECT_EQ(dot.title, c.line);
        // Every dot where its row's easting and northing put it.
        const std::vector<std::string> cells = Cells(rows[i]);
        ASSERT_EQ(cells.size(), 9u) << rows[i];
        EXPECT_EQ(dot.cx, Shortest(std::stod(cells[5]))) << c.line;
        EXPECT_EQ(dot.cy, Shortest(1300000 - std::stod(cells[6]))) << c.line;
        if (*c.cx != '\0') {
            EXPECT_EQ(dot.cx, c.cx) << c.line;
            EXPECT_EQ(dot.cy, c.cy) << c.line;
        }
    }
    EXPECT_EQ(next, dots.size());
    EXPECT_EQ(Legend(svg), "8 rows drawn / 2 rows outside the National Grid, not drawn");
}

TEST(Map, EastingsAndNorthingsAndTablesAreDrawnToo) {
    ScratchFolder scratch;
    const std::string svg_path = scratch.path() + "/en.svg";
    RunConvert(scratch, {"--en", "--map", svg_path,
                         scratch.Write("en.txt", "530034 180403\n800000 100\n0.01 1299999.99\n")});
    std::string svg = ReadFile(svg_path);
    std::vector<Dot> dots = DotsOf(svg);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0].cx + " " + dots[0].cy, "530034 1119597");
    EXPECT_EQ(dots[1].cx + " " + dots[1].cy, "0.01 0.01");
    EXPECT_EQ(Legend(svg), "2 rows drawn / 1 row outside the National Grid, not drawn");

    // A table's dot is titled with its whole record.
    RunConvert(scratch, {"--columns", "2", "--map", svg_path,
                         scratch.Write("t.csv", "name,where\nLondon & more,TQ 30034 80403\n")});
    svg = ReadFile(svg_path);
    dots = DotsOf(svg);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].title, "London &amp; more,TQ 30034 80403");
    EXPECT_EQ(Legend(svg), "1 row drawn / 0 rows outside the National Grid, not drawn");
}

// With OSTN15 a WGS84 row outside its grid has no easting and northing: not
// drawn, counted; a reference beyond it keeps its point.
TEST(Map, WithOstn15ItsGridDecidesWhatIsDrawn) {
    ScratchFolder scratch;
    const std::string svg_path = scratch.path() + "/ostn15.svg";
    RunConvert(scratch, {"--transform", "ostn15", "--map", svg_path,
                         scratch.Write("in.txt", "51.5074, -0.1278\n48.8566, 2.3522\nHL 5 9\n")});
    const std::string svg = ReadFile(svg_path);
    const std::vector<Dot> dots = DotsOf(svg);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0].title, "51.5074, -0.1278");
    EXPECT_EQ(dots[1].cx + " " + dots[1].cy, "50000 10000");
    EXPECT_EQ(Legend(svg), "2 rows drawn / 1 row outside the National Grid, not drawn");
}

// The point of a row as it shows it: with --centre the centre of the square
// its reference names; and the same map whatever the rows' format.
TEST(Map, TheRowsPointInEveryFormat) {
    ScratchFolder scratch;
    const std::string in =
        scratch.Write("in.txt", "TQ 300 804\n51.5074, -0.1278\n70 -30\nrubbish\n");
    const std::string centre_path = scratch.path() + "/centre.svg";
    RunConvert(scratch, {"--centre", "--map", centre_path, in});
    const std::vector<Dot> centre = DotsOf(ReadFile(centre_path));
    ASSERT_EQ(centre.size(), 2u);
    EXPECT_EQ(centre[0].cx + " " + centre[0].cy, "530050 1119550");

    const std::string csv = scratch.path() + "/csv.svg";
    RunConvert(scratch, {"--map", csv, in});
    for (const char* format : {"tsv", "geojson", "kml", "gpx"}) {
        const std::string path = scratch.path() + "/" + format + ".svg";
        RunConvert(scratch, {"--format", format, "--map", path, in});
        EXPECT_TRUE(ReadFile(path) == ReadFile(csv)) << format;
    }
    EXPECT_EQ(Legend(ReadFile(csv)), "2 rows drawn / 1 row outside the National Grid, not drawn");
}

TEST(Map, OneThreadAndEightWriteTheSameMap) {
    ScratchFolder scratch;
    std::string input;
    for (int i = 0; i < 60000; ++i) {
        const double f = (i % 997) / 997.0;
        input += i % 3 == 0   ? std::to_string(50 + 8 * f) + ", " + std::to_string(-6 + 7.5 * f)
                 : i % 3 == 1 ? "NN " + std::to_string(10000 + i % 89999) + " 50000"
                              : std::string("70 -30");
        input += "\n";
    }
    const std::string in = scratch.Write("in.txt", input);
    const RunResult one = RunConvert(scratch, {"-j", "1", "--map", scratch.path() + "/1.svg", in});
    const RunResult eight =
        RunConvert(scratch, {"-j", "8", "--map", scratch.path() + "/8.svg", in});
    EXPECT_TRUE(one.out == eight.out);
    const std::string svg = ReadFile(scratch.path() + "/1.svg");
    EXPECT_TRUE(svg == ReadFile(scratch.path() + "/8.svg")) << "the maps differ";
    EXPECT_EQ(DotsOf(svg).size(), 40000u);
    EXPECT_EQ(Legend(svg), "40000 rows drawn / 20000 rows outside the National Grid, not drawn");
}

TEST(Map, AFormerLongerMapIsReplacedWhole) {
    ScratchFolder scratch;
    const std::string svg_path = scratch.path() + "/again.svg";
    std::string many;
    for (int i = 0; i < 3000; ++i) {
        many += "TQ " + std::to_string(10000 + i) + " 80403\n";
    }
    RunConvert(scratch, {"--map", svg_path, scratch.Write("many.txt", many)});
    const std::size_t before = ReadFile(svg_path).size();
    RunConvert(scratch, {"--map", svg_path, scratch.Write("one.txt", "TQ 30034 80403\n")});
    const std::string svg = ReadFile(svg_path);
    EXPECT_LT(svg.size(), before);
    EXPECT_EQ(DotsOf(svg).size(), 1u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(Map, AMapThatCannotBeWrittenExitsTwo) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.txt", "TQ 30034 80403\n");
    // Not made: said at once, before any row.
    const RunResult missing = RunConvert(scratch, {"--map", scratch.path() + "/no/such.svg", in});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "zoridivod-convert: " + scratch.path() + "/no/such.svg: No such file or directory\n");
    // Made but not written: said at the end, the rows written all the same.
    const RunResult full = RunConvert(scratch, {"--no-header", "--map", "/dev/full", in});
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(Lines(full.out).size(), 1u);
    EXPECT_EQ(full.err, "zoridivod-convert: /dev/full: No space left on device\n");
    // No name at all.
    const RunResult empty = RunConvert(scratch, {"--map=", in});
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("--map"), std::string::npos);
}

// A map named as one of the run's own files would be written over it while
// it is read or written: refused before any row, the file untouched.
TEST(Map, AMapThatIsAnInputOrTheOutputIsRefused) {
    ScratchFolder scratch;
    std::string lines;
    for (int i = 0; i < 20000; ++i) {
        lines += "TQ " + std::to_string(10000 + i) + " 80403\n";
    }
    const std::string in = scratch.Write("in.txt", lines);
    const std::string rows = scratch.Write("rows.csv", "");
    struct Clash {
        std::string command;
        std::string what;
    };
    const Clash clashes[] = {
        {Program() + " --map " + in + " " + in, "the input " + in},
        {Program() + " --map " + in + " - < " + in, "the standard input"},
        {Program() + " --map " + in + " < " + in, "the standard input"},
        {Program() + " --map " + rows + " " + in + " > " + rows, "the standard output"},
    };
    for (const Clash& clash : clashes) {
        SCOPED_TRACE(clash.command);
        const RunResult run = RunShell(scratch, clash.command);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "zoridivod-convert: --map " +
                               (clash.what == "the standard output" ? rows : in) + " is also " +
                               clash.what + ": the map would write over it\n");
        EXPECT_EQ(ReadFile(in), lines);
        EXPECT_EQ(ReadFile(rows), "");
    }
}

// Through a pipe the map's file, by any of the names of standard output, is
// the pipe itself, which would carry the map mixed into the rows: refused
// before any row, nothing written into it. A device that keeps nothing may
// take both.
TEST(Map, AMapThatIsTheStandardOutputPipeIsRefused) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.txt", "TQ 30034 80403\n");
    for (const std::string name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        SCOPED_TRACE(name);
        const RunResult run = RunShell(scratch, "{ " + Program() + " --map " + name + " " + in +
                                                    "; echo $? > status; } | cat > rows.csv");
        EXPECT_EQ(ReadFile(scratch.path() + "/status"), "2\n");
        EXPECT_EQ(ReadFile(scratch.path() + "/rows.csv"), "");
        EXPECT_EQ(run.err, "zoridivod-convert: --map " + name +
                               " is also the standard output: the map would be mixed into the "
                               "rows\n");
    }
    const RunResult null = RunShell(scratch, Program() + " --map /dev/null " + in + " > /dev/null");
    EXPECT_EQ(null.status, 0) << null.err;
}

// A map written into the pipe the rows are read from would be read back as
// rows, and the run would never end.
TEST(Map, AMapThatIsTheStandardInputPipeIsRefused) {
    ScratchFolder scratch;
    const RunResult run =
        RunShell(scratch, "printf 'TQ 30034 80403\\n' | timeout 10 " + Program() +
                              " --map /dev/stdin > rows.csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(ReadFile(scratch.path() + "/rows.csv"), "");
    EXPECT_EQ(run.err, "zoridivod-convert: --map /dev/stdin is also the standard input: the map "
                       "would be read as rows\n");
}

}  // namespace
}  // namespace batch::test_support
