#pragma once

#include <array>
#include <string_view>

#include "window/field_catalogue.h"

// The result columns of a row: their names and, for the further notations of
// --all, the window's field that each one holds.
namespace batch {

// After `input` (line mode) or the input's own fields (table mode).
inline constexpr std::array<std::string_view, 8> kResultColumns = {
    "wgs84_lat", "wgs84_lon", "osgb36_lat", "osgb36_lon",
    "easting",   "northing",  "grid_ref",   "error",
};

struct NotationColumn {
    window::Field field;       // the reverse conversion's output it holds
    std::string_view name;     // column name
    std::string_view meaning;  // for --help
};

// The window's other notations of a grid reference's position, in the
// window's order, appended with --all. Empty on rows of a WGS84 position.
inline constexpr std::array<NotationColumn, 17> kNotationColumns = {{
    {window::Field::Text23, "osgb36_lat_deg", "OSGB36 latitude, whole degrees"},
    {window::Field::Text22, "osgb36_lat_min", "OSGB36 latitude minutes, 6 decimals"},
    {window::Field::Text20, "osgb36_lon_deg", "OSGB36 longitude, whole degrees without sign"},
    {window::Field::Text21, "osgb36_lon_min", "OSGB36 longitude minutes, 6 decimals"},
    {window::Field::Text19, "osgb36_lon_hemisphere", "E or W"},
    {window::Field::Text7, "wgs84_lat_deg", "WGS84 latitude, whole degrees"},
    {window::Field::Text8, "wgs84_lat_min", "WGS84 latitude minutes, 6 decimals"},
    {window::Field::Text10, "wgs84_lon_deg", "WGS84 longitude, whole degrees without sign"},
    {window::Field::Text9, "wgs84_lon_min", "WGS84 longitude minutes, 6 decimals"},
    {window::Field::Text11, "wgs84_lon_hemisphere", "E or W"},
    {window::Field::Text13, "wgs84_lat_dms_deg", "WGS84 latitude, whole degrees"},
    {window::Field::Text16, "wgs84_lat_dms_min", "WGS84 latitude, whole minutes"},
    {window::Field::Text17, "wgs84_lat_dms_sec", "WGS84 latitude seconds, 2 decimals"},
    {window::Field::Text12, "wgs84_lon_dms_deg", "WGS84 longitude, whole degrees without sign"},
    {window::Field::Text15, "wgs84_lon_dms_min", "WGS84 longitude, whole minutes"},
    {window::Field::Text18, "wgs84_lon_dms_sec", "WGS84 longitude seconds, 2 decimals"},
    {window::Field::Text14, "wgs84_lon_dms_hemisphere", "E or W"},
}};

// The error column's texts.
inline constexpr std::string_view kNotAPosition = "not a position";
inline constexpr std::string_view kNotAGridSquare = "not a grid square";
inline constexpr std::string_view kOutsideTheGrid = "outside the National Grid";
inline constexpr std::string_view kConversionFailed = "conversion failed";

}  // namespace batch
