#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Why a batch row did not convert: the texts of its error column, one row
// each, with what --help says beside them. Every program that writes or
// describes the error column takes its words from here.
namespace chains {

enum class RowError : unsigned char {
    None,              // the row converted: an empty error column
    NotAPosition,      // the text holds no whole position
    NotAGridSquare,    // letters that name no square, or an easting and northing in none
    OutsideTheGrid,    // off the grid's extent
    ConversionFailed,  // a number or a step of the road failed
    TooManyFields,     // a table record with more fields than its header
    OutsideDatumGrid,  // outside the OSTN15 grid: the columns it makes empty
    OutsideGeoid,      // a height outside the OSGM15 geoid, or on a cell with no data
    NotAHeight,        // a height field that holds no height
};

struct RowErrorRow {
    RowError error;
    std::string_view text;  // in the error column
    std::string_view note;  // said beside it in --help, "" for nothing
};

inline constexpr std::array<RowErrorRow, 9> kRowErrors = {{
    {RowError::None, "", ""},
    {RowError::NotAPosition, "not a position", ""},
    {RowError::NotAGridSquare, "not a grid square", ""},
    {RowError::OutsideTheGrid, "outside the National Grid", ""},
    {RowError::ConversionFailed, "conversion failed", ""},
    {RowError::TooManyFields, "too many fields", ""},
    {RowError::OutsideDatumGrid, "outside the OSTN15 grid", "its columns empty"},
    {RowError::OutsideGeoid, "outside the OSGM15 geoid", ""},
    {RowError::NotAHeight, "not a height", ""},
}};

constexpr bool InErrorOrder() {
    for (std::size_t i = 0; i < kRowErrors.size(); ++i) {
        if (static_cast<std::size_t>(kRowErrors[i].error) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InErrorOrder(), "one row an error, in the order of RowError");

// The error column's text of an error: empty for None.
constexpr std::string_view TextOf(RowError error) {
    return kRowErrors[static_cast<std::size_t>(error)].text;
}

}  // namespace chains
