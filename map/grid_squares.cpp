/*
 * Fills a table of the 100 km squares once and hands out a view of it, the letters coming from the
 * gridref library.
 */
#include "map/grid_squares.h"

#include "gridref/grid_squares.h"

namespace map {

std::array<char, 2> SquareLetters(int column, int row) {
    return gridref::SquareLetters(static_cast<std::uint32_t>(column),
                                  static_cast<std::uint32_t>(row));
}

std::span<const GridSquare, 91> HundredKmSquares() {
    // Static, so the span handed out stays valid after the call returns.
    static const std::array<GridSquare, 91> squares = [] {
        std::array<GridSquare, 91> all{};
        for (int row = 0; row < 13; ++row) {
            for (int column = 0; column < 7; ++column) {
                all[static_cast<std::size_t>(7 * row + column)] = {
                    {column * kSquareSize, row * kSquareSize}, SquareLetters(column, row)};
            }
        }
        return all;
    }();
    return squares;
}

}  // namespace map
