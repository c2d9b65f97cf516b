#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "chains/row_columns.h"
#include "cli/option.h"
#include "grids/grid_table.h"
#include "map/grid_point.h"

// The coordinate reference systems that a GIS file's geometry can be written
// in (--crs), one row each: the point of a converted row is the pair of its
// result columns that the row names, x then y.
namespace batch {

struct CrsRow {
    std::string_view code;      // its EPSG code, as --crs takes it
    std::string_view meaning;   // for --help
    std::string_view x, y;      // the result columns of the point's x and y
    std::string_view gdal;      // the definition GDAL's spatial references take
    std::string_view json_urn;  // GeoJSON's "crs" member; "" for WGS84, which it implies
    bool wgs84 = false;         // longitude and latitude on WGS84, all that KML and GPX hold
    // The grid whose easting and northing the point is, which the run's rows
    // must be on; none for WGS84.
    const grids::Grid* grid = nullptr;
    // The area its points lie in, x then y: what the GeoPackage's spatial
    // index orders them over.
    double west = 0, south = 0, east = 0, north = 0;
};

inline constexpr auto kCrsRows = std::to_array<CrsRow>({
    {"4326", "WGS84 longitude and latitude", "wgs84_lon", "wgs84_lat", "EPSG:4326", "", true,
     nullptr, -180, -90, 180, 90},
    {"27700", "the National Grid's easting and northing", "easting", "northing", "EPSG:27700",
     "urn:ogc:def:crs:EPSG::27700", false, &grids::kNationalGrid, 0, 0,
     grids::kNationalGrid.extent->east, grids::kNationalGrid.extent->north},
    {"29903", "the Irish Grid's easting and northing, with --grid irish", "easting", "northing",
     "EPSG:29903", "urn:ogc:def:crs:EPSG::29903", false, &grids::kIrishGrid, 0, 0,
     grids::kIrishGrid.extent->east, grids::kIrishGrid.extent->north},
    {"2157", "Irish Transverse Mercator's easting and northing, with --grid itm", "easting",
     "northing", "EPSG:2157", "urn:ogc:def:crs:EPSG::2157", false, &grids::kIrishTransverseMercator,
     map::kItmFrame.west, map::kItmFrame.south, map::kItmFrame.east, map::kItmFrame.north},
    {"3109", "Jersey Transverse Mercator's easting and northing, with --grid jersey", "easting",
     "northing", "EPSG:3109", "urn:ogc:def:crs:EPSG::3109", false,
     &grids::kJerseyTransverseMercator, 0, 0, 100000, 100000},
    {"3108", "the Guernsey Grid's easting and northing, with --grid guernsey", "easting",
     "northing", "EPSG:3108", "urn:ogc:def:crs:EPSG::3108", false, &grids::kGuernseyGrid, 0, 0,
     100000, 100000},
});

// --crs's default: the WGS84 of RFC 7946, KML and GPX.
inline constexpr std::size_t kDefaultCrs = 0;

namespace detail {
constexpr auto CrsChoices() {
    std::array<cli::Choice, kCrsRows.size()> choices{};
    for (std::size_t i = 0; i < kCrsRows.size(); ++i) {
        choices[i] = {kCrsRows[i].code, kCrsRows[i].meaning};
    }
    return choices;
}
constexpr bool PointsAreNumbers() {
    for (const CrsRow& row : kCrsRows) {
        for (const std::string_view column : {row.x, row.y}) {
            const auto index = chains::FindRowColumn(column);
            if (!index || chains::kRowColumns[*index].value != chains::Value::Number) {
                return false;
            }
        }
    }
    return kCrsRows[kDefaultCrs].wgs84;
}
}  // namespace detail
static_assert(detail::PointsAreNumbers(), "a point is two numeric result columns");

inline constexpr auto kCrsChoices = detail::CrsChoices();

// The reference system of a grid's easting and northing; none for a grid
// that has none here.
constexpr const CrsRow* CrsOf(const grids::Grid& grid) {
    for (const CrsRow& row : kCrsRows) {
        if (row.grid == &grid) {
            return &row;
        }
    }
    return nullptr;
}

// The result columns of a reference system's point, indices of
// chains::kRowColumns.
constexpr std::size_t XColumn(const CrsRow& row) {
    return *chains::FindRowColumn(row.x);
}
constexpr std::size_t YColumn(const CrsRow& row) {
    return *chains::FindRowColumn(row.y);
}

}  // namespace batch
