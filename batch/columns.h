#pragma once

#include <array>
#include <string_view>

#include "chains/field.h"

// The result columns of a row: their names and, for the further notations of
// --all, the chains' output that each one holds (its meaning is that
// output's row of chains::kOutputTable).
namespace batch {

// After `input` (line mode) or the input's own fields (table mode).
inline constexpr std::array<std::string_view, 8> kResultColumns = {
    "wgs84_lat", "wgs84_lon", "osgb36_lat", "osgb36_lon",
    "easting",   "northing",  "grid_ref",   "error",
};

struct NotationColumn {
    chains::Field field;    // the reverse chain's output it holds
    std::string_view name;  // column name
};

// The window's other notations of a grid reference's position, in the
// window's order, appended with --all. Empty on rows of a WGS84 position.
inline constexpr std::array<NotationColumn, 17> kNotationColumns = {{
    {chains::Field::Text23, "osgb36_lat_deg"},
    {chains::Field::Text22, "osgb36_lat_min"},
    {chains::Field::Text20, "osgb36_lon_deg"},
    {chains::Field::Text21, "osgb36_lon_min"},
    {chains::Field::Text19, "osgb36_lon_hemisphere"},
    {chains::Field::Text7, "wgs84_lat_deg"},
    {chains::Field::Text8, "wgs84_lat_min"},
    {chains::Field::Text10, "wgs84_lon_deg"},
    {chains::Field::Text9, "wgs84_lon_min"},
    {chains::Field::Text11, "wgs84_lon_hemisphere"},
    {chains::Field::Text13, "wgs84_lat_dms_deg"},
    {chains::Field::Text16, "wgs84_lat_dms_min"},
    {chains::Field::Text17, "wgs84_lat_dms_sec"},
    {chains::Field::Text12, "wgs84_lon_dms_deg"},
    {chains::Field::Text15, "wgs84_lon_dms_min"},
    {chains::Field::Text18, "wgs84_lon_dms_sec"},
    {chains::Field::Text14, "wgs84_lon_dms_hemisphere"},
}};

// With --height, last: the ellipsoidal height (ETRS89) and the ODN height
// (OSGM15), both filled on every row whose heights converted: the one read
// from the input, to 3 decimals, and the one converted from it.
inline constexpr std::array<std::string_view, 2> kHeightColumns = {
    "ellipsoidal_height",
    "odn_height",
};

// The error column's texts (and ostn15::StatusText's, from OSTN15 and
// OSGM15).
inline constexpr std::string_view kNotAPosition = "not a position";
inline constexpr std::string_view kNotAGridSquare = "not a grid square";
inline constexpr std::string_view kOutsideTheGrid = "outside the National Grid";
inline constexpr std::string_view kConversionFailed = "conversion failed";
inline constexpr std::string_view kNotAHeight = "not a height";

}  // namespace batch
