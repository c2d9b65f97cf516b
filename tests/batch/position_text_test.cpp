// The examples of the position-text grammar through the built program: each
// accepted text converts with the texts it puts into the window's fields,
// each refused one is a row that is not a position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_convert.h"

namespace batch::test_support {
namespace {

// Cells of a --tsv row.
enum Cell { kInput, kLat, kLon, kLat36, kLon36, kEast, kNorth, kGridRef, kError, kCells };

struct Accepted {
    const char* text;
    Cell cell;            // a cell that shows how the text was read
    const char* value;    // its expected text
    Cell cell2 = kInput;  // a second one, or kInput for none
    const char* value2 = "";
};

const std::vector<Accepted> kAccepted = {
    // Decimal pairs: Lat and Lon get the numbers as written, "-" for S and W.
    {"51.5074, -0.1278", kLat, "51.5074", kLon, "-0.1278"},
    {"51.5074 -0.1278", kLat, "51.5074", kLon, "-0.1278"},
    {"51.5074;-0.1278", kLat, "51.5074", kLon, "-0.1278"},
    {"51.5074\t-0.1278", kLat, "51.5074", kLon, "-0.1278"},
    {"51.5074N 0.1278W", kLat, "51.5074", kLon, "-0.1278"},
    {"N51.5074 W0.1278", kLat, "51.5074", kLon, "-0.1278"},
    {"51.5074\xC2\xB0 N, 0.1278\xC2\xB0 W", kLat, "51.5074", kLon, "-0.1278"},
    {"51.5074,\xC2\xA0\xE2\x88\x92"
     "0.1278",
     kLat, "51.5074", kLon, "-0.1278"},  // a no-break blank and U+2212
    // D/M/S pairs: Lat and Lon as the degree entry composes them.
    {"51\xC2\xB0"
     "30'26.6\"N 0\xC2\xB0"
     "07'39.0\"W",
     kLat, "51.5073889", kLon, "-0.1275000"},
    {"51 30 26.6 N 0 7 39 W", kLat, "51.5073889", kLon, "-0.1275000"},
    {"N 51 30 26.6 W 0 7 39", kLat, "51.5073889", kLon, "-0.1275000"},
    {"51\xC2\xB0"
     "30\xE2\x80\xB2"
     "26.6\xE2\x80\xB3N, 0\xC2\xB0"
     "7\xE2\x80\xB2"
     "39\xE2\x80\xB3W",
     kLat, "51.5073889", kLon, "-0.1275000"},
    {"51 30.5 N 0 7.65 W", kLat, "51.5083333", kLon, "-0.1275000"},
    {"51 30 26.6 -0 7 39", kLat, "51.5073889", kLon, "-0.1275000"},
    // Grid references: the letters upper-cased and the two figure groups.
    {"TQ 30034 80403", kGridRef, "TQ 30034 80403", kEast, "530034"},
    {"TQ3003480403", kGridRef, "TQ 30034 80403", kNorth, "0180403"},
    {"tq 300 804", kGridRef, "TQ 300 804", kEast, "530000"},
    {"TQ 3003480403", kGridRef, "TQ 30034 80403"},
    {"NN17", kGridRef, "NN 1 7", kEast, "210000"},
};

const std::vector<std::string> kRefused = {
    "51.5",
    "51,5 -0,12",
    "TQ 123 45678 9",
    "TQ12345",
    "51.5074N -0.1278W",
    "51 75 0 N 0 7 39 W",
    "1e5, 0",
    "51.5074, -0.1278 (London)",
    // One D/M/S coordinate fills a row of the window only when pasted.
    "51\xC2\xB0"
    "30'26.6\"N",
    "0 7 39 W",
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(PositionText, AcceptedFormsConvertAsTheirFieldTextsSay) {
    ScratchFolder scratch;
    std::vector<std::string> lines;
    for (const Accepted& a : kAccepted) {
        lines.push_back(a.text);
    }
    const RunResult run =
        RunConvert(scratch, {"--tsv", "--no-header", scratch.Write("in.txt", Joined(lines))});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), kAccepted.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Accepted& a = kAccepted[i];
        const std::vector<std::string> cells = Cells(rows[i]);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(kCells)) << a.text;
        EXPECT_EQ(cells[kError], "") << a.text;
        EXPECT_EQ(cells[a.cell], a.value) << a.text;
        if (a.cell2 != kInput) {
            EXPECT_EQ(cells[a.cell2], a.value2) << a.text;
        }
    }
}

