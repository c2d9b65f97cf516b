#include "map/grid_reference.h"

#include <algorithm>

#include "gridref/reference_entry.h"
#include "gridref/reference_text.h"
#include "numtext/number_out_of_range.h"

namespace map {
namespace {

// Where the figures of each group start in the grid's reference text
// ("TQ  30034  80403").
constexpr std::size_t kEastFigures = 4;
constexpr std::size_t kNorthFigures = 11;
constexpr std::size_t kGroup = 5;

// The side of the cell a figure text names, in metres.
double SideOf(std::string_view figures) {
    if (!std::all_of(figures.begin(), figures.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    double side = 1;
    for (std::size_t k = figures.size(); k < kGroup; ++k) {
        side *= 10;
    }
    return figures.empty() ? 100000 : side;
}

}  // namespace

int FiguresForPixel(double metres_per_pixel) {
    int figures = 10;
    for (double step = 1; figures > 2 && metres_per_pixel >= step; step *= 10) {
        figures -= 2;
    }
    return figures;
}

std::optional<std::string> ReferenceAt(GridPoint p, int figures) {
    if (!InGridSquares(p)) {
        return std::nullopt;
    }
    const std::string full = gridref::E_N_to_NGR(p.east, p.north);
    const std::size_t half = static_cast<std::size_t>(figures / 2);
    std::string text = full.substr(0, 2);
    text += ' ';
    text += full.substr(kEastFigures, half);
    text += ' ';
    text += full.substr(kNorthFigures, half);
    return text;
}

std::optional<GridCell> NamedCell(std::string_view letters, std::string_view east_figures,
                                  std::string_view north_figures) {
    if (gridref::NGR_Letters_Rejected(letters)) {
        return std::nullopt;
    }
    gridref::EastNorth corner{};
    try {
        corner = gridref::NGR_to_E_N(letters, east_figures, north_figures);
    } catch (const numtext::NumberOutOfRange&) {
        return std::nullopt;  // the window blanks its results too
    }
    if (corner.written_with_exponent) {
        return std::nullopt;
    }
    return GridCell{{corner.East, corner.North}, SideOf(east_figures), SideOf(north_figures)};
}

}  // namespace map
