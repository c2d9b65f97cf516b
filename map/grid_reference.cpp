/*
 * Turns points into references and references into cells. The functions that take a grid pass the
 * National Grid on to the overloads without one, handle a grid without letters as plain metres,
 * and treat what remains as the Irish Grid. A point outside the squares, rejected letters and a
 * number out of range all give an empty result, not an exception.
 */
#include "map/grid_reference.h"

#include <algorithm>
#include <cmath>

#include "gridref/irish_reference.h"
#include "gridref/reference_entry.h"
#include "gridref/reference_text.h"
#include "grids/grid_table.h"
#include "numtext/number_out_of_range.h"
#include "numtext/number_parse.h"

namespace map {
namespace {

constexpr std::size_t kGroup = 5;  // figures of a group, at the most

// The side of the cell a figure text names, in metres: that of the square a
// reference with as many figures a group names (more than five: whole
// metres), 0 for figures that are not all digits.
double SideOf(std::string_view figures) {
    // Empty figures pass this test and count as zero figures, which gives the whole 100 km square;
    // "300.5" fails it and gives 0.
    if (!std::all_of(figures.begin(), figures.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    return grids::ReferenceSquareMetres(grids::kNationalGrid.square,
                                        static_cast<int>(std::min(figures.size(), kGroup)));
}

}  // namespace

int FiguresForPixel(double metres_per_pixel) {
    int figures = 10;
    // Each power of ten that a pixel spans costs one figure each way: 25 m a pixel reaches steps 1
    // and 10 and leaves 6 figures, and exactly 1 m already gives 8. The loop stops at 2 however
    // large the pixel.
    for (double step = 1; figures > 2 && metres_per_pixel >= step; step *= 10) {
        figures -= 2;
    }
    return figures;
}

std::optional<std::string> ReferenceAt(GridPoint p, int figures) {
    if (!InGridSquares(p)) {
        return std::nullopt;
    }
    std::string text;
    gridref::ShortReference(gridref::E_N_to_NGR(p.east, p.north), figures, text);
    return text;
}

std::optional<std::string> ReferenceAt(const grids::Grid& grid, GridPoint p, int figures) {
    // Grids are told apart by address, so the argument must be the table's own entry; a copy of it
    // would not match.
    if (&grid == &grids::kNationalGrid) {
        return ReferenceAt(p, figures);
    }
    if (!InGridSquares(grid, p)) {
        return std::nullopt;
    }
    if (grid.letters == grids::Letters::None) {
        double step = 1;
        // Two figures fewer make the step ten times larger: 6 figures give 100 m, and an easting
        // of 715834 becomes 715800.
        for (int k = figures; k < 10; k += 2) {
            step *= 10;
        }
        const auto whole = [step](double metres) {
            // The cast to an integer keeps to_string from writing decimals.
            return std::to_string(static_cast<long long>(std::floor(metres / step) * step));
        };
        return whole(p.east) + " " + whole(p.north);
    }
    std::string full;
    gridref::EastNorthToIrish(p.east, p.north, full);
    std::string text;
    gridref::ShortReference(full, figures, text);
    return text;
}

std::optional<GridCell> NamedCell(const grids::Grid& grid, std::string_view letters,
                                  std::string_view east_figures, std::string_view north_figures) {
    if (&grid == &grids::kNationalGrid) {
        return NamedCell(letters, east_figures, north_figures);
    }
    try {
        if (grid.letters == grids::Letters::None) {
            // The letters are not looked at here. The numbers are parsed inside the try, so one
            // out of range ends in the same empty result as on a lettered grid.
            return GridCell{{numtext::ParseLeadingNumber(east_figures),
                             numtext::ParseLeadingNumber(north_figures)},
                            0,
                            0};
        }
        if (gridref::IrishLettersRejected(letters)) {
            return std::nullopt;
        }
        const gridref::EastNorth corner =
            gridref::IrishToEastNorth(letters, east_figures, north_figures);
        if (corner.written_with_exponent) {
            return std::nullopt;
        }
        return GridCell{{corner.East, corner.North}, SideOf(east_figures), SideOf(north_figures)};
    } catch (const numtext::NumberOutOfRange&) {
        return std::nullopt;  // the window blanks its results too
    }
}

std::optional<GridCell> NamedCell(std::string_view letters, std::string_view east_figures,
                                  std::string_view north_figures) {
    // The letters are checked before anything is decoded, so NGR_to_E_N is called only with a pair
    // that passed.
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
