// The lettered 100 km squares against the grid's own reference text and the
// decoding of typed letters.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gridref/reference_entry.h"
#include "gridref/reference_text.h"
#include "map/lettered_squares.h"

namespace {

std::string Letters(const map::GridSquare& square) {
    return {square.letters[0], square.letters[1]};
}

TEST(HundredKmSquares, KnownSquaresBearTheirLetters) {
    struct Case {
        int column, row;
        const char* letters;
    };
    const Case cases[] = {
        {0, 0, "SV"}, {1, 0, "SW"}, {4, 0, "SZ"}, {5, 0, "TV"},  {6, 0, "TW"},  {5, 1, "TQ"},
        {2, 7, "NN"}, {4, 5, "NZ"}, {5, 5, "OV"}, {4, 11, "HU"}, {4, 12, "HP"}, {6, 12, "JM"},
    };
    for (const Case& c : cases) {
        const map::GridSquare& square = map::HundredKmSquares()[7 * c.row + c.column];
        EXPECT_EQ(Letters(square), c.letters) << c.column << ", " << c.row;
        EXPECT_EQ(square.south_west.east, c.column * 100000.0);
        EXPECT_EQ(square.south_west.north, c.row * 100000.0);
    }
}

TEST(HundredKmSquares, AgreeWithTheReferenceTextAndTheDecodingEverywhere) {
    std::set<std::string> seen;
    for (const map::GridSquare& square : map::HundredKmSquares()) {
        const std::string letters = Letters(square);
        const double e = square.south_west.east, n = square.south_west.north;
        // The reference of the corner and of the square's far inner corner.
        EXPECT_EQ(gridref::E_N_to_NGR(e, n).substr(0, 2), letters);
        EXPECT_EQ(gridref::E_N_to_NGR(e + 99999.99, n + 99999.99).substr(0, 2), letters);
        // Typed alone, the letters are accepted and decode to the corner.
        EXPECT_FALSE(gridref::NGR_Letters_Rejected(letters)) << letters;
        const gridref::EastNorth decoded = gridref::NGR_to_E_N(letters, "", "");
        EXPECT_EQ(decoded.East, e) << letters;
        EXPECT_EQ(decoded.North, n) << letters;
        seen.insert(letters);
    }
    EXPECT_EQ(seen.size(), 91u);
}

}  // namespace
