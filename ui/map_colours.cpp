/*
 * Turns the palette's window colour into a choice between two schemes of hex colour texts and
 * converts the chosen one to QColor values.
 */
#include "ui/map_colours.h"

#include <QPalette>

#include "map/colour_scheme.h"

namespace ui {
namespace {

QColor Colour(std::string_view hex) {
    return QColor(QLatin1String(hex.data(), static_cast<qsizetype>(hex.size())));
}

}  // namespace

// A lightness of exactly 0.5 counts as light.
bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

MapColours MapColoursFor(const QPalette& palette) {
    const map::ColourScheme& s = IsDarkPalette(palette) ? map::kDarkScheme : map::kLightScheme;
    // Filled by position, so this order must match the members of MapColours.
    return {Colour(s.sea),          Colour(s.land),   Colour(s.coast),   Colour(s.square_lines),
            Colour(s.ten_km_lines), Colour(s.extent), Colour(s.letters), Colour(s.forward_mark),
            Colour(s.reverse_mark), Colour(s.halo),   Colour(s.text),    Colour(s.text_back)};
}

}  // namespace ui
