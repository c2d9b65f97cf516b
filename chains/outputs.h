#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "grids/grid_table.h"
#include "numtext/number_format.h"

// Every output the chains make, named for what it is, and how each is shown:
// one row an output with the figure it shows a part of, its digit pattern,
// its rounding rule, how a south or west value shows, and the batch column
// it fills. The chains write every output by its row; the window's fields
// name the outputs they show, and the window's hints, the batch's columns,
// --help and the rounding table of docs/window.md are made from or held to
// these rows.
namespace chains {

// clang-format off
#define ZORIDIVOD_OUTPUT_NAMES(X)                                                        \
    /* The WGS84 position of a forward run, as written or composed. */                   \
    X(Wgs84Lat) X(Wgs84Lon)                                                               \
    /* The forward chain: the position on the grid's datum, its easting and northing   \
       and its grid reference. */                                                         \
    X(LocalLat) X(LocalLon) X(Easting) X(Northing) X(GridReference)                      \
    /* The reverse chain, from a typed grid reference: its easting and northing, its   \
       position on the grid's datum and on WGS84 in every notation. */                    \
    X(RefEasting) X(RefNorthing) X(RefLocalLat) X(RefLocalLon)                           \
    X(LocalLatDegrees) X(LocalLatMinutes) X(LocalLonDegrees) X(LocalLonMinutes)          \
    X(LocalLonHemisphere)                                                                 \
    X(RefWgs84Lat) X(RefWgs84Lon)                                                        \
    X(Wgs84LatDegrees) X(Wgs84LatMinutes) X(Wgs84LonDegrees) X(Wgs84LonMinutes)          \
    X(Wgs84LonHemisphere)                                                                 \
    X(Wgs84LatDmsDegrees) X(Wgs84LatDmsMinutes) X(Wgs84LatDmsSeconds)                    \
    X(Wgs84LonDmsDegrees) X(Wgs84LonDmsMinutes) X(Wgs84LonDmsSeconds)                    \
    X(Wgs84LonDmsHemisphere)                                                              \
    /* A batch row's own: its grid reference at the figures asked for, why it did not  \
       convert and in what detail, the grid and transformation it took, and its     \
       heights. */                                                                        \
    X(RowGridReference) X(RowError) X(RowReason) X(RowGrid) X(RowTransformation)         \
    X(EllipsoidalHeight) X(LocalHeight)
// clang-format on

enum class Output : unsigned char {
#define ZORIDIVOD_OUTPUT_ENUM(name) name,
    ZORIDIVOD_OUTPUT_NAMES(ZORIDIVOD_OUTPUT_ENUM)
#undef ZORIDIVOD_OUTPUT_ENUM
};

inline constexpr std::array kOutputNames = {
#define ZORIDIVOD_OUTPUT_NAME(name) std::string_view(#name),
    ZORIDIVOD_OUTPUT_NAMES(ZORIDIVOD_OUTPUT_NAME)
#undef ZORIDIVOD_OUTPUT_NAME
};

inline constexpr std::size_t kOutputCount = kOutputNames.size();

constexpr std::size_t IndexOf(Output o) {
    return static_cast<std::size_t>(o);
}

constexpr std::string_view NameOf(Output o) {
    return kOutputNames[IndexOf(o)];
}

// The number an output shows, or shows a part of.
enum class Figure : unsigned char {
    Wgs84Lat,
    Wgs84Lon,
    LocalLat,   // latitude on the grid's own datum (OSGB36)
    LocalLon,   // longitude on it
    East,       // easting, metres
    North,      // northing, metres
    Reference,  // the grid reference of the easting and northing
    EllipsoidalHeight,
    LocalHeight,         // height on the grid's height datum (ODN)
    Error,               // why a row did not convert
    Reason,              // the same in detail: what the text holds that no position holds
    GridName,            // the grid a row is on
    TransformationName,  // the transformation it took
};

// Which part of its figure an output shows.
enum class Part : unsigned char {
    Value,         // the figure itself
    Degrees,       // whole degrees of an angle
    Minutes,       // the minutes left over by the whole degrees
    WholeMinutes,  // whole minutes of those
    Seconds,       // the seconds left over by the whole minutes
    Hemisphere,    // the letter E or W of a longitude
};

enum class Rounding : unsigned char {
    Rounded,              // to the pattern's decimals, halves away from zero
    TowardMinusInfinity,  // whole degrees of a latitude: -0.5 is -1
    TowardZero,           // whole degrees of a longitude: -0.5 is 0
    Truncated,            // the figures of a grid reference, whole minutes
    None,                 // a letter, a text
};

// How a south or west value shows.
enum class Sign : unsigned char {
    Minus,   // a leading "-"
    Letter,  // without sign; the hemisphere letter E or W stands beside it
    None,    // never negative
};

// Which run makes an output: the forward chain (its WGS84 position as read
// included), the reverse chain, or a batch row of either kind.
enum class Made : unsigned char { Forward, Reverse, Row };

// What a column's name starts with: nothing, the datum of the row's grid
// ("osgb36_lat"), or its height datum ("odn_height").
enum class ColumnPrefix : unsigned char { None, LocalDatum, HeightDatum };

// Which batch columns an output's column belongs to.
enum class ColumnSet : unsigned char {
    None,      // no batch column
    Default,   // written unless --fields chooses others
    Notation,  // written with --all; empty on rows of a WGS84 position
    Reason,    // written with --all, after the notations
    Height,    // written with --height, last
};

// What an output's column holds, for the formats that write it.
enum class Value : unsigned char {
    // Printable ASCII without quotes, backslashes or XML's markup
    // characters, written without escaping: a string in a GIS file.
    Text,
    // A number, written in a GIS file as a number (GeoJSON's, a Real field)
    // from the digits of its text.
    Number,
    // Any characters, those of the position's text among them (the reason's
    // `the character "<"`): quoted or escaped as each format needs.
    AnyText,
};

struct OutputRow {
    Output output;
    Made made;
    Figure figure;
    Part part;
    // The digit pattern; none ("") for whole degrees written as plain
    // integer text, a letter, a grid reference and an error.
    numtext::DigitPattern pattern;
    Rounding rounding;
    Sign sign;
    // The output whose text this one shows (the degrees and hemisphere of
    // the WGS84 position's degrees, minutes and seconds show those of its
    // degrees and minutes); its own for every other.
    Output copy_of;
    // The batch column it fills: on rows of a WGS84 position the forward
    // outputs, on rows of a grid reference the reverse ones, on both a
    // row's own; "" for none. Its name starts with the prefix, if any.
    std::string_view column;
    ColumnPrefix prefix;
    ColumnSet set;
    // What the column holds, for --help, after the name of the row's datum,
    // height datum or grid where its name starts with one ("latitude,
    // decimal degrees" of osgb36_lat); "" where Meaning says it.
    std::string_view column_meaning;
    Value value = Value::Text;
};

// clang-format off
inline constexpr std::array<OutputRow, kOutputCount> kOutputs = {{
    {Output::Wgs84Lat,  Made::Forward, Figure::Wgs84Lat, Part::Value, "0.0000000", Rounding::Rounded, Sign::Minus, Output::Wgs84Lat, "wgs84_lat", ColumnPrefix::None, ColumnSet::Default, "WGS84 latitude, decimal degrees", Value::Number},
    {Output::Wgs84Lon,  Made::Forward, Figure::Wgs84Lon, Part::Value, "0.0000000", Rounding::Rounded, Sign::Minus, Output::Wgs84Lon, "wgs84_lon", ColumnPrefix::None, ColumnSet::Default, "WGS84 longitude, decimal degrees", Value::Number},
    {Output::LocalLat,  Made::Forward, Figure::LocalLat, Part::Value, "0.0000000", Rounding::Rounded, Sign::Minus, Output::LocalLat, "lat", ColumnPrefix::LocalDatum, ColumnSet::Default, "latitude, decimal degrees", Value::Number},
    {Output::LocalLon,  Made::Forward, Figure::LocalLon, Part::Value, "0.0000000", Rounding::Rounded, Sign::Minus, Output::LocalLon, "lon", ColumnPrefix::LocalDatum, ColumnSet::Default, "longitude, decimal degrees", Value::Number},
    {Output::Easting,   Made::Forward, Figure::East,     Part::Value, "0.00",      Rounding::Rounded, Sign::Minus, Output::Easting, "easting", ColumnPrefix::None, ColumnSet::Default, "easting on the row's grid, metres", Value::Number},
    {Output::Northing,  Made::Forward, Figure::North,    Part::Value, "0.00",      Rounding::Rounded, Sign::Minus, Output::Northing, "northing", ColumnPrefix::None, ColumnSet::Default, "northing on the row's grid, metres", Value::Number},
    {Output::GridReference, Made::Forward, Figure::Reference, Part::Value, "",     Rounding::Truncated, Sign::None, Output::GridReference, "", ColumnPrefix::None, ColumnSet::None, ""},
    {Output::RefEasting,  Made::Reverse, Figure::East,     Part::Value, "000000",    Rounding::Rounded, Sign::Minus, Output::RefEasting, "easting", ColumnPrefix::None, ColumnSet::Default, "", Value::Number},
    {Output::RefNorthing, Made::Reverse, Figure::North,    Part::Value, "0000000",   Rounding::Rounded, Sign::Minus, Output::RefNorthing, "northing", ColumnPrefix::None, ColumnSet::Default, "", Value::Number},
    {Output::RefLocalLat, Made::Reverse, Figure::LocalLat, Part::Value, "0.0000000", Rounding::Rounded, Sign::Minus, Output::RefLocalLat, "lat", ColumnPrefix::LocalDatum, ColumnSet::Default, "", Value::Number},
    {Output::RefLocalLon, Made::Reverse, Figure::LocalLon, Part::Value, "0.0000000", Rounding::Rounded, Sign::Minus, Output::RefLocalLon, "lon", ColumnPrefix::LocalDatum, ColumnSet::Default, "", Value::Number},
    {Output::LocalLatDegrees,    Made::Reverse, Figure::LocalLat, Part::Degrees,    "",          Rounding::TowardMinusInfinity, Sign::Minus, Output::LocalLatDegrees, "lat_deg", ColumnPrefix::LocalDatum, ColumnSet::Notation, ""},
    {Output::LocalLatMinutes,    Made::Reverse, Figure::LocalLat, Part::Minutes,    "00.000000", Rounding::Rounded, Sign::None, Output::LocalLatMinutes, "lat_min", ColumnPrefix::LocalDatum, ColumnSet::Notation, ""},
    {Output::LocalLonDegrees,    Made::Reverse, Figure::LocalLon, Part::Degrees,    "000",       Rounding::TowardZero, Sign::Letter, Output::LocalLonDegrees, "lon_deg", ColumnPrefix::LocalDatum, ColumnSet::Notation, ""},
    {Output::LocalLonMinutes,    Made::Reverse, Figure::LocalLon, Part::Minutes,    "00.000000", Rounding::Rounded, Sign::Letter, Output::LocalLonMinutes, "lon_min", ColumnPrefix::LocalDatum, ColumnSet::Notation, ""},
    {Output::LocalLonHemisphere, Made::Reverse, Figure::LocalLon, Part::Hemisphere, "",          Rounding::None, Sign::None, Output::LocalLonHemisphere, "lon_hemisphere", ColumnPrefix::LocalDatum, ColumnSet::Notation, ""},
    {Output::RefWgs84Lat, Made::Reverse, Figure::Wgs84Lat, Part::Value, "0.0000000", Rounding::Rounded, Sign::Minus, Output::RefWgs84Lat, "wgs84_lat", ColumnPrefix::None, ColumnSet::Default, "", Value::Number},
    {Output::RefWgs84Lon, Made::Reverse, Figure::Wgs84Lon, Part::Value, "0.0000000", Rounding::Rounded, Sign::Minus, Output::RefWgs84Lon, "wgs84_lon", ColumnPrefix::None, ColumnSet::Default, "", Value::Number},
    {Output::Wgs84LatDegrees,    Made::Reverse, Figure::Wgs84Lat, Part::Degrees,    "",          Rounding::TowardMinusInfinity, Sign::Minus, Output::Wgs84LatDegrees, "wgs84_lat_deg", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LatMinutes,    Made::Reverse, Figure::Wgs84Lat, Part::Minutes,    "00.000000", Rounding::Rounded, Sign::None, Output::Wgs84LatMinutes, "wgs84_lat_min", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LonDegrees,    Made::Reverse, Figure::Wgs84Lon, Part::Degrees,    "000",       Rounding::TowardZero, Sign::Letter, Output::Wgs84LonDegrees, "wgs84_lon_deg", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LonMinutes,    Made::Reverse, Figure::Wgs84Lon, Part::Minutes,    "00.000000", Rounding::Rounded, Sign::Letter, Output::Wgs84LonMinutes, "wgs84_lon_min", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LonHemisphere, Made::Reverse, Figure::Wgs84Lon, Part::Hemisphere, "",          Rounding::None, Sign::None, Output::Wgs84LonHemisphere, "wgs84_lon_hemisphere", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LatDmsDegrees, Made::Reverse, Figure::Wgs84Lat, Part::Degrees,    "",          Rounding::TowardMinusInfinity, Sign::Minus, Output::Wgs84LatDegrees, "wgs84_lat_dms_deg", ColumnPrefix::None, ColumnSet::Notation, ""},
    // Whole minutes are never negative: truncating them is taking their floor.
    {Output::Wgs84LatDmsMinutes, Made::Reverse, Figure::Wgs84Lat, Part::WholeMinutes, "00",      Rounding::Truncated, Sign::None, Output::Wgs84LatDmsMinutes, "wgs84_lat_dms_min", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LatDmsSeconds, Made::Reverse, Figure::Wgs84Lat, Part::Seconds,    "00.00",     Rounding::Rounded, Sign::None, Output::Wgs84LatDmsSeconds, "wgs84_lat_dms_sec", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LonDmsDegrees, Made::Reverse, Figure::Wgs84Lon, Part::Degrees,    "000",       Rounding::TowardZero, Sign::Letter, Output::Wgs84LonDegrees, "wgs84_lon_dms_deg", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LonDmsMinutes, Made::Reverse, Figure::Wgs84Lon, Part::WholeMinutes, "00",      Rounding::Truncated, Sign::Letter, Output::Wgs84LonDmsMinutes, "wgs84_lon_dms_min", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LonDmsSeconds, Made::Reverse, Figure::Wgs84Lon, Part::Seconds,    "00.00",     Rounding::Rounded, Sign::Letter, Output::Wgs84LonDmsSeconds, "wgs84_lon_dms_sec", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::Wgs84LonDmsHemisphere, Made::Reverse, Figure::Wgs84Lon, Part::Hemisphere, "",       Rounding::None, Sign::None, Output::Wgs84LonHemisphere, "wgs84_lon_dms_hemisphere", ColumnPrefix::None, ColumnSet::Notation, ""},
    {Output::RowGridReference, Made::Row, Figure::Reference, Part::Value, "", Rounding::Truncated, Sign::None, Output::RowGridReference, "grid_ref", ColumnPrefix::None, ColumnSet::Default, "letters, easting and northing figures"},
    {Output::RowError,         Made::Row, Figure::Error,     Part::Value, "", Rounding::None, Sign::None, Output::RowError, "error", ColumnPrefix::None, ColumnSet::Default, "empty when the row converted, else why not"},
    {Output::RowReason,        Made::Row, Figure::Reason,    Part::Value, "", Rounding::None, Sign::None, Output::RowReason, "reason", ColumnPrefix::None, ColumnSet::Reason, "empty if it converted, else why not in detail", Value::AnyText},
    // With --grid auto, the grid and transformation of each row.
    {Output::RowGrid,           Made::Row, Figure::GridName, Part::Value, "", Rounding::None, Sign::None, Output::RowGrid, "grid", ColumnPrefix::None, ColumnSet::Default, "the grid of the row (--grid names)"},
    {Output::RowTransformation, Made::Row, Figure::TransformationName, Part::Value, "", Rounding::None, Sign::None, Output::RowTransformation, "transformation", ColumnPrefix::None, ColumnSet::Default, "the transformation of the row (--transform names)"},
    // Both filled on every row whose heights converted: the one read from the
    // input, to 3 decimals, and the one converted from it.
    {Output::EllipsoidalHeight, Made::Row, Figure::EllipsoidalHeight, Part::Value, "0.000", Rounding::Rounded, Sign::Minus, Output::EllipsoidalHeight, "ellipsoidal_height", ColumnPrefix::None, ColumnSet::Height, "ellipsoidal height (ETRS89), metres, 3 decimals", Value::Number},
    {Output::LocalHeight,       Made::Row, Figure::LocalHeight,       Part::Value, "0.000", Rounding::Rounded, Sign::Minus, Output::LocalHeight, "height", ColumnPrefix::HeightDatum, ColumnSet::Height, "height (OSGM15), metres, 3 decimals", Value::Number},
}};
// clang-format on

constexpr bool InOutputOrder() {
    for (std::size_t i = 0; i < kOutputs.size(); ++i) {
        if (IndexOf(kOutputs[i].output) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InOutputOrder(), "one row an output, in the order of Output");

constexpr const OutputRow& RowOf(Output o) {
    return kOutputs[IndexOf(o)];
}

namespace detail {
inline constexpr std::size_t kFigureCount =
    static_cast<std::size_t>(Figure::TransformationName) + 1;
constexpr std::array<Rounding, kFigureCount> WholeDegreesRules() {
    std::array<Rounding, kFigureCount> rules{};
    rules.fill(Rounding::None);
    for (const OutputRow& row : kOutputs) {
        if (row.part == Part::Degrees) {
            rules[static_cast<std::size_t>(row.figure)] = row.rounding;
        }
    }
    return rules;
}
inline constexpr std::array<Rounding, kFigureCount> kWholeDegreesRules = WholeDegreesRules();
}  // namespace detail

// The rule of the whole degrees of an angle, as its Degrees rows show them:
// the minutes and seconds of the angle are what those degrees leave over.
constexpr Rounding WholeDegreesRule(Figure angle) {
    return detail::kWholeDegreesRules[static_cast<std::size_t>(angle)];
}

constexpr bool OneWholeDegreesRuleAnAngle() {
    for (const OutputRow& row : kOutputs) {
        if (row.part == Part::Degrees && row.rounding != WholeDegreesRule(row.figure)) {
            return false;
        }
    }
    return true;
}
static_assert(OneWholeDegreesRuleAnAngle(), "the whole degrees of an angle show alike");

// Whether an output shows a part of the WGS84 position.
constexpr bool ShowsWgs84(Output o) {
    return RowOf(o).figure == Figure::Wgs84Lat || RowOf(o).figure == Figure::Wgs84Lon;
}

// What a row's text holds, in words: "7 decimals", "whole degrees without
// sign", "6 figures", "E or W".
std::string Precision(const OutputRow& row);

// The figure a row shows, in words, on a grid's datum: "OSGB36 latitude",
// "easting".
std::string FigureName(Figure figure, std::string_view datum = grids::kNationalGrid.datum);

// What a row holds, with its figure: "OSGB36 latitude minutes, 6 decimals".
std::string Meaning(const OutputRow& row, std::string_view datum = grids::kNationalGrid.datum);

}  // namespace chains
