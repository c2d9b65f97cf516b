#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "map/grid_point.h"

namespace map {

// An SVG map of a batch of positions, written as the rows come: the land,
// the lettered 100 km squares and the grid's extent first, then one dot a
// row, then a legend. The picture is in National Grid metres, with
// viewBox="0 0 700000 1300000": a point at easting E, northing N is drawn at
// x = E, y = 1300000 - N, both written to the centimetre, shortest form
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

    // The legend, with the number of rows drawn and not drawn, and the end of
    // the document. Until then the file is not complete.
    void Finish();

    std::uint64_t Drawn() const { return drawn_; }
    std::uint64_t NotDrawn() const { return not_drawn_; }

  private:
    std::ostream& out_;
    std::string line_;    // the dot being written, its storage reused
    std::string number_;  // a coordinate's text
    std::uint64_t drawn_ = 0;
    std::uint64_t not_drawn_ = 0;
};

}  // namespace map
