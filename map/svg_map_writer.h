#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grids/grid_table.h"
#include "map/grid_point.h"
#include "map/svg_dots.h"

namespace map {

// An SVG map of a batch of positions, written as the rows come: a panel for
// each grid of the run, with its land, its lettered 100 km squares and its
// frame, first; then one dot a row on the panel of its grid, in input order;
// then a legend.
// Each panel is in its grid's metres, its viewBox the grid's frame (FrameOf:
// west W, north N0, width and height): a point at easting E, northing N is
// drawn at x = E, y = N0 - N, both written to the centimetre, shortest form
// ("530028.75", "180403"), so a point given to two decimals is drawn exactly
// there. A map of one grid is that grid's panel alone; the National Grid's
// and the Irish Grid's stand side by side, Ireland's to the west, level
// with Great Britain's at about the same latitudes. Each dot holds its
// row's text as its <title>, as XML text (AppendXmlText: any bytes make a
// well-formed file). Memory does not grow with the rows. Write failures are
// left in the stream's state.
class SvgMapWriter {
  public:
    // Writes everything before the dots, with a panel for each of `grids`
    // that the map draws (Drawable); the National Grid's where none is.
    SvgMapWriter(std::ostream& out, std::span<const grids::Grid* const> grids);

    // A dot at `p` on the panel of `grid`, as SvgDots::Add makes it.
    void AddPoint(const grids::Grid& grid, GridPoint p, std::string_view title);

    // A row outside its grid that has no point to draw.
    void AddNotDrawn();

    // The dots of a stretch of rows, in their order; those on a grid that has
    // no panel here are counted as not drawn.
    void AddDots(const SvgDots& dots);

    // The legend, with the number of rows drawn and not drawn, and the end of
    // the document. Until then the file is not complete.
    void Finish();

    std::uint64_t Drawn() const { return drawn_; }
    std::uint64_t NotDrawn() const { return not_drawn_; }

    // Where a panel stands in the picture, in its metres.
    struct Panel {
        const grids::Grid* grid;
        GridBox frame;
        double x, y;  // its top-left corner in the picture's metres
    };

  private:
    static constexpr std::size_t kNone = SIZE_MAX;

    void WritePanelOpen(const Panel& panel);
    // A group of dots on panels_[panel], and its end.
    void OpenDots(std::size_t panel);
    void CloseDots();

    std::ostream& out_;
    std::vector<Panel> panels_;
    std::size_t open_ = kNone;  // the panel whose group of dots is open
    SvgDots one_;               // AddPoint's dot, its storage reused
    std::uint64_t drawn_ = 0;
    std::uint64_t not_drawn_ = 0;
};

}  // namespace map
