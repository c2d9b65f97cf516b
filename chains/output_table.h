#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "chains/field.h"
#include "numtext/number_format.h"

// How each output of the chains is shown: one row per output field with the
// figure it shows a part of, its digit pattern, its rounding rule and how a
// south or west value shows. The chains write every output by its row; the
// window's hints, the batch converter's column meanings and the README's
// rounding table describe the outputs from it.
namespace chains {

// The number an output shows, or shows a part of.
enum class Figure : unsigned char {
    Wgs84Lat,
    Wgs84Lon,
    Osgb36Lat,
    Osgb36Lon,
    East,       // National Grid easting, metres
    North,      // National Grid northing, metres
    Reference,  // the grid reference of the easting and northing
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
    None,                 // a letter
};

// How a south or west value shows.
enum class Sign : unsigned char {
    Minus,   // a leading "-"
    Letter,  // without sign; the hemisphere letter E or W stands beside it
    None,    // never negative
};

struct OutputRow {
    Field field;
    Figure figure;
    Part part;
    // The digit pattern; none ("") for whole degrees written as plain
    // integer text, a letter and the grid reference.
    numtext::DigitPattern pattern;
    Rounding rounding;
    Sign sign;
    // The field whose text this one shows (Text13, Text12 and Text14 show
    // those of Text7, Text10 and Text11); its own for every other.
    Field copy_of;
};

// clang-format off
inline constexpr std::array<OutputRow, 30> kOutputTable = {{
    // The degree entry's composition (and what the user types there).
    {Field::Lat,     Figure::Wgs84Lat,  Part::Value,   "0.0000000", Rounding::Rounded, Sign::Minus, Field::Lat},
    {Field::Lon,     Figure::Wgs84Lon,  Part::Value,   "0.0000000", Rounding::Rounded, Sign::Minus, Field::Lon},
    // The forward chain.
    {Field::Text2,   Figure::Osgb36Lat, Part::Value,   "0.0000000", Rounding::Rounded, Sign::Minus, Field::Text2},
    {Field::Text3,   Figure::Osgb36Lon, Part::Value,   "0.0000000", Rounding::Rounded, Sign::Minus, Field::Text3},
    {Field::Label3,  Figure::East,      Part::Value,   "0.00",      Rounding::Rounded, Sign::Minus, Field::Label3},
    {Field::Label4,  Figure::North,     Part::Value,   "0.00",      Rounding::Rounded, Sign::Minus, Field::Label4},
    {Field::NgrOS,   Figure::Reference, Part::Value,   "",          Rounding::Truncated, Sign::None, Field::NgrOS},
    // The reverse chain, in the order it writes.
    {Field::Label17, Figure::East,      Part::Value,   "000000",    Rounding::Rounded, Sign::Minus, Field::Label17},
    {Field::Label18, Figure::North,     Part::Value,   "0000000",   Rounding::Rounded, Sign::Minus, Field::Label18},
    {Field::Text4,   Figure::Osgb36Lat, Part::Value,   "0.0000000", Rounding::Rounded, Sign::Minus, Field::Text4},
    {Field::Text1,   Figure::Osgb36Lon, Part::Value,   "0.0000000", Rounding::Rounded, Sign::Minus, Field::Text1},
    {Field::Text23,  Figure::Osgb36Lat, Part::Degrees, "",          Rounding::TowardMinusInfinity, Sign::Minus, Field::Text23},
    {Field::Text22,  Figure::Osgb36Lat, Part::Minutes, "00.000000", Rounding::Rounded, Sign::None, Field::Text22},
    {Field::Text20,  Figure::Osgb36Lon, Part::Degrees, "000",       Rounding::TowardZero, Sign::Letter, Field::Text20},
    {Field::Text21,  Figure::Osgb36Lon, Part::Minutes, "00.000000", Rounding::Rounded, Sign::Letter, Field::Text21},
    {Field::Text19,  Figure::Osgb36Lon, Part::Hemisphere, "",       Rounding::None, Sign::None, Field::Text19},
    {Field::Text6,   Figure::Wgs84Lat,  Part::Value,   "0.0000000", Rounding::Rounded, Sign::Minus, Field::Text6},
    {Field::Text5,   Figure::Wgs84Lon,  Part::Value,   "0.0000000", Rounding::Rounded, Sign::Minus, Field::Text5},
    {Field::Text7,   Figure::Wgs84Lat,  Part::Degrees, "",          Rounding::TowardMinusInfinity, Sign::Minus, Field::Text7},
    {Field::Text8,   Figure::Wgs84Lat,  Part::Minutes, "00.000000", Rounding::Rounded, Sign::None, Field::Text8},
    {Field::Text10,  Figure::Wgs84Lon,  Part::Degrees, "000",       Rounding::TowardZero, Sign::Letter, Field::Text10},
    {Field::Text9,   Figure::Wgs84Lon,  Part::Minutes, "00.000000", Rounding::Rounded, Sign::Letter, Field::Text9},
    {Field::Text11,  Figure::Wgs84Lon,  Part::Hemisphere, "",       Rounding::None, Sign::None, Field::Text11},
    {Field::Text13,  Figure::Wgs84Lat,  Part::Degrees, "",          Rounding::TowardMinusInfinity, Sign::Minus, Field::Text7},
    {Field::Text12,  Figure::Wgs84Lon,  Part::Degrees, "000",       Rounding::TowardZero, Sign::Letter, Field::Text10},
    {Field::Text14,  Figure::Wgs84Lon,  Part::Hemisphere, "",       Rounding::None, Sign::None, Field::Text11},
    // Whole minutes are never negative: truncating them is taking their floor.
    {Field::Text16,  Figure::Wgs84Lat,  Part::WholeMinutes, "00",   Rounding::Truncated, Sign::None, Field::Text16},
    {Field::Text17,  Figure::Wgs84Lat,  Part::Seconds, "00.00",     Rounding::Rounded, Sign::None, Field::Text17},
    {Field::Text15,  Figure::Wgs84Lon,  Part::WholeMinutes, "00",   Rounding::Truncated, Sign::Letter, Field::Text15},
    {Field::Text18,  Figure::Wgs84Lon,  Part::Seconds, "00.00",     Rounding::Rounded, Sign::Letter, Field::Text18},
}};
// clang-format on

namespace detail {
inline constexpr std::size_t kNotAnOutput = kOutputTable.size();
constexpr std::array<std::size_t, kFieldCount> RowIndexByField() {
    std::array<std::size_t, kFieldCount> index{};
    index.fill(kNotAnOutput);
    for (std::size_t i = 0; i < kOutputTable.size(); ++i) {
        index[IndexOf(kOutputTable[i].field)] = i;
    }
    return index;
}
inline constexpr std::array<std::size_t, kFieldCount> kRowIndex = RowIndexByField();
}  // namespace detail

// Whether the chains write the field.
constexpr bool IsOutput(Field f) {
    return detail::kRowIndex[IndexOf(f)] != detail::kNotAnOutput;
}

// The row of an output field.
constexpr const OutputRow& OutputRowOf(Field f) {
    return kOutputTable[detail::kRowIndex[IndexOf(f)]];
}

namespace detail {
inline constexpr std::size_t kFigureCount = static_cast<std::size_t>(Figure::Reference) + 1;
constexpr std::array<Rounding, kFigureCount> WholeDegreesRules() {
    std::array<Rounding, kFigureCount> rules{};
    rules.fill(Rounding::None);
    for (const OutputRow& row : kOutputTable) {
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
    for (const OutputRow& row : kOutputTable) {
        if (row.part == Part::Degrees && row.rounding != WholeDegreesRule(row.figure)) {
            return false;
        }
    }
    return true;
}
static_assert(OneWholeDegreesRuleAnAngle(), "the whole degrees of an angle show alike");

// What a row's text holds, in words: "7 decimals", "whole degrees without
// sign", "6 figures", "E or W".
std::string Precision(const OutputRow& row);

// The figure a row shows, in words: "OSGB36 latitude", "easting".
std::string FigureName(Figure figure);

// What a row holds, with its figure: "OSGB36 latitude minutes, 6 decimals".
std::string Meaning(const OutputRow& row);

}  // namespace chains
