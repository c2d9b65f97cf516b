#include "map/lettered_squares.h"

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
                all[static_cast<std::size_t>(columns * row + column)] = {
                    {column * kSquareSize, row * kSquareSize}, SquareLetters(column, row)};
            }
        }
        return all;
    }();
    return squares;
}

}  // namespace map
