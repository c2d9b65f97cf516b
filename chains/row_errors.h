#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "grids/grid_table.h"

// Why a batch row did not convert: the texts of its error column, one row
// each, with what --help says beside them. Every program that writes or
// describes the error column takes its words from here.
namespace chains {

enum class RowError : unsigned char {
    None,                   // the row converted: an empty error column
    NotAPosition,           // the text holds no whole position
    NotAGridSquare,         // letters that name no square, or an easting and northing in none
    OutsideTheGrid,         // off the National Grid's extent
    ConversionFailed,       // a number or a step of the road failed
    TooManyFields,          // a table record with more fields than its header
    OutsideOstn15,          // outside the OSTN15 grid: the columns it makes empty
    OutsideGeoid,           // a height outside the OSGM15 geoid, or on a cell with no data
    NotAHeight,             // a height field that holds no height
    OutsideTheIrishGrid,    // off the Irish Grid's 25 squares
    OutsidePolynomialArea,  // outside the OSi/OSNI polynomial's area of use
    IrishGridReference,     // a reference of one letter where the grid has none such
    NationalGridReference,  // a reference of two letters where the grid has none such
};

struct RowErrorRow {
    RowError error;
    std::string_view text;  // in the error column
    std::string_view note;  // said beside it in --help, "" for nothing
};

inline constexpr std::array<RowErrorRow, 13> kRowErrors = {{
    {RowError::None, "", ""},
    {RowError::NotAPosition, "not a position", ""},
    {RowError::NotAGridSquare, "not a grid square", ""},
    {RowError::OutsideTheGrid, "outside the National Grid", ""},
    {RowError::ConversionFailed, "conversion failed", ""},
    {RowError::TooManyFields, "too many fields", ""},
    {RowError::OutsideOstn15, "outside the OSTN15 grid", "its columns empty"},
    {RowError::OutsideGeoid, "outside the OSGM15 geoid", ""},
    {RowError::NotAHeight, "not a height", ""},
    {RowError::OutsideTheIrishGrid, "outside the Irish Grid", ""},
    {RowError::OutsidePolynomialArea, "outside the polynomial's area", "its columns empty"},
    {RowError::IrishGridReference, "an Irish Grid reference", ""},
    {RowError::NationalGridReference, "a National Grid reference", ""},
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

// A position beyond a grid's extent, and one outside the grid or area of a
// transformation defined on one.
RowError OutsideErrorOf(const grids::Grid& grid);
RowError OutsideErrorOf(grids::Transformation transformation);

}  // namespace chains
