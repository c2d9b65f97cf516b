#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace grids {

// The datum transformation that a run of the chains uses between WGS84 and
// a grid's datum: a grid's published seven-parameter Helmert set (the
// window's own on the National Grid, and the default there), Ordnance
// Survey's OSTN15 grid, which defines the National Grid, or the OSi/OSNI
// polynomial between ETRS89 and TM75 (the Irish Grid's default); WGS84 is
// taken as ETRS89 by the last two. A grid drawn on ETRS89 itself needs
// none: Exact.
enum class Transformation : unsigned char { Helmert, Ostn15, Polynomial, Exact };

struct TransformationRow {
    Transformation transformation;
    std::string_view option_name;  // --transform NAME and scripts; "" for none
    std::string_view short_name;   // in copied results and captions: "Helmert"
    std::string_view long_name;    // in words: "the seven-parameter Helmert shift"
};

inline constexpr std::array<TransformationRow, 4> kTransformations = {{
    {Transformation::Helmert, "helmert", "Helmert", "the seven-parameter Helmert shift"},
    {Transformation::Ostn15, "ostn15", "OSTN15", "OSTN15"},
    {Transformation::Polynomial, "polynomial", "polynomial", "the OSi/OSNI polynomial"},
    {Transformation::Exact, "", "ETRS89", "none: the grid is drawn on ETRS89"},
}};

constexpr const TransformationRow& RowOf(Transformation t) {
    return kTransformations[static_cast<std::size_t>(t)];
}

// The name on the command lines and in scripts: "helmert", "ostn15".
constexpr std::string_view OptionNameOf(Transformation t) {
    return RowOf(t).option_name;
}
constexpr std::optional<Transformation> TransformationNamed(std::string_view option_name) {
    for (const TransformationRow& row : kTransformations) {
        if (!row.option_name.empty() && option_name == row.option_name) {
            return row.transformation;
        }
    }
    return std::nullopt;
}

// The name in copied results and descriptions: "Helmert", "OSTN15".
constexpr std::string_view ShortNameOf(Transformation t) {
    return RowOf(t).short_name;
}

// The transformation in words: "the seven-parameter Helmert shift", "OSTN15".
constexpr std::string_view LongNameOf(Transformation t) {
    return RowOf(t).long_name;
}

}  // namespace grids
