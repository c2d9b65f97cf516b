#include "ui/layout_table.h"

namespace ui {
namespace {

using window::Field;
constexpr FontKind A9 = FontKind::Arial9;
constexpr FontKind A8 = FontKind::Arial825;
constexpr FontKind A8B = FontKind::Arial825Bold;
constexpr FontKind A10B = FontKind::Arial975Bold;
constexpr FontKind UI = FontKind::InterfaceDefault;
constexpr Align L = Align::Left;
constexpr Align R = Align::Right;
constexpr Align C = Align::Centre;

// clang-format off
constexpr std::array<FieldLayout, window::kFieldCount> kTable = {{
    // Band A: WGS84 degrees, minutes and seconds.
    {Field::LaDeg, 240, 0, 1095, 285, A9, R, "LAT Degrees DD or DD.dddddd"},
    {Field::Label1, 1410, 0, 135, 255, A8B, L, ""},
    {Field::LaMin, 1560, 5, 615, 330, A9, R, "LAT Minutes MM or MM.mmmmm"},
    {Field::Label10, 2235, 0, 135, 255, A8B, L, ""},
    {Field::LaSec, 2280, 5, 495, 330, A9, R, ""},
    {Field::Label11, 2760, 0, 135, 255, A8B, C, ""},
    {Field::N_S, 3000, 0, 615, 315, UI, L, "N or S"},
    {Field::LoDeg, 120, 360, 1215, 300, A9, R, "LONG Degrees DDD or DDD.dddddd"},
    {Field::Label2, 1410, 360, 135, 255, A8B, L, ""},
    {Field::LoMin, 1560, 360, 615, 300, A9, R, "LONG Minutes MM or MM.mmmmm"},
    {Field::Label12, 2235, 360, 135, 255, A8B, L, ""},
    {Field::LoSec, 2280, 360, 495, 300, A9, R, ""},
    {Field::Label13, 2760, 360, 135, 255, A8B, C, ""},
    {Field::E_W, 3000, 360, 615, 315, UI, L, "E or W"},
    // Band B: WGS84 decimal degrees.
    {Field::Lat, 120, 720, 1215, 195, A9, L, ""},
    // Lon is as wide as Lat, into the free space before "WGS84", so that a
    // longitude of ten degrees or more shows whole; it has no border, so the
    // extra width cannot be seen.
    {Field::Lon, 1320, 720, 1215, 195, A9, L, ""},
    {Field::Label8, 2640, 720, 615, 255, A8B, C, ""},
    // The note of a WGS84 position in Ireland while the National Grid is in
    // force: the free line under Lat and Lon, above the dotted rule; empty
    // otherwise.
    {Field::Label39, 120, 915, 3495, 165, A8B, L, ""},
    // Band C: OSGB36 decimal degrees.
    {Field::Text2, 120, 1200, 1095, 195, A9, L, ""},
    // Text3 takes the free space before "OSGB36" as Lon does before "WGS84",
    // so that a longitude of a hundred degrees or more shows whole.
    {Field::Text3, 1320, 1200, 1215, 195, A9, L, ""},
    {Field::Label9, 2640, 1200, 735, 255, A8B, L, ""},
    // Band D: eastings and northings.
    {Field::Label5, 120, 1440, 855, 255, A9, L, ""},
    {Field::Label3, 1200, 1440, 1005, 255, A9, R, ""},
    {Field::Label6, 120, 1680, 855, 255, A9, L, ""},
    {Field::Label4, 1200, 1680, 1005, 255, A9, R, ""},
    // The grid and transformation in force, two lines in the free room
    // beside the eastings and northings; empty at start.
    {Field::Label38, 2280, 1440, 1335, 480, A8B, L, ""},
    // Band E: grid reference.
    {Field::Label7, 120, 2040, 735, 255, A10B, L, "NGR 5 figure resolution (1m)"},
    {Field::NgrOS, 840, 2040, 2055, 285, A10B, L, ""},
    // Band F: grid reference entry.
    {Field::Label14, 120, 2640, 495, 255, A10B, L, ""},
    {Field::NGRletin, 600, 2640, 375, 285, A10B, L, "Letters from the Grid Reference"},
    {Field::NGRein, 1080, 2640, 615, 285, A10B, L, "Eastings: up to 5 figures of NGR"},
    {Field::NGRnin, 1800, 2640, 615, 285, A10B, L, "Northings: up to 5 figures of NGR"},
    {Field::Error1, 2520, 2640, 1095, 255, UI, L, ""},
    // Band G: eastings and northings of the typed reference.
    {Field::Label16, 240, 3000, 855, 255, A9, L, ""},
    {Field::Label17, 1320, 3000, 1005, 255, A9, L, ""},
    {Field::Label15, 240, 3240, 855, 255, A9, L, ""},
    {Field::Label18, 1200, 3240, 1005, 255, A9, L, ""},
    // Band H: OSGB36 of the typed reference.
    {Field::Text4, 240, 3600, 1095, 195, A9, L, ""},
    {Field::Text1, 1440, 3600, 1095, 195, A9, L, ""},
    {Field::Label36, 2640, 3600, 735, 255, A8B, C, ""},
    {Field::Text23, 240, 3960, 375, 195, A9, R, ""},
    {Field::Label35, 720, 3960, 135, 255, A8B, L, ""},
    {Field::Text22, 960, 3960, 975, 195, A9, L, ""},
    {Field::Label34, 2040, 3960, 375, 255, A8, L, ""},
    {Field::Text20, 240, 4200, 375, 195, A9, R, ""},
    {Field::Label32, 720, 4200, 135, 255, A8B, L, ""},
    {Field::Text21, 960, 4200, 975, 195, A9, L, ""},
    {Field::Label33, 1920, 4200, 255, 255, A8, C, ""},
    {Field::Text19, 2160, 4200, 255, 195, A9, C, ""},
    {Field::Label19, 2640, 4080, 735, 255, A8B, C, ""},
    // Band I: WGS84 of the typed reference.
    {Field::Text6, 240, 4800, 1095, 195, A9, L, ""},
    // Text5 is as wide as Text1 above it, so that a longitude west of ten
    // degrees shows whole.
    {Field::Text5, 1440, 4800, 1095, 195, A9, L, ""},
    {Field::Label20, 2640, 4800, 735, 255, A8B, C, ""},
    {Field::Text7, 240, 5160, 375, 195, A9, R, ""},
    {Field::Label21, 720, 5160, 135, 255, A8B, L, ""},
    {Field::Text8, 960, 5160, 975, 195, A9, L, ""},
    {Field::Label22, 1920, 5160, 375, 255, A8, C, ""},
    {Field::Text10, 240, 5400, 375, 195, A9, R, ""},
    {Field::Label24, 720, 5400, 135, 255, A8B, L, ""},
    {Field::Text9, 960, 5400, 975, 195, A9, L, ""},
    {Field::Label23, 1920, 5400, 255, 255, A8, C, ""},
    {Field::Text11, 2040, 5400, 375, 195, A9, L, ""},
    {Field::Label31, 2640, 5280, 735, 255, A8B, C, ""},
    {Field::Text13, 240, 5760, 375, 195, A9, R, ""},
    {Field::Label26, 720, 5760, 135, 255, A8B, L, ""},
    {Field::Text16, 960, 5760, 375, 195, A9, R, ""},
    {Field::Label28, 1320, 5760, 255, 255, A8, C, ""},
    // The seconds ("00.00") are wider than a 375-twip field in a 9-point
    // face; both seconds fields take the free space from the minute sign to
    // the second sign (1590 to 2160) so that every figure shows.
    {Field::Text17, 1590, 5760, 570, 195, A9, R, ""},
    {Field::Label30, 2160, 5760, 375, 255, A8, L, ""},
    {Field::Text12, 240, 6000, 375, 195, A9, R, ""},
    {Field::Label25, 720, 6000, 135, 255, A8B, L, ""},
    {Field::Text15, 960, 6000, 375, 195, A9, R, ""},
    {Field::Label27, 1320, 6000, 255, 255, A8, C, ""},
    {Field::Text18, 1590, 6000, 570, 195, A9, R, ""},
    {Field::Label29, 2160, 6000, 135, 255, A8, L, ""},
    {Field::Text14, 2280, 6000, 375, 195, A9, L, ""},
    {Field::Label37, 2640, 5880, 735, 255, A8B, C, ""},
}};
// clang-format on

constexpr bool InCatalogueOrder(const std::array<FieldLayout, window::kFieldCount>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].field != window::kCatalogue[i].field) {
            return false;
        }
    }
    return true;
}
static_assert(InCatalogueOrder(kTable), "one layout row per field, in catalogue order");

}  // namespace

const std::array<FieldLayout, window::kFieldCount> kLayout = kTable;

const FieldLayout& LayoutOf(window::Field f) {
    return kLayout[static_cast<std::size_t>(f)];
}

FieldLayout LayoutOn(window::Field f, const grids::Grid& grid) {
    FieldLayout layout = LayoutOf(f);
    if (grid.letters != grids::Letters::None) {
        return layout;
    }
    // Without letters the figure fields take an easting and a northing in
    // metres, and the letters' room too.
    if (f == Field::NGRein) {
        layout.left = 600;
        layout.width = 1380;
    } else if (f == Field::NGRnin) {
        layout.left = 2040;
        layout.width = 1380;
    }
    return layout;
}

}  // namespace ui
