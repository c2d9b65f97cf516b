#pragma once

#include <QColor>

class QPalette;

namespace ui {

// The map's colours on Qt: the light scheme on a light desktop, the dark one
// where the palette's window colour is dark (map/colour_scheme.h).
struct MapColours {
    QColor sea, land, coast, square_lines, ten_km_lines, extent, letters;
    QColor forward_mark, reverse_mark, halo, text, text_back;
};

bool IsDarkPalette(const QPalette& palette);
MapColours MapColoursFor(const QPalette& palette);

}  // namespace ui
