// zoridivod-convert on Ireland's grids: the check points of the Irish Grid
// (by both transformations), Irish Transverse Mercator and the two height
// datums as the rows show them, every refusal, and --grid auto putting each
// row of a file that mixes Great Britain and Ireland on its own grid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "run_convert.h"

namespace batch::test_support {
namespace {

// The fields of a CSV row without quotes.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::stringstream in(row);
    std::string field;
    while (std::getline(in, field, ',')) {
        fields.push_back(field);
    }
    if (!row.empty() && row.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

std::vector<std::vector<std::string>> Rows(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream in(out);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        rows.push_back(Fields(line));
    }
    return rows;
}

// A check point of the shared figures of Ireland, to the 0.1 mm: ETRS89,
// ITM, the Irish Grid by EPSG:1953 and EPSG:1041, the heights of an
// ellipsoidal height of 100 m.
struct CheckPoint {
    const char* place;
    const char* lat;
    const char* lon;
    double itm_e, itm_n, ig_1953_e, ig_1953_n, ig_1041_e, ig_1041_n, malin, belfast;
};

constexpr CheckPoint kCheckPoints[] = {
    {"true origin", "53.5", "-8.0", 600000.0, 750000.0, 200049.0167, 249976.446, 200049.2089,
     249976.5194, 43.0199, 42.9664},
    {"Dublin", "53.3498", "-6.2603", 715826.5066, 734697.5926, 315900.5618, 234671.3589,
     315900.8777, 234671.4377, 43.8735, 43.8429},
    {"Belfast", "54.5964", "-5.9301", 733754.1086, 873983.4634, 333831.2862, 373987.3401,
     333831.1175, 373987.2483, 43.9092, 43.8624},
    {"Malin Head", "55.3811", "-7.3742", 639659.6339, 959531.7376, 239716.0826, 459553.5496,
     239715.626, 459553.4284, 42.8962, 42.8185},
    {"Mizen Head", "51.45", "-9.8183", 473625.6654, 523493.0661, 73648.686, 23420.0198, 73648.8584,
     23420.258, 41.3862, 41.3697},
    {"Galway", "53.2707", "-9.0568", 529507.7638, 725006.054, 129541.7242, 224976.7352, 129541.7825,
     224976.8264, 42.6126, 42.6089},
};

double Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::string PointsTable() {
    std::string table = "place,lat,lon,h\n";
    for (const CheckPoint& p : kCheckPoints) {
        table += std::string(p.place) + "," + p.lat + "," + p.lon + ",100\n";
    }
    return table;
}

// The shown eastings and northings (2 decimals) are the check points'
// rounded, the heights (3 decimals) likewise.
TEST(IrishGrids, TheCheckPointsAsTheRowsShowThem) {
    ScratchFolder scratch;
    const std::string table = scratch.Write("points.csv", PointsTable());
    struct Run {
        std::vector<std::string> args;
        double CheckPoint::*east;
        double CheckPoint::*north;
        double CheckPoint::*height;
    };
    const Run runs[] = {
        {{"--grid", "itm", "--vertical", "malin"},
         &CheckPoint::itm_e,
         &CheckPoint::itm_n,
         &CheckPoint::malin},
        {{"--grid", "irish", "--transform", "helmert", "--vertical", "belfast"},
         &CheckPoint::ig_1953_e,
         &CheckPoint::ig_1953_n,
         &CheckPoint::belfast},
        {{"--grid", "irish"}, &CheckPoint::ig_1041_e, &CheckPoint::ig_1041_n, &CheckPoint::malin},
    };
    for (const Run& run : runs) {
        std::vector<std::string> args = run.args;
        for (const char* a :
             {"--columns", "lat,lon", "--height", "h", "--fields", "easting,northing,error"}) {
            args.emplace_back(a);
        }
        args.push_back(table);
        const RunResult result = RunConvert(scratch, args);
        ASSERT_EQ(result.status, 0) << result.err;
        const auto rows = Rows(result.out);
        ASSERT_EQ(rows.size(), std::size(kCheckPoints));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CheckPoint& p = kCheckPoints[i];
            SCOPED_TRACE(std::string(p.place) + " " + run.args[1]);
            // place, lat, lon, h, easting, northing, error, the two heights
            ASSERT_EQ(rows[i].size(), 9u) << result.out;
            EXPECT_NEAR(Number(rows[i][4]), p.*run.east, 0.005 + 1e-4);
            EXPECT_NEAR(Number(rows[i][5]), p.*run.north, 0.005 + 1e-4);
            EXPECT_EQ(rows[i][6], "");
            EXPECT_EQ(rows[i][7], "100.000");
            EXPECT_NEAR(Number(rows[i][8]), p.*run.height, 0.0005 + 1e-4);
        }
    }
}

// The Spire of Dublin's published figures, to the metre, within 0.5 m both
// ways: the reference read back to its WGS84 position, which converts to
// ITM's published figures.
TEST(IrishGrids, TheSpireOfDublinWithinHalfAMetre) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("spire.txt", "O 15904 34671\n");
    const RunResult back = RunConvert(scratch, {"--grid", "irish", in});
    ASSERT_EQ(back.status, 0) << back.err;
    const auto rows = Rows(back.out);
    ASSERT_EQ(rows.size(), 1u);
    const std::string position = rows[0][1] + " " + rows[0][2];
    const std::string wgs84 = scratch.Write("wgs84.txt", position + "\n");
    const RunResult itm = RunConvert(scratch, {"--grid", "itm", wgs84});
    const auto itm_rows = Rows(itm.out);
    ASSERT_EQ(itm_rows.size(), 1u) << itm.out;
    EXPECT_NEAR(Number(itm_rows[0][3]), 715830, 0.5 + 0.5);  // published to the metre
    EXPECT_NEAR(Number(itm_rows[0][4]), 734697, 0.5 + 0.5);
    // And back on the Irish Grid, the reference's own square.
    const RunResult forward = RunConvert(scratch, {"--grid", "irish", wgs84});
    EXPECT_NE(forward.out.find(",O 15904 34671,"), std::string::npos) << forward.out;
}

