#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "map/grid_point.h"

// Grid references to and from points of the map: the reference a click
// enters, and the cell that a typed reference names.
namespace map {

// How many figures a pointed position can be given to when one pixel spans
// `metres_per_pixel` metres: 10 (1 m) under 1 m, 8 under 10 m, 6 under 100 m,
// 4 under 1 km, else 2 (10 km). The figures' step is never finer than a
// pixel.
int FiguresForPixel(double metres_per_pixel);

// The reference of `p` with `figures` figures (2, 4, 6, 8 or 10), in the form
// a paste reads: the letters, a blank, the easting figures, a blank, the
// northing figures ("TQ 30034 80403", "TQ 300 804"). The figures are those
// of the grid's own reference of the point, cut short: truncated, never
// rounded, so the point lies in the cell the reference names. No reference
// for points outside the grid's squares.
std::optional<std::string> ReferenceAt(GridPoint p, int figures);
// The same on `grid`: one letter on the Irish Grid ("O 159 346"); on a grid
// without letters the easting and northing in whole metres, each truncated
// to the step of that many figures ("715800 734600" at 6 figures), in the
// form a paste on such a grid reads.
std::optional<std::string> ReferenceAt(const grids::Grid& grid, GridPoint p, int figures);

// The cell a reference names: its south-west corner and its size in metres
// each way. "TQ 300 804" names a cell of 100 m; figures of unequal length
// name a cell of unequal sides ("TQ 3003 804": 10 m by 100 m).
struct GridCell {
    GridPoint south_west;
    double width = 0;   // metres east
    double height = 0;  // metres north

    bool operator==(const GridCell&) const = default;
};

// The cell that typed letters and figure texts name, by the window's own
// check and decoding, so the corner is the easting and northing the window
// shows for them. Each side is what one more in the last figure adds: 1 to 5
// figures name 10 km to 1 m, no figures the whole 100 km, more than five
// figures whole metres; figures with a decimal point or anything but digits
// name the point alone (a side of 0). None where the window shows no
// position: letters it rejects, figures it cannot read.
std::optional<GridCell> NamedCell(std::string_view letters, std::string_view east_figures,
                                  std::string_view north_figures);
// The same on `grid`: a letter and figures of the Irish Grid; on a grid
// without letters the easting and northing in metres, a point.
std::optional<GridCell> NamedCell(const grids::Grid& grid, std::string_view letters,
                                  std::string_view east_figures, std::string_view north_figures);

}  // namespace map
