// grid_ref at the figures asked for, the centre of the square a reference
// names, and references beyond the grid's extent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_convert.h"

namespace batch::test_support {
namespace {

// Cells of a --tsv row.
enum Cell { kInput, kLat, kLon, kLat36, kLon36, kEast, kNorth, kGridRef, kError };

std::vector<std::vector<std::string>> Rows(const ScratchFolder& scratch, const std::string& lines,
                                           std::vector<std::string> args) {
    args.insert(args.begin(), {"--tsv", "--no-header"});
    args.push_back(scratch.Write("in.txt", lines));
    std::vector<std::vector<std::string>> rows;
    for (const std::string& row : Lines(RunConvert(scratch, args).out)) {
        rows.push_back(Cells(row));
    }
    return rows;
}

// Truncated, never rounded, on every kind of row; a reference read keeps its
// figures as entered unless --figures asks for others.
TEST(GridReferences, FiguresCutEveryKindOfRow) {
    ScratchFolder scratch;
    const std::string lines =
        "51.50748 -0.12779\n"  // forward: TQ 30029 80389
        "TQ 39999 89999\n"
        "tq 300 804\n"
        "539999.75 189999.5\n";
    struct Case {
        const char* figures;  // none: the default
        std::vector<std::string> refs;
    };
    const Case cases[] = {
        {nullptr, {"TQ 30029 80389", "TQ 39999 89999", "TQ 300 804", ""}},
        {"10", {"TQ 30029 80389", "TQ 39999 89999", "TQ 30000 80400", ""}},
        {"8", {"TQ 3002 8038", "TQ 3999 8999", "TQ 3000 8040", ""}},
        {"6", {"TQ 300 803", "TQ 399 899", "TQ 300 804", ""}},
        {"4", {"TQ 30 80", "TQ 39 89", "TQ 30 80", ""}},
        {"2", {"TQ 3 8", "TQ 3 8", "TQ 3 8", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args;
        if (c.figures != nullptr) {
            args = {"--figures", c.figures};
        }
        const auto rows = Rows(scratch, lines, args);
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(rows[i][kGridRef], c.refs[i]) << (c.figures ? c.figures : "default");
        }
    }
    // An easting and northing: the reference of its point, whole metres
    // truncated, at any figures.
    for (const auto& [figures, ref] : std::vector<std::pair<std::string, std::string>>{
             {"10", "TQ 39999 89999"}, {"6", "TQ 399 899"}}) {
        const auto rows = Rows(scratch, "539999.75 189999.5\n", {"--en", "--figures", figures});
        EXPECT_EQ(rows.at(0)[kGridRef], ref);
        EXPECT_EQ(rows.at(0)[kError], "");
    }
    EXPECT_EQ(Rows(scratch, "539999.75 189999.5\n", {"--en"}).at(0)[kGridRef], "TQ 39999 89999");
}

// The centre of the square a reference names: its position is that of the
// easting and northing of the centre, which carry the half metre of a
// 10-figure reference.
TEST(GridReferences, CentreOfTheSquare) {
    ScratchFolder scratch;
    const auto rows = Rows(scratch, "TQ 300 804\nTQ 30034 80403\nNN17\nTQ 3 8\n", {"--centre"});
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> centres = {{"530050", "0180450"},
                                                                      {"530034.5", "0180403.5"},
                                                                      {"215000", "0775000"},
                                                                      {"535000", "0185000"}};
    std::string points;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][kEast], centres[i].first) << rows[i][kInput];
        EXPECT_EQ(rows[i][kNorth], centres[i].second) << rows[i][kInput];
        EXPECT_EQ(rows[i][kGridRef], rows[i][kInput] == "NN17" ? "NN 1 7" : rows[i][kInput]);
        points += centres[i].first + " " + centres[i].second + "\n";
    }
    const auto at_centres = Rows(scratch, points, {"--en"});
    ASSERT_EQ(at_centres.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const Cell c : {kLat, kLon, kLat36, kLon36}) {
            EXPECT_EQ(rows[i][c], at_centres[i][c]) << rows[i][kInput];
        }
    }
    // The south-west corner by default; with --figures the reference of the
    // centre.
    EXPECT_EQ(Rows(scratch, "TQ 300 804\n", {}).at(0)[kEast], "530000");
    EXPECT_EQ(Rows(scratch, "TQ 300 804\n", {"--centre", "--figures", "10"}).at(0)[kGridRef],
              "TQ 30050 80450");
}

// Beyond 0-700 km east and 0-1300 km north a reference keeps its figures and
// says so, as a WGS84 position there does; the run then exits 1.
TEST(GridReferences, BeyondTheGridsExtent) {
    ScratchFolder scratch;
    const RunResult run =
        RunConvert(scratch, {"--tsv", "--no-header",
                             scratch.Write("in.txt", "TU 00000 00000\nSV 0 0\nHP 99999 99999\n")});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::string> belgium = Cells(rows[0]);
    EXPECT_EQ(belgium[kEast], "900000");
    EXPECT_EQ(belgium[kNorth], "0100000");
    EXPECT_EQ(belgium[kGridRef], "TU 00000 00000");
    EXPECT_EQ(belgium[kLat].substr(0, 4), "50.5");
    EXPECT_EQ(belgium[kError], "outside the National Grid");
    EXPECT_EQ(Cells(rows[1])[kError], "");  // the grid's origin, an edge of it
    EXPECT_EQ(Cells(rows[2])[kError], "");
    const auto en = Rows(scratch, "800000 100000\n700000 1300000\n", {"--en"});
    EXPECT_EQ(en.at(0)[kError], "outside the National Grid");
    EXPECT_EQ(en.at(0)[kGridRef], "TT 00000 00000");
    EXPECT_EQ(en.at(1)[kError], "");
}

}  // namespace
}  // namespace batch::test_support