TEST(IrishGrids, EveryRefusalSaysWhy) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("rows.txt",
                                         "J 33 74\n"         // one letter on the National Grid
                                         "NW 46244 29525\n"  // two letters on the Irish Grid
                                         "48.85 2.35\n"      // Paris: outside the polynomial's area
                                         "51.5 -12\n"        // west of the squares
                                         "I 12 34\n");       // no square I
    const auto errors = [&](const std::vector<std::string>& grid) {
        std::vector<std::string> args = grid;
        args.insert(args.end(), {"--fields", "error", in});
        const RunResult run = RunConvert(scratch, args);
        EXPECT_EQ(run.status, 1);
        std::vector<std::string> out;
        for (const auto& row : Rows(run.out)) {
            out.push_back(row.back());
        }
        return out;
    };
    EXPECT_EQ(errors({"--grid", "gb"}),
              (std::vector<std::string>{"an Irish Grid reference", "", "outside the National Grid",
                                        "outside the National Grid", "not a position"}));
    EXPECT_EQ(
        errors({"--grid", "irish"}),
        (std::vector<std::string>{"", "a National Grid reference", "outside the polynomial's area",
                                  "outside the polynomial's area", "not a position"}));
    // The Helmert set gives figures anywhere, and off the squares says so.
    EXPECT_EQ(errors({"--grid", "irish", "--transform", "helmert"}),
              (std::vector<std::string>{"", "a National Grid reference", "outside the Irish Grid",
                                        "outside the Irish Grid", "not a position"}));
    EXPECT_EQ(errors({"--grid", "itm"}),
              (std::vector<std::string>{"an Irish Grid reference", "a National Grid reference", "",
                                        "", "not a position"}));
}

