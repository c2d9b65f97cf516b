#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grids/grid_table.h"
#include "map/grid_point.h"

// The dots of a stretch of a batch's rows on the SVG map of the run, each
// on the panel of its row's grid: made on any thread, a chunk of rows at a
// time, and written in order by SvgMapWriter::AddDots.
namespace map {

// The grids an SVG map draws, a panel each: those of the window's map (the
// National Grid and Ireland's two), which have a land outline and a frame.
inline constexpr std::span<const grids::Grid* const, 3> kMapGrids = grids::kWindowGrids;

// The place of a grid among kMapGrids; kMapGrids.size() for a grid the map
// does not draw.
constexpr std::size_t MapIndexOf(const grids::Grid& grid) {
    return grids::IndexOf(grid) < kMapGrids.size() ? grids::IndexOf(grid) : kMapGrids.size();
}
constexpr bool Drawable(const grids::Grid& grid) {
    return MapIndexOf(grid) < kMapGrids.size();
}

class SvgDots {
  public:
    // A dot at `p`, in the metres of `grid`, titled with `title` (any bytes,
    // written as XML text), when the map draws the grid and p lies in its
    // frame (FrameOf, its edges included); else the row is counted as not
    // drawn.
    void Add(const grids::Grid& grid, GridPoint p, std::string_view title);
    // A row with no point to draw: outside its grid.
    void AddNotDrawn() { ++not_drawn_; }
    // Empties them for reuse, keeping the storage of the dots up to `kept`
    // bytes.
    void Clear(std::size_t kept = SIZE_MAX);

    // The dots in the order they were added, in runs of dots on one panel:
    // that of kMapGrids[panel].
    struct Run {
        std::size_t panel;
        std::string_view dots;
        std::uint64_t count;
    };
    std::size_t RunCount() const { return runs_.size(); }
    Run RunAt(std::size_t k) const;
    std::uint64_t NotDrawn() const { return not_drawn_; }

  private:
    struct RunEnd {
        std::size_t panel;
        std::size_t end;  // of its dots in dots_
        std::uint64_t count;
    };
    std::string dots_;
    std::vector<RunEnd> runs_;
    std::uint64_t not_drawn_ = 0;
    std::string number_;  // a coordinate being written, its storage reused
};

}  // namespace map
