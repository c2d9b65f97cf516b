#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "geodesy/constants.h"
#include "grids/transformation.h"

// The grids a position can be given on, one descriptor each: the datum the
// grid is drawn on (its ellipsoid and the Helmert set that reaches it from
// WGS84), the Transverse Mercator projection, the letter square that names
// its 100 km squares, its extent, the datum transformations it offers and
// its names. Every program reads a grid's facts from its row here: the
// chains' roads, the reference text and its decoding, the reading of
// eastings and northings and the map.
namespace grids {

// Which arithmetic a grid's road does. The National Grid keeps the window's
// own: the 15-digit pi, single-precision coefficients of the meridional
// arc, and the forward projection of the OSGB36 position as shown to 7
// decimals under the Helmert shift.
enum class Road : unsigned char {
    WindowSeries,
};

// A 5 x 5 square of letters (no "I") that names squares of a grid, read row
// by row from the southern row up, each row from the west: the letter of
// column c and row r stands at index 5·r + c. Two letters name a 100 km
// square: the first a 500 km cell of the square counted from the cell that
// holds the grid's origin, the second a 100 km cell inside it.
struct LetterSquare {
    std::string_view from_south;      // "VWXYZQRSTULMNOPFGHJKABCDE"
    std::string_view from_north;      // the same letters, read from the northern row down
    int columns;                      // 5
    std::uint32_t square_metres;      // of a cell a second letter names
    std::uint32_t big_square_metres;  // of a cell a first letter names
    // The cell whose south-west corner is the grid's origin (easting 0,
    // northing 0).
    std::uint32_t origin_column, origin_row;
    // The 500 km cells a reference may begin with, counted from the origin's:
    // so many columns east and rows north.
    std::uint32_t big_columns, big_rows;
};

// A grid's extent in metres from its false origin, both ends included.
struct Extent {
    double east;
    double north;
};

struct Grid {
    std::string_view name;        // as the window and messages name it: "National Grid"
    std::string_view batch_name;  // --grid NAME: "gb"
    std::string_view datum;       // the latitude and longitude it is drawn on: "OSGB36"
    geodesy::Ellipsoid ellipsoid;
    // From WGS84 to the grid's datum, and the set the way back.
    geodesy::HelmertSet helmert_to_local;
    geodesy::HelmertSet helmert_to_wgs84;
    geodesy::GridConstants projection;
    Road road;
    LetterSquare letters;
    Extent extent;
    std::span<const Transformation> transformations;  // the first is chosen at start
};

// clang-format off
inline constexpr std::array<Transformation, 2> kNationalGridTransformations = {
    Transformation::Helmert, Transformation::Ostn15,
};

// The National Grid of Great Britain on OSGB36, the Airy 1830 ellipsoid with
// its semi-minor axis taken to the centimetre (6356256.91, not 6356256.909).
// The published seven-parameter set from WGS84, position-vector rotations in
// arc-seconds, scale in ppm, puts a WGS84 position on OSGB36 to within a few
// metres anywhere in Great Britain: one average shift for the whole island,
// not OSTN15, which follows the old triangulation's local distortions at
// centimetre level. The way back negates every parameter, which is not the
// exact inverse: forward and back lands up to 3.2 mm from the start. The
// projection: scale factor 0.999601272 on the central meridian (the
// published 0.9996012717 taken to nine decimals), true origin 49° N, 2° W,
// false origin 400 km west and 100 km north of it; 0 to 700 km east and 0 to
// 1300 km north. The origin is the south-west corner of the 500 km cell "S".
inline constexpr geodesy::HelmertSet kWgs84ToOsgb36 = {
    -446.448, 125.157, -542.06, -0.1502, -0.247, -0.8421, 20.4894,
};
inline constexpr Grid kNationalGrid = {
    "National Grid", "gb", "OSGB36",
    {6377563.396, 6356256.91},
    kWgs84ToOsgb36,
    geodesy::Negated(kWgs84ToOsgb36),
    {0.999601272, 400000, -100000, 49.0, -2.0},
    Road::WindowSeries,
    {"VWXYZQRSTULMNOPFGHJKABCDE", "ABCDEFGHJKLMNOPQRSTUVWXYZ", 5, 100000, 500000, 2, 1, 2, 3},
    {700000, 1300000},
    kNationalGridTransformations,
};
// clang-format on

inline constexpr std::array<const Grid*, 1> kGrids = {&kNationalGrid};

// The grid of a --grid name; none for another.
constexpr const Grid* GridNamed(std::string_view batch_name) {
    for (const Grid* grid : kGrids) {
        if (grid->batch_name == batch_name) {
            return grid;
        }
    }
    return nullptr;
}

// Whether the easting and northing (metres) lie in the grid's extent, both
// ends included.
constexpr bool InExtent(const Grid& grid, double east, double north) {
    return east >= 0 && east <= grid.extent.east && north >= 0 && north <= grid.extent.north;
}

// Whether the grid offers the transformation.
constexpr bool Offers(const Grid& grid, Transformation t) {
    for (const Transformation offered : grid.transformations) {
        if (offered == t) {
            return true;
        }
    }
    return false;
}

// The letter of a cell of the letter square.
constexpr char SquareLetter(const LetterSquare& s, std::uint32_t column, std::uint32_t row) {
    return s.from_south[static_cast<std::size_t>(s.columns) * row + column];
}

// The two letters of the 100 km square whose south-west corner lies `column`
// and `row` squares east and north of the grid's origin: the first names the
// 500 km cell, counted from the origin's, the second the 100 km cell inside
// it. Inside the cells of the first letters.
constexpr std::array<char, 2> SquareLetters(const LetterSquare& s, std::uint32_t column,
                                            std::uint32_t row) {
    const std::uint32_t per_big = s.big_square_metres / s.square_metres;
    return {SquareLetter(s, s.origin_column + column / per_big, s.origin_row + row / per_big),
            SquareLetter(s, column % per_big, row % per_big)};
}

// The offsets in metres of the 500 km cell named by a capital letter from
// the grid's origin; false for a letter that names none of the cells a
// reference may begin with.
constexpr bool BigSquareOffsets(const LetterSquare& s, char letter, double& east, double& north) {
    for (std::uint32_t row = 0; row < s.big_rows; ++row) {
        for (std::uint32_t column = 0; column < s.big_columns; ++column) {
            if (SquareLetter(s, s.origin_column + column, s.origin_row + row) == letter) {
                east = column * static_cast<double>(s.big_square_metres);
                north = row * static_cast<double>(s.big_square_metres);
                return true;
            }
        }
    }
    return false;
}

// Metres of the side of the square that a reference of `figures` figures a
// group (1 to 5) names: 10000 for "NN 1 7", 1 for "TQ 30034 80403".
constexpr double ReferenceSquareMetres(const LetterSquare& s, int figures) {
    double metres = s.square_metres;
    for (int k = 0; k < figures; ++k) {
        metres /= 10;
    }
    return metres;
}

// The squares a grid's extent holds: so many columns and rows of 100 km.
constexpr std::uint32_t SquareColumns(const Grid& grid) {
    return static_cast<std::uint32_t>(grid.extent.east / grid.letters.square_metres);
}
constexpr std::uint32_t SquareRows(const Grid& grid) {
    return static_cast<std::uint32_t>(grid.extent.north / grid.letters.square_metres);
}

}  // namespace grids
