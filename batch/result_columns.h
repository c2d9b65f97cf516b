#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "chains/field.h"

// The result columns that a row may hold, one row of kResultColumns each: its
// name (for the header, --fields and the properties of GeoJSON and KML), what
// it is made from and whether it is one of the default columns or one of the
// further notations of --all. A new result is a new row here and, when it is
// not an output of the chains, a new source that the row converter fills.
// A result's text is a number, letters A to Z, blanks, or one of the error
// texts: printable ASCII without quotes, backslashes or XML's markup
// characters, which the GIS formats write without escaping.
namespace batch {

enum class ColumnSource : unsigned char {
    Output,  // an output of the chains: `forward` on rows of a WGS84 position, else `reverse`
    GridReference,      // the grid reference, at the figures asked for
    Error,              // empty when the row converted, else why not
    EllipsoidalHeight,  // ETRS89 ellipsoidal height, metres (with --height)
    OdnHeight,          // ODN height of OSGM15, metres (with --height)
};

enum class ColumnSet : unsigned char {
    Default,   // written unless --fields chooses others
    Notation,  // written with --all; empty on rows of a WGS84 position
    Height,    // written with --height, last; it needs --height
};

struct ResultColumn {
    std::string_view name;
    ColumnSource source;
    ColumnSet set;
    chains::Field forward;  // Output, Default: the forward chain's output (Lat and Lon as composed)
    chains::Field reverse;  // Output: the reverse chain's output
    // What it holds, for --help; empty where the reverse output's row of
    // chains::kOutputTable says it.
    std::string_view meaning;
};

using chains::Field;

// In the order written by default, then the window's order of its further
// notations of a grid reference's position.
inline constexpr std::array<ResultColumn, 27> kResultColumns = {{
    // clang-format off
    {"wgs84_lat",  ColumnSource::Output, ColumnSet::Default, Field::Lat,    Field::Text6,   "WGS84 latitude, decimal degrees"},
    {"wgs84_lon",  ColumnSource::Output, ColumnSet::Default, Field::Lon,    Field::Text5,   "WGS84 longitude, decimal degrees"},
    {"osgb36_lat", ColumnSource::Output, ColumnSet::Default, Field::Text2,  Field::Text4,   "OSGB36 latitude, decimal degrees"},
    {"osgb36_lon", ColumnSource::Output, ColumnSet::Default, Field::Text3,  Field::Text1,   "OSGB36 longitude, decimal degrees"},
    {"easting",    ColumnSource::Output, ColumnSet::Default, Field::Label3, Field::Label17, "National Grid easting, metres"},
    {"northing",   ColumnSource::Output, ColumnSet::Default, Field::Label4, Field::Label18, "National Grid northing, metres"},
    {"grid_ref",   ColumnSource::GridReference, ColumnSet::Default, Field::NgrOS, Field::NgrOS, "letters, easting and northing figures"},
    {"error",      ColumnSource::Error,  ColumnSet::Default, Field::Error1, Field::Error1, "empty when the row converted, else why not"},
    {"osgb36_lat_deg",           ColumnSource::Output, ColumnSet::Notation, Field::Text23, Field::Text23, ""},
    {"osgb36_lat_min",           ColumnSource::Output, ColumnSet::Notation, Field::Text22, Field::Text22, ""},
    {"osgb36_lon_deg",           ColumnSource::Output, ColumnSet::Notation, Field::Text20, Field::Text20, ""},
    {"osgb36_lon_min",           ColumnSource::Output, ColumnSet::Notation, Field::Text21, Field::Text21, ""},
    {"osgb36_lon_hemisphere",    ColumnSource::Output, ColumnSet::Notation, Field::Text19, Field::Text19, ""},
    {"wgs84_lat_deg",            ColumnSource::Output, ColumnSet::Notation, Field::Text7,  Field::Text7,  ""},
    {"wgs84_lat_min",            ColumnSource::Output, ColumnSet::Notation, Field::Text8,  Field::Text8,  ""},
    {"wgs84_lon_deg",            ColumnSource::Output, ColumnSet::Notation, Field::Text10, Field::Text10, ""},
    {"wgs84_lon_min",            ColumnSource::Output, ColumnSet::Notation, Field::Text9,  Field::Text9,  ""},
    {"wgs84_lon_hemisphere",     ColumnSource::Output, ColumnSet::Notation, Field::Text11, Field::Text11, ""},
    {"wgs84_lat_dms_deg",        ColumnSource::Output, ColumnSet::Notation, Field::Text13, Field::Text13, ""},
    {"wgs84_lat_dms_min",        ColumnSource::Output, ColumnSet::Notation, Field::Text16, Field::Text16, ""},
    {"wgs84_lat_dms_sec",        ColumnSource::Output, ColumnSet::Notation, Field::Text17, Field::Text17, ""},
    {"wgs84_lon_dms_deg",        ColumnSource::Output, ColumnSet::Notation, Field::Text12, Field::Text12, ""},
    {"wgs84_lon_dms_min",        ColumnSource::Output, ColumnSet::Notation, Field::Text15, Field::Text15, ""},
    {"wgs84_lon_dms_sec",        ColumnSource::Output, ColumnSet::Notation, Field::Text18, Field::Text18, ""},
    {"wgs84_lon_dms_hemisphere", ColumnSource::Output, ColumnSet::Notation, Field::Text14, Field::Text14, ""},
    // Both filled on every row whose heights converted: the one read from the
    // input, to 3 decimals, and the one converted from it.
    {"ellipsoidal_height", ColumnSource::EllipsoidalHeight, ColumnSet::Height, Field::Error1, Field::Error1, "ellipsoidal height (ETRS89), metres, 3 decimals"},
    {"odn_height",         ColumnSource::OdnHeight,         ColumnSet::Height, Field::Error1, Field::Error1, "ODN height (OSGM15), metres, 3 decimals"},
    // clang-format on
}};

inline constexpr std::size_t kResultColumnCount = kResultColumns.size();

// The index in kResultColumns of the column of this name; none when there is
// none.
constexpr std::optional<std::size_t> FindResultColumn(std::string_view name) {
    for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
        if (kResultColumns[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// The index of the column made from `source`, for the sources of which there
// is one column.
constexpr std::size_t ColumnOf(ColumnSource source) {
    for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
        if (kResultColumns[i].source == source) {
            return i;
        }
    }
    return kResultColumns.size();
}

// The error column's texts (and ostn15::StatusText's, from OSTN15 and
// OSGM15).
inline constexpr std::string_view kNotAPosition = "not a position";
inline constexpr std::string_view kNotAGridSquare = "not a grid square";
inline constexpr std::string_view kOutsideTheGrid = "outside the National Grid";
inline constexpr std::string_view kConversionFailed = "conversion failed";
inline constexpr std::string_view kTooManyFields = "too many fields";
inline constexpr std::string_view kNotAHeight = "not a height";

}  // namespace batch
