#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "map/grid_point.h"

namespace map {

// Appends the dot of a row at `p`, its title `title`, as SvgMapWriter draws
// it, when p lies in the grid's extent (its edges included); false, with
// nothing appended, else. For dots made on other threads, each chunk of rows
// on its own, and written in order by AddDots.
bool AppendSvgDot(GridPoint p, std::string_view title, std::string& out);

// An SVG map of a batch of positions, written as the rows come: the land,
// the lettered 100 km squares and the grid's extent first, then one dot a
// row, then a legend. The picture is in National Grid metres, its viewBox
// the grid's extent (width W, height H from its false origin): a point at
// easting E, northing N is drawn at x = E, y = H - N, both written to the
// centimetre, shortest form
// ("530028.75", "180403"), so a point given to two decimals is drawn exactly
// there. Each dot holds its row's text as its <title>, as XML text
// (AppendXmlText: any bytes make a well-formed file). Memory does not grow
// with the rows. Write failures are left in the stream's state.
class SvgMapWriter {
  public:
    // Writes everything before the dots.
    explicit SvgMapWriter(std::ostream& out);

    // A dot at `p`, when it lies in the grid's extent (its edges included);
    // else the row is counted as not drawn.
    void AddPoint(GridPoint p, std::string_view title);

    // A row outside the National Grid that has no point to draw.
    void AddNotDrawn();

    // Dots made by AppendSvgDot, `drawn` of them back to back, and the
    // number of rows beside them that were not drawn.
    void AddDots(std::string_view dots, std::uint64_t drawn, std::uint64_t not_drawn);

    // The legend, with the number of rows drawn and not drawn, and the end of
    // the document. Until then the file is not complete.
    void Finish();

    std::uint64_t Drawn() const { return drawn_; }
    std::uint64_t NotDrawn() const { return not_drawn_; }

  private:
    std::ostream& out_;
    std::string line_;  // the dot being written, its storage reused
    std::uint64_t drawn_ = 0;
    std::uint64_t not_drawn_ = 0;
};

}  // namespace map