TEST(PositionText, EastingNorthingPairsWithEn) {
    ScratchFolder scratch;
    const RunResult run = RunConvert(
        scratch, {"--tsv", "--no-header", "--en",
                  scratch.Write("in.txt", "530034 180403\n530034.5, 180403.25\n51.5 -0.12\n")});
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::string> whole = Cells(rows[0]);
    EXPECT_EQ(whole[kGridRef], "TQ 30034 80403");
    EXPECT_EQ(whole[kEast], "530034");
    EXPECT_EQ(whole[kNorth], "0180403");
    EXPECT_EQ(whole[kError], "");
    // The reference of the point, its metres truncated, not the figures
    // that decode to it.
    const std::vector<std::string> fraction = Cells(rows[1]);
    EXPECT_EQ(fraction[kGridRef], "TQ 30034 80403");
    EXPECT_EQ(fraction[kError], "");
    // With --en a signed pair of plain numbers is neither degrees nor metres.
    EXPECT_EQ(Cells(rows[2])[kError], "not a position");
}

TEST(PositionText, RefusedTextsAreNotAPosition) {
    ScratchFolder scratch;
    const RunResult run =
        RunConvert(scratch, {"--tsv", "--no-header", scratch.Write("in.txt", Joined(kRefused))});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), kRefused.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> cells = Cells(rows[i]);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(kCells)) << kRefused[i];
        EXPECT_EQ(cells[kError], "not a position") << kRefused[i];
        for (int c = kLat; c < kError; ++c) {
            EXPECT_EQ(cells[c], "") << kRefused[i] << " cell " << c;
        }
    }
}

// The first record of a run that is no position is named on standard error
// with the reason its reading gave, once per run, whichever input holds it
// and however many threads convert; its row stays as every such row is.
TEST(PositionText, TheFirstRefusedRecordOfARunIsNamedWithItsReason) {
    ScratchFolder scratch;
    const std::string good = scratch.Write("good.txt", "51.5074, -0.1278\nSI 1 1\n");
    const std::string bad =
        scratch.Write("bad.txt", "TQ 300 804\nTQ 3003 804\n51 75 0 N 0 7 39 W\n");
    const RunResult run = RunConvert(scratch, {"--tsv", "--no-header", good, bad});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zoridivod-convert: " + bad +
                           ": record 2: not a position: figure groups of unequal length\n");
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Cells(rows[1])[kError], "not a grid square");
    EXPECT_EQ(Cells(rows[3])[kError], "not a position");
    EXPECT_EQ(Cells(rows[4])[kError], "not a position");

    // Deep in a long input, past many chunks.
    std::string lines;
    for (int i = 0; i < 150000; ++i) {
        lines += "TQ 30034 80403\n";
    }
    lines += "51.5074, -0.1278 (London)\n51.5\n";
    const std::string long_input = scratch.Write("long.txt", lines);
    const std::string expected =
        "zoridivod-convert: " + long_input + ": record 150001: not a position: trailing words\n";
    for (const char* jobs : {"1", "8"}) {
        const RunResult r = RunConvert(scratch, {"--jobs", jobs, long_input});
        EXPECT_EQ(r.err, expected) << jobs << " jobs";
    }

    // Standard input, and a table, whose header is its record 1.
    const RunResult piped =
        RunConvert(scratch, {"-"}, scratch.Write("piped.txt", "1e5, 0\nTQ 300 804\n"));
    EXPECT_EQ(piped.err, "zoridivod-convert: standard input: record 1: not a position: exponent\n");
    const std::string table = scratch.Write(
        "table.csv", "id,where\n1,TQ 300 804\n2,\"51 30 N, 0 7 W, London\"\n3,51.5\n");
    const RunResult tabled = RunConvert(scratch, {"--columns", "2", "--header", table});
    EXPECT_EQ(tabled.err,
              "zoridivod-convert: " + table + ": record 3: not a position: trailing words\n");
}

}  // namespace
}  // namespace batch::test_support
