#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "geodesy/constants.h"
#include "geodesy/ellipsoid_af.h"
#include "grids/datums.h"
#include "grids/height_datums.h"
#include "grids/transformation.h"
#include "numtext/number_format.h"

// The grids a position can be given on, one descriptor each: the datum the
// grid is drawn on (its ellipsoid and the Helmert sets that reach it from
// WGS84), the Transverse Mercator projection, the letters that name its
// 100 km squares, its extent, the datum transformations and height datums
// it offers and its names. Every program reads a grid's facts from its row
// here: the chains' roads, the reference text and its decoding, the reading
// of eastings and northings, the columns of a batch row and the map.
namespace grids {

// Which arithmetic a grid's road does. The National Grid keeps the window's
// own: the 15-digit pi, single-precision coefficients of the meridional
// arc, the window's latitude iteration, and the forward projection of the
// OSGB36 position as shown to 7 decimals under the Helmert shift. Every
// other grid is computed in correct double arithmetic: a full-precision
// Transverse Mercator and datum steps.
enum class Road : unsigned char {
    WindowSeries,
    FullPrecision,
};

// How a grid's squares are named.
enum class Letters : unsigned char {
    Two,   // two letters: a 500 km cell of the letter square, then a 100 km one
    One,   // one letter: a 100 km cell of the letter square
    None,  // no references: eastings and northings only
};

// A 5 x 5 square of letters (no "I"), read row by row from the southern row
// up, each row from the west: the letter of column c and row r stands at
// index 5·r + c. With two letters, the first names a 500 km cell counted
// from the cell that holds the grid's origin, the second a 100 km cell
// inside it; with one letter, it names a 100 km cell from the origin.
struct LetterSquare {
    std::string_view from_south;      // "VWXYZQRSTULMNOPFGHJKABCDE"
    std::string_view from_north;      // the same letters, read from the northern row down
    int columns;                      // 5
    std::uint32_t square_metres;      // of a cell a reference's last letter names
    std::uint32_t big_square_metres;  // of a cell a first letter of two names
    // The cell whose south-west corner is the grid's origin (easting 0,
    // northing 0).
    std::uint32_t origin_column, origin_row;
    // The 500 km cells a reference of two letters may begin with, counted
    // from the origin's: so many columns east and rows north.
    std::uint32_t big_columns, big_rows;
};

// A grid's extent in metres from its false origin, from 0 each way. The
// National Grid's includes its east and north ends, though no lettered
// square holds them; a grid of lettered squares alone ends before them.
struct Extent {
    double east;
    double north;
    bool ends_included;
};

struct Grid {
    std::string_view name;        // as the window and messages name it: "National Grid"
    std::string_view short_name;  // the caption of its references: "NGR", "IG", "ITM"
    std::string_view batch_name;  // --grid NAME: "gb"
    // The latitude and longitude it is drawn on, and the start of their
    // batch columns' names ("osgb36" for osgb36_lat); none for a grid drawn
    // on ETRS89 itself, whose local position is the WGS84 one.
    std::string_view datum;
    std::string_view datum_column;
    // The ellipsoid of the datum: by its two axes for the window's road (the
    // National Grid's), by its axis and flattening for the full-precision
    // road; each road reads its own.
    geodesy::Ellipsoid ellipsoid;
    geodesy::EllipsoidAF figure;
    // Its published Helmert set between WGS84 and its datum, and which way
    // the set goes: the road of the National Grid takes the other way by the
    // negated set, the full-precision road by the set's exact inverse.
    geodesy::HelmertSet helmert;
    bool helmert_to_local;
    geodesy::GridConstants projection;
    Road road;
    Letters letters;
    LetterSquare square;
    std::optional<Extent> extent;  // none where every projected point is on the grid
    // The transformations it offers from WGS84, the first chosen at start;
    // none for a grid drawn on ETRS89.
    std::span<const Transformation> transformations;
    std::span<const HeightDatum> heights;  // the first by default; none: no heights
    bool in_window;  // offered by the window's Grid menu, or by the batch alone
    // How the easting and northing of a typed reference show where not as
    // the window shows them (6 and 7 figures): whole metres, or to the
    // centimetre on a grid without letters.
    std::optional<numtext::DigitPattern> reference_east, reference_north;
};

// clang-format off
inline constexpr geodesy::HelmertSet kWgs84ToOsgb36 = {
    -446.448, 125.157, -542.06, -0.1502, -0.247, -0.8421, 20.4894,
};
inline constexpr std::array<Transformation, 2> kNationalGridTransformations = {
    Transformation::Helmert, Transformation::Ostn15,
};
inline constexpr std::array<HeightDatum, 1> kNationalGridHeights = {HeightDatum::Odn};
inline constexpr LetterSquare kFiveByFive = {
    "VWXYZQRSTULMNOPFGHJKABCDE", "ABCDEFGHJKLMNOPQRSTUVWXYZ", 5, 100000, 500000, 2, 1, 2, 3,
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
inline constexpr Grid kNationalGrid = {
    "National Grid", "NGR", "gb", "OSGB36", "osgb36",
    {6377563.396, 6356256.91}, {},
    kWgs84ToOsgb36, true,
    {0.999601272, 400000, -100000, 49.0, -2.0},
    Road::WindowSeries,
    Letters::Two,
    kFiveByFive,
    Extent{700000, 1300000, true},
    kNationalGridTransformations,
    kNationalGridHeights,
    true,
    std::nullopt, std::nullopt,
};
// clang-format on

inline constexpr std::array<Transformation, 2> kIrishGridTransformations = {
    Transformation::Polynomial,
    Transformation::Helmert,
};
inline constexpr std::array<HeightDatum, 2> kIrishHeights = {HeightDatum::Malin,
                                                             HeightDatum::Belfast};
// One letter names a 100 km square counted from the false origin, the cell
// "V" in the south-west.
inline constexpr LetterSquare kIrishSquare = {
    "VWXYZQRSTULMNOPFGHJKABCDE", "ABCDEFGHJKLMNOPQRSTUVWXYZ", 5, 100000, 500000, 0, 0, 0, 0,
};
// The Irish Grid (EPSG:29903) on TM75: true origin 53°30' N, 8° W, scale
// 1.000035 on the central meridian, false origin 200 km west and 250 km
// south of it; 25 lettered squares of 100 km, 0 to 500 km each way. WGS84,
// taken as ETRS89, reaches TM75 by the OSi/OSNI polynomial (EPSG:1041,
// 0.4 m, on land in its area of use) or the Helmert set EPSG:1953 (1 m).
// clang-format off
inline constexpr Grid kIrishGrid = {
    "Irish Grid", "IG", "irish", "TM75", "tm75",
    {}, kAiryModified1849,
    kTm75ToEtrs89, false,
    kIrishGridProjection,
    Road::FullPrecision,
    Letters::One,
    kIrishSquare,
    Extent{500000, 500000, false},
    kIrishGridTransformations,
    kIrishHeights,
    true,
    numtext::DigitPattern("0"), numtext::DigitPattern("0"),
};

// Irish Transverse Mercator (EPSG:2157), a projection of ETRS89 itself, so
// exact from WGS84 taken as ETRS89: true origin 53°30' N, 8° W, scale
// 0.99982, false origin 600 km west and 750 km south of it; no references.
inline constexpr Grid kIrishTransverseMercator = {
    "Irish Transverse Mercator", "ITM", "itm", "ETRS89", "",
    {}, kGrs80,
    {}, true,
    kItmProjection,
    Road::FullPrecision,
    Letters::None,
    kIrishSquare,
    std::nullopt,
    {},
    kIrishHeights,
    true,
    numtext::DigitPattern("0.00"), numtext::DigitPattern("0.00"),
};

// The Channel Islands' grids of the batch, projections of ETRS89 itself
// with no references and no geoid: Jersey Transverse Mercator (EPSG:3109)
// and the Guernsey Grid (EPSG:3108).
inline constexpr Grid kJerseyTransverseMercator = {
    "Jersey Transverse Mercator", "JTM", "jersey", "ETRS89", "",
    {}, kGrs80,
    {}, true,
    kJerseyProjection,
    Road::FullPrecision,
    Letters::None,
    kIrishSquare,
    std::nullopt,
    {},
    {},
    false,
    numtext::DigitPattern("0.00"), numtext::DigitPattern("0.00"),
};
inline constexpr Grid kGuernseyGrid = {
    "Guernsey Grid", "GG", "guernsey", "ETRS89", "",
    {}, kGrs80,
    {}, true,
    kGuernseyGridProjection,
    Road::FullPrecision,
    Letters::None,
    kIrishSquare,
    std::nullopt,
    {},
    {},
    false,
    numtext::DigitPattern("0.00"), numtext::DigitPattern("0.00"),
};
// clang-format on

// The National Grid and the Irish Grid side by side: with each row on its
// own grid, the run's grids are the first two.
inline constexpr std::array<const Grid*, 5> kGrids = {
    &kNationalGrid, &kIrishGrid, &kIrishTransverseMercator, &kJerseyTransverseMercator,
    &kGuernseyGrid,
};

// The grids of the window's Grid menu, in its order: those of kGrids that
// are in_window, the first three.
inline constexpr std::array<const Grid*, 3> kWindowGrids = {&kNationalGrid, &kIrishGrid,
                                                            &kIrishTransverseMercator};

constexpr bool WindowGridsAreTheFirst() {
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
        if (kGrids[i]->in_window != (i < kWindowGrids.size())) {
            return false;
        }
    }
    return true;
}
static_assert(WindowGridsAreTheFirst(), "the window's grids stand first in the table");

// The place of a grid of the table in kGrids.
constexpr std::size_t IndexOf(const Grid& grid) {
    std::size_t i = 0;
    while (i < kGrids.size() && kGrids[i] != &grid) {
        ++i;
    }
    return i;
}

// The grid of a --grid name; none for another.
constexpr const Grid* GridNamed(std::string_view batch_name) {
    for (const Grid* grid : kGrids) {
        if (grid->batch_name == batch_name) {
            return grid;
        }
    }
    return nullptr;
}

// Whether the easting and northing (metres) lie in the grid's extent.
constexpr bool InExtent(const Grid& grid, double east, double north) {
    if (!grid.extent) {
        return true;
    }
    const Extent& x = *grid.extent;
    return east >= 0 && north >= 0 &&
           (x.ends_included ? east <= x.east && north <= x.north
                            : east < x.east && north < x.north);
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

// The 100 km squares of a grid's extent: so many columns and rows.
constexpr std::uint32_t SquareColumns(const Grid& grid) {
    return static_cast<std::uint32_t>(grid.extent->east / grid.square.square_metres);
}
constexpr std::uint32_t SquareRows(const Grid& grid) {
    return static_cast<std::uint32_t>(grid.extent->north / grid.square.square_metres);
}

}  // namespace grids