// Islands of both sides of the Irish Sea and the North Channel, by place
// and by reference, each on its own grid.
TEST(IrishGrids, AutoPutsEveryRowOnItsOwnGrid) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("mixed.csv",
                                         "name,position\n"
                                         "Rathlin Island,55.2915 -6.1950\n"
                                         "Inishmore (Aran Islands),53.1180 -9.7000\n"
                                         "Isle of Man,54.2300 -4.5500\n"
                                         "Anglesey,53.2800 -4.3300\n"
                                         "Belfast,54.5964 -5.9301\n"
                                         "London,51.5074 -0.1278\n"
                                         "Dublin by reference,O 15904 34671\n"
                                         "Ben Nevis by reference,NN 166 712\n"
                                         "the true origin,N 000 500\n");
    const RunResult run = RunConvert(scratch, {"--grid", "auto", "--columns", "position",
                                               "--fields", "grid,transformation,error", in});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> grids;
    for (const auto& row : Rows(run.out)) {
        grids.push_back(row[2] + " " + row[3]);
    }
    EXPECT_EQ(grids,
              (std::vector<std::string>{"irish polynomial", "irish polynomial", "gb helmert",
                                        "gb helmert", "irish polynomial", "gb helmert",
                                        "irish polynomial", "gb helmert", "irish polynomial"}));
    // Each grid's datum columns on its own rows only.
    const RunResult both = RunConvert(scratch, {"--grid", "auto", "--columns", "position",
                                                "--fields", "osgb36_lat,tm75_lat", in});
    const auto rows = Rows(both.out);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_TRUE(rows[0][2].empty());   // Rathlin: no OSGB36
    EXPECT_FALSE(rows[0][3].empty());  // but TM75
    EXPECT_FALSE(rows[2][2].empty());  // Man: OSGB36
    EXPECT_TRUE(rows[2][3].empty());   // no TM75
}

}  // namespace
}  // namespace batch::test_support

namespace batch::test_support {
namespace {

// On the National Grid a row in Ireland still converts as before, and the
// run says once, at the first such record, what gives it its own grid.
TEST(IrishGrids, ARowInIrelandOnTheNationalGridIsHintedOnce) {
    ScratchFolder scratch;
    const std::string in = scratch.Write(
        "rows.txt", "51.5074 -0.1278\n54.5970 -5.9300\nNW 46244 29525\n53.3498 -6.2603\n");
    const RunResult gb = RunConvert(scratch, {in});
    EXPECT_EQ(gb.status, 0) << gb.err;
    EXPECT_EQ(gb.err, "zoridivod-convert: " + in +
                          ": record 2 lies in Ireland, which the National Grid does not serve: "
                          "--grid auto puts each row on its own grid, the Irish Grid there\n");
    EXPECT_NE(gb.out.find(",NW 46246 29526,"), std::string::npos) << gb.out;
    for (const char* grid : {"auto", "irish", "itm"}) {
        EXPECT_EQ(RunConvert(scratch, {"--grid", grid, in}).err.find("lies in Ireland"),
                  std::string::npos)
            << grid;
    }
}

// The Channel Islands' grids, projections of ETRS89: PROJ's figures
// (cs2cs EPSG:4258 EPSG:3109 and EPSG:3108) to the centimetre.
TEST(IrishGrids, JerseyAndGuernseyAsRowsOfTheSameTable) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("islands.txt", "49.2138 -2.1358\n49.4542 -2.5369\n");
    const RunResult jersey =
        RunConvert(scratch, {"--grid", "jersey", "--fields", "easting,northing", in});
    EXPECT_EQ(jersey.out,
              "input,easting,northing\n49.2138 -2.1358,39941.71,68754.40\n"
              "49.4542 -2.5369,10860.63,95568.44\n");
    const RunResult guernsey =
        RunConvert(scratch, {"--grid", "guernsey", "--fields", "easting,northing", in});
    EXPECT_NE(guernsey.out.find("49.4542 -2.5369,38282.61,44913.14\n"), std::string::npos)
        << guernsey.out;
    EXPECT_EQ(
        RunConvert(scratch, {"--grid", "jersey", "--columns", "1", "--height", "2", in}).status, 2);
}

}  // namespace
}  // namespace batch::test_support
