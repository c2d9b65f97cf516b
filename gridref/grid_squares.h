#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The squares of the National Grid: the 5 × 5 letter square (no "I") that
// names them, their sizes, where the grid's origin lies in it and the
// grid's extent. Reference text, the decoding of typed references and the
// reading of eastings and northings all take their geometry from here.
//
// The same letter square serves both letters of a reference: for the first
// letter each cell is a 500 km square, for the second a 100 km square inside
// it. Cells are counted from 0, columns from the west, rows from the south.
namespace gridref {

// Read row by row from the southern row up, each row west to east: the
// letter of column c and row r stands at index 5·r + c.
inline constexpr std::string_view GridLettersFromSouth = "VWXYZQRSTULMNOPFGHJKABCDE";
// Read row by row from the northern row down, each row west to east.
inline constexpr std::string_view GridLettersFromNorth = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
inline constexpr int kLetterColumns = 5;

// Metres of the square a second letter names, and of one a first letter
// names.
inline constexpr std::uint32_t kSquareMetres = 100000;
inline constexpr std::uint32_t kBigSquareMetres = 500000;

// Metres of the side of the square that a reference of `figures` figures a
// group (1 to 5) names: 10000 for "NN 1 7", 1 for "TQ 30034 80403".
constexpr double ReferenceSquareMetres(int figures) {
    double metres = kSquareMetres;
    for (int k = 0; k < figures; ++k) {
        metres /= 10;
    }
    return metres;
}

// The grid's origin (easting 0, northing 0) is the south-west corner of the
// first-letter cell "S".
inline constexpr std::uint32_t kOriginColumn = 2;
inline constexpr std::uint32_t kOriginRow = 1;

// The 500 km squares whose first letters a reference may begin with: two
// columns from the origin's (S T) and three rows (S T, N O, H J).
inline constexpr std::uint32_t kBigSquareColumns = 2;
inline constexpr std::uint32_t kBigSquareRows = 3;

// The grid's extent in metres, both ends included.
inline constexpr double kGridEastMax = 700000;
inline constexpr double kGridNorthMax = 1300000;

// The letter of a cell of the letter square.
constexpr char SquareLetter(std::uint32_t column, std::uint32_t row) {
    return GridLettersFromSouth[kLetterColumns * row + column];
}

// The two letters of the 100 km square whose south-west corner lies `column`
// and `row` squares east and north of the grid's origin: the first names the
// 500 km square, counted from the origin's cell, the second the 100 km square
// inside it. Inside the squares of the first letters (column below 10, row
// below 15).
constexpr std::array<char, 2> SquareLetters(std::uint32_t column, std::uint32_t row) {
    constexpr std::uint32_t kPerBigSquare = kBigSquareMetres / kSquareMetres;
    return {SquareLetter(kOriginColumn + column / kPerBigSquare, kOriginRow + row / kPerBigSquare),
            SquareLetter(column % kPerBigSquare, row % kPerBigSquare)};
}

// The offsets in metres of the 500 km square named by a capital letter from
// the grid's origin; false for a letter that names none of them.
constexpr bool BigSquareOffsets(char letter, double& east, double& north) {
    for (std::uint32_t row = 0; row < kBigSquareRows; ++row) {
        for (std::uint32_t column = 0; column < kBigSquareColumns; ++column) {
            if (SquareLetter(kOriginColumn + column, kOriginRow + row) == letter) {
                east = column * static_cast<double>(kBigSquareMetres);
                north = row * static_cast<double>(kBigSquareMetres);
                return true;
            }
        }
    }
    return false;
}

}  // namespace gridref
