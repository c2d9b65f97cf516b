// The reference a click enters and the cell a typed reference names.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "gridref/reference_entry.h"
#include "map/grid_reference.h"

namespace {

using map::GridCell;
using map::NamedCell;
using map::ReferenceAt;

// A reference of n figures has a step of 10^(5 - n/2) metres: 10 figures give 1 m, 8 give 10 m, 2
// give 10 km. A pixel of exactly 1 m already takes the 10 m step, so each limit belongs to the
// coarser side. Two figures are the fewest, however large the pixel.
TEST(FiguresForPixel, StepIsNeverFinerThanAPixel) {
    const std::pair<double, int> cases[] = {
        {0.1, 10}, {0.999, 10}, {1, 8},    {9.99, 8}, {10, 6},  {99.9, 6},
        {100, 4},  {999, 4},    {1000, 2}, {5000, 2}, {1e6, 2},
    };
    for (const auto& [metres, figures] : cases) {
        EXPECT_EQ(map::FiguresForPixel(metres), figures) << metres;
    }
}

// Each group is the offset within the 100 km square, cut from the right. 216764.99 east lies 16764
// m into SC, and six figures keep 167 of it.
TEST(ReferenceAt, TruncatesTheGridsOwnFigures) {
    struct Case {
        double east, north;
        int figures;
        const char* reference;
    };
    const Case cases[] = {
        {530034.99, 180403.99, 10, "TQ 30034 80403"},
        {530034.99, 180403.99, 8, "TQ 3003 8040"},
        {530034.99, 180403.99, 6, "TQ 300 804"},
        {530034.99, 180403.99, 4, "TQ 30 80"},
        {539999.9, 189999.9, 2, "TQ 3 8"},  // rounding would give TQ 4 9
        {216764.99, 466072.03, 6, "SC 167 660"},
        {0, 0, 10, "SV 00000 00000"},
        {699999.99, 1299999.99, 10, "JM 99999 99999"},
        {210000, 770000, 2, "NN 1 7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReferenceAt({c.east, c.north}, c.figures), c.reference) << c.reference;
    }
}

// The squares are half-open, so the far edges 700000 and 1300000 get no reference, although
// E_N_in_Grid counts them as inside. NaN compares false with everything, so a test that only looks
// for values beyond the limits would let it through.
TEST(ReferenceAt, NoneOutsideTheSquares) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const map::GridPoint outside[] = {
        {-0.01, 5}, {5, -0.01}, {700000, 5}, {5, 1300000}, {nan, 5}, {5, nan},
    };
    for (const map::GridPoint& p : outside) {
        EXPECT_FALSE(ReferenceAt(p, 10).has_value()) << p.east << ", " << p.north;
    }
}

// What the window does with a clicked reference: split at the blanks and
// decoded as typed. The point must lie in the cell that the reference names.
TEST(ReferenceAt, NamesACellThatHoldsThePoint) {
    std::mt19937_64 random(17);
    // The distributions leave out their upper ends, where ReferenceAt gives none and value() below
    // would throw.
    std::uniform_real_distribution<double> east(0, 700000), north(0, 1300000);
    for (int i = 0; i < 20000; ++i) {
        const map::GridPoint p{east(random), north(random)};
        for (int figures = 2; figures <= 10; figures += 2) {
            const std::string text = ReferenceAt(p, figures).value();
            // The search starts at 3 to skip the blank after the letters: in "TQ 300 804" it finds
            // 6, and the easting is the three characters between.
            const std::size_t blank = text.find(' ', 3);
            const std::optional<GridCell> cell =
                NamedCell(text.substr(0, 2), text.substr(3, blank - 3), text.substr(blank + 1));
            ASSERT_TRUE(cell.has_value()) << text;
            const double step = std::pow(10.0, 5 - figures / 2);
            ASSERT_EQ(cell->width, step) << text;
            ASSERT_EQ(cell->height, step) << text;
            // The lower sides are inclusive and the upper ones exclusive, as truncation requires:
            // a point on a line belongs to the cell east or north of it.
            ASSERT_LE(cell->south_west.east, p.east) << text;
            ASSERT_LT(p.east, cell->south_west.east + step) << text;
            ASSERT_LE(cell->south_west.north, p.north) << text;
            ASSERT_LT(p.north, cell->south_west.north + step) << text;
        }
    }
}

// Each side comes from the number of figures in its own group, 10^(5 - count): "300" is padded to
// 30000 and spans 100 m, and an empty group spans the whole 100 km. Six figures are not cut to
// five: 500000 + 300345 = 800345, still 1 m wide.
TEST(NamedCell, CornerAndSidesOfTypedReferences) {
    struct Case {
        const char *letters, *east, *north;
        double e, n, width, height;
    };
    const Case cases[] = {
        {"TQ", "300", "804", 530000, 180400, 100, 100},
        {"tq", "3003", "804", 530030, 180400, 10, 100},  // unequal groups
        {"TQ", "30034", "80403", 530034, 180403, 1, 1},
        {"TQ", "", "", 500000, 100000, 100000, 100000},
        {"NN", "1", "7", 210000, 770000, 10000, 10000},
        {"TQ", "300345", "1", 800345, 110000, 1, 10000},  // whole metres past the square
        {"TQ", "30.5", "80", 500030.5, 180000, 0, 1000},  // a decimal point: the point alone
        {"TZ", "0", "0", 900000, 0, 10000, 10000},        // accepted, beyond the extent
    };
    for (const Case& c : cases) {
        const std::optional<GridCell> cell = NamedCell(c.letters, c.east, c.north);
        ASSERT_TRUE(cell.has_value()) << c.letters << " " << c.east << " " << c.north;
        // The corner is the window's decoding.
        const gridref::EastNorth decoded = gridref::NGR_to_E_N(c.letters, c.east, c.north);
        // The corner is held both to NGR_to_E_N and to worked numbers, so a change that moved both
        // decodings together would still fail.
        EXPECT_EQ(cell->south_west.east, decoded.East);
        EXPECT_EQ(cell->south_west.north, decoded.North);
        EXPECT_EQ(cell->south_west.east, c.e) << c.letters << " " << c.east;
        EXPECT_EQ(cell->south_west.north, c.n) << c.letters << " " << c.north;
        EXPECT_EQ(cell->width, c.width) << c.letters << " " << c.east;
        EXPECT_EQ(cell->height, c.height) << c.letters << " " << c.north;
    }
}

TEST(NamedCell, NoneWhereTheWindowShowsNoPosition) {
    // 401 digits, where the largest double has 309. NGR_to_E_N throws NumberOutOfRange for figures
    // beyond a double, but NamedCell has to return none.
    const std::string huge = "1" + std::string(400, '0');
    const std::pair<std::string, std::string> refused[] = {
        {"TI", "1"},     // no square bears I
        {"XY", "1"},     // not a first letter of the grid
        {"T", "1"},      // one letter
        {"TQ", "12e1"},  // written with an exponent
        {"TQ", huge},    // beyond any double
    };
    for (const auto& [letters, east] : refused) {
        // The northing "1" is good in every case, so the letters or the easting alone must cause
        // the refusal. For "12e1" NGR_to_E_N still returns an easting and only sets
        // written_with_exponent, so a decoding that succeeds is not enough for a cell.
        EXPECT_FALSE(NamedCell(letters, east, "1").has_value()) << letters << " " << east;
    }
}

}  // namespace

