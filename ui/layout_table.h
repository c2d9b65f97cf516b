#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "grids/grid_table.h"
#include "window/field_catalogue.h"

// Where every field of the converter window sits and how it looks: geometry
// in twips from the top-left corner of the client area, font, alignment and
// tool tip. Kinds, initial texts, maximum lengths and the descriptions that a
// screen reader says are the window model's (window::kCatalogue).
namespace ui {

enum class FontKind {
    Arial9,            // text fields and the band D and G captions
    Arial825,          // plain sign captions
    Arial825Bold,      // degree signs and datum captions
    Arial975Bold,      // the grid reference rows
    InterfaceDefault,  // pickers and the "NGR ERROR" indicator
};

enum class Align { Left, Right, Centre };

struct FieldLayout {
    window::Field field;
    int left, top, width, height;  // twips
    FontKind font;
    Align align;
    std::string_view tool_tip;  // empty: none
};

extern const std::array<FieldLayout, window::kFieldCount> kLayout;

// Same order as the catalogue, so a field's layout is found by its index.
const FieldLayout& LayoutOf(window::Field f);
// Where the field sits on `grid`: as LayoutOf says, but for the figure
// fields of a grid without letters, which take the letters' room.
FieldLayout LayoutOn(window::Field f, const grids::Grid& grid);

// The window as a whole, in twips.
inline constexpr std::string_view kCaption = "Za-zadovezu Zoridivod";
// The pickers and "NGR ERROR" end at 3615 twips: the client area reaches as
// far, so that neither loses its right border or last letter at the edge.
inline constexpr int kClientWidth = 3615;
inline constexpr int kClientHeight = 6300;
inline constexpr int kClientScreenLeft = 9330;
inline constexpr int kClientScreenTop = 3420;
inline constexpr std::string_view kAboutMenuText = "&About";
// The menu of the grid in force, first, and its exclusive entries, in the
// order of grids::kWindowGrids.
inline constexpr std::string_view kGridMenuText = "&Grid";
inline constexpr std::array<std::string_view, 3> kGridEntries = {"&National Grid", "&Irish Grid",
                                                                 "Irish &Transverse Mercator"};
// The menu of the transformation in force, before Map and About, and its
// exclusive entries: those the grid in force offers, in its order (the
// National Grid's Helmert shift and OSTN15, the Irish Grid's polynomial and
// Helmert set), or on a grid drawn on ETRS89 one disabled entry that says
// it needs none.
inline constexpr std::string_view kTransformationMenuText = "&Transformation";
inline constexpr std::array<std::string_view, 2> kTransformationEntries = {
    "Seven-parameter &Helmert shift", "&OSTN15"};
inline constexpr std::string_view kPolynomialEntry = "OSi/OSNI &polynomial";
inline constexpr std::string_view kNoTransformationEntry = "None: ITM is drawn on ETRS89";
// The menu bar's entry that opens the map window (Ctrl+M), before About.
inline constexpr std::string_view kMapMenuText = "&Map";

// Entries of the two pickers, index 0 first.
inline constexpr std::array<std::string_view, 2> kNorthSouth = {"N", "S"};
inline constexpr std::array<std::string_view, 2> kEastWest = {"E", "W"};

enum class LineStyle { Dotted, Solid, Dashed };

// Decorative rules, one pixel wide, in the window-text colour. They run past
// the right edge of the client area, which cuts them off.
struct RuleLine {
    int from_left, from_top, to_left, to_top;  // twips
    LineStyle style;
};

inline constexpr std::array<RuleLine, 4> kRules = {{
    {0, 1080, 3720, 1080, LineStyle::Dotted},  // WGS84 decimal / its OSGB36
    {0, 2400, 3840, 2400, LineStyle::Solid},   // forward results / grid entry
    {0, 2520, 3840, 2520, LineStyle::Solid},   // second rule of the double line
    {0, 4560, 3720, 4560, LineStyle::Dashed},  // OSGB36 / WGS84 of the reference
}};

// The Tab order; no other field is a tab stop. Focus starts in the first.
inline constexpr std::array<window::Field, 11> kFocusOrder = {
    window::Field::LaDeg,  window::Field::LaMin, window::Field::LoDeg,    window::Field::LaSec,
    window::Field::LoMin,  window::Field::LoSec, window::Field::NGRletin, window::Field::NGRein,
    window::Field::NGRnin, window::Field::N_S,   window::Field::E_W,
};

}  // namespace ui
