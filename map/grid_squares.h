#pragma once

#include <array>
#include <span>
#include <string>

#include "gridref/grid_squares.h"
#include "map/grid_point.h"

// The 100 km squares of the National Grid inside its extent, each with its
// two letters, from the grid's letter square.
namespace map {

inline constexpr double kSquareSize = gridref::kSquareMetres;  // metres

struct GridSquare {
    GridPoint south_west;
    std::array<char, 2> letters;
};

// The two letters of the 100 km square whose south-west corner is `column`
// and `row` squares east and north of the grid's origin (0 to 6, 0 to 12).
std::array<char, 2> SquareLetters(int column, int row);

// The 7 x 13 squares of the extent, row by row from the south, each row from
// the west.
std::span<const GridSquare, 91> HundredKmSquares();

}  // namespace map