namespace {

// On the Irish Grid a click names one letter and figures, on ITM metres;
// the typed references name their cells the same ways.
TEST(ReferenceAt, OnIrelandsGrids) {
    EXPECT_EQ(ReferenceAt(grids::kIrishGrid, {315904.7, 234671.2}, 10), "O 15904 34671");
    EXPECT_EQ(ReferenceAt(grids::kIrishGrid, {315904.7, 234671.2}, 6), "O 159 346");
    // 500 km is the far edge of the 25 lettered squares and is left out, as on the National Grid.
    EXPECT_EQ(ReferenceAt(grids::kIrishGrid, {500000, 10}, 6), std::nullopt);
    EXPECT_EQ(ReferenceAt(grids::kIrishTransverseMercator, {715826.5, 734697.6}, 10),
              "715826 734697");
    // ITM has no letters to carry the leading digits, so fewer figures put zeros in place of the
    // cut ones: at the 100 m step 715826.5 becomes 715800, not 7158.
    EXPECT_EQ(ReferenceAt(grids::kIrishTransverseMercator, {715826.5, 734697.6}, 6),
              "715800 734600");
    EXPECT_EQ(ReferenceAt(grids::kIrishTransverseMercator, {100, 734697.6}, 6), std::nullopt);
}

TEST(NamedCell, OnIrelandsGrids) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(NamedCell(grids::kIrishGrid, "o", "159", "346"),
              (GridCell{{315900, 234600}, 100, 100}));
    EXPECT_EQ(NamedCell(grids::kIrishGrid, "I", "159", "346"), std::nullopt);
    EXPECT_EQ(NamedCell(grids::kIrishGrid, "OT", "159", "346"), std::nullopt);
    // Metres with a decimal point name a point, so both sides are 0 and the decimals are kept.
    EXPECT_EQ(NamedCell(grids::kIrishTransverseMercator, "", "715826.51", "734697.59"),
              (GridCell{{715826.51, 734697.59}, 0, 0}));
}

}  // namespace
