#pragma once

#include <string_view>

// The colours of the map, as #rrggbb, for a light and a dark desktop. On
// both, land and sea differ by a contrast ratio of at least 1.6; the
// letters, the extent and the text at least 4.5 against land and sea; the
// square lines and the marks at least 3, as graphics must be.
namespace map {

struct ColourScheme {
    std::string_view sea;
    std::string_view land;
    std::string_view coast;
    std::string_view square_lines;  // the 100 km squares
    std::string_view ten_km_lines;
    std::string_view extent;
    std::string_view letters;
    std::string_view forward_mark;  // and the dots of a batch
    std::string_view reverse_mark;
    std::string_view halo;  // around marks, on either land or sea
    std::string_view text;  // notes and the scale bar, on text_back
    std::string_view text_back;
};

inline constexpr ColourScheme kLightScheme{
    "#9ec3e6", "#f6f3ea", "#5f7063", "#4f5c67", "#84929d", "#1f2a33",
    "#1f2a33", "#c8102e", "#6a1b9a", "#ffffff", "#1f2a33", "#ffffff",
};

inline constexpr ColourScheme kDarkScheme{
    "#0e2236", "#45533e", "#a0b5a1", "#b0c0ce", "#6e8193", "#e6edf3",
    "#eef3f7", "#ff7070", "#e6b0ff", "#000000", "#eef3f7", "#1b1f23",
};

}  // namespace map
