#include "map/grid_squares.h"

#include "gridref/letters.h"

namespace map {

std::array<char, 2> SquareLetters(int column, int row) {
    // Read from the south, the letter square holds the 500 km square S of
    // the grid's origin in column 2, row 1; the second letter counts 100 km
    // squares inside the 500 km one in the same way from its own cell V.
    const auto letter = [](int c, int r) {
        return gridref::GridLettersFromSouth[static_cast<std::size_t>(5 * r + c)];
    };
    return {letter(2 + column / 5, 1 + row / 5), letter(column % 5, row % 5)};
}

std::span<const GridSquare, 91> HundredKmSquares() {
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
