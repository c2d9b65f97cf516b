#include "map/grid_squares.h"

#include "gridref/grid_squares.h"

namespace map {

std::array<char, 2> SquareLetters(int column, int row) {
    // The first letter names the 500 km square counted from the origin's
    // cell of the letter square, the second the 100 km square inside it.
    using gridref::kOriginColumn;
    using gridref::kOriginRow;
    using gridref::SquareLetter;
    const auto c = static_cast<std::uint32_t>(column);
    const auto r = static_cast<std::uint32_t>(row);
    return {SquareLetter(kOriginColumn + c / 5, kOriginRow + r / 5), SquareLetter(c % 5, r % 5)};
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
