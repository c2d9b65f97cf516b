/*
 * Lists the lettered 100 km squares of a grid, each with its south-west corner in metres. Each
 * list is built once, on the first call that needs it, and kept in a static, so the spans handed
 * out stay valid while the program runs and later calls do no work.
 */
#include "map/lettered_squares.h"

#include <vector>

namespace map {
namespace {

constexpr const grids::Grid& kGrid = grids::kNationalGrid;

}  // namespace

std::array<char, 2> SquareLetters(int column, int row) {
    return grids::SquareLetters(kGrid.square, static_cast<std::uint32_t>(column),
                                static_cast<std::uint32_t>(row));
}

std::span<const GridSquare, kSquareCount> HundredKmSquares() {
    static const std::array<GridSquare, kSquareCount> squares = [] {
        std::array<GridSquare, kSquareCount> all{};
        const int columns = static_cast<int>(grids::SquareColumns(kGrid));
        const int rows = static_cast<int>(grids::SquareRows(kGrid));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Rows from the south, each from the west: with 7 columns, column 3 of row 2 lands
                // at index 17. kSquareCount is the product of the same two counts, so the array is
                // filled exactly.
                all[static_cast<std::size_t>(columns * row + column)] = {
                    {column * kSquareSize, row * kSquareSize}, SquareLetters(column, row)};
            }
        }
        return all;
    }();
    return squares;
}

std::span<const GridSquare> HundredKmSquares(const grids::Grid& grid) {
    if (&grid == &kGrid) {
        return HundredKmSquares();
    }
    if (&grid != &grids::kIrishGrid) {
        return {};  // no letters
    }
    // One letter a square, from the cell of the grid's origin.
    static const std::vector<GridSquare> irish = [] {
        const grids::Grid& grid = grids::kIrishGrid;
        std::vector<GridSquare> all;
        const std::uint32_t columns = grids::SquareColumns(grid);
        const std::uint32_t rows = grids::SquareRows(grid);
        const double side = grid.square.square_metres;
        for (std::uint32_t row = 0; row < rows; ++row) {
            for (std::uint32_t column = 0; column < columns; ++column) {
                // The second letter is a blank filler; the count of 1 tells a reader to use the
                // first alone.
                all.push_back({{column * side, row * side},
                               {grids::SquareLetter(grid.square, column, row), ' '},
                               1});
            }
        }
        return all;
    }();
    return irish;
}

}  // namespace map
