#pragma once

#include <array>
#include <span>
#include <string>

#include "grids/grid_table.h"
#include "map/grid_point.h"

// The 100 km squares of the National Grid inside its extent, each with its
// two letters, from the grid's letter square; and the Irish Grid's.
namespace map {

inline constexpr double kSquareSize = grids::kNationalGrid.square.square_metres;  // metres

struct GridSquare {
    GridPoint south_west;
    std::array<char, 2> letters;
    std::size_t letter_count = 2;  // one on the Irish Grid
};

// The two letters of the 100 km square whose south-west corner is `column`
// and `row` squares east and north of the grid's origin, inside its extent.
std::array<char, 2> SquareLetters(int column, int row);

inline constexpr std::size_t kSquareCount =
    std::size_t{grids::SquareColumns(grids::kNationalGrid)} *
    grids::SquareRows(grids::kNationalGrid);

// The squares of the extent, row by row from the south, each row from the
// west.
std::span<const GridSquare, kSquareCount> HundredKmSquares();

// The lettered 100 km squares of any grid: the National Grid's as above, the
// Irish Grid's 25 of one letter; none on a grid without letters.
std::span<const GridSquare> HundredKmSquares(const grids::Grid& grid);

}  // namespace map
