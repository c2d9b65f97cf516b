/*
 * Joins the constant option table to the figures its help texts quote. Each fill's key is a name
 * that stands in braces in those texts, and its value is worked out from the constants of the
 * code, so that a changed limit or extent shows in the help without editing the prose.
 */
#include "batch/option_table.h"

#include <cmath>
#include <string>

#include "grids/grid_table.h"
#include "map/grid_point.h"
#include "position/height_text.h"

namespace batch {

cli::Program ConvertProgram() {
    // Rounds to the nearest whole metre, so the text has no decimals.
    const auto metres = [](double m) { return std::to_string(std::lround(m)); };
    return {.name = "zoridivod-convert",
            .options = kConvertOptions,
            .fills = {{"max_height", metres(position::kMaxHeightMetres)},
                      {"grid_north", metres(grids::kNationalGrid.extent->north)},
                      {"grid_east", metres(grids::kNationalGrid.extent->east)},
                      {"irish_north", metres(grids::kIrishGrid.extent->north)},
                      {"irish_east", metres(grids::kIrishGrid.extent->east)},
                      {"itm_view_box", metres(map::kItmFrame.west) + " 0 " +
                                           metres(map::kItmFrame.east - map::kItmFrame.west) +
                                           " " +
                                           metres(map::kItmFrame.north - map::kItmFrame.south)},
                      {"itm_north", metres(map::kItmFrame.north)},
                      {"most_jobs", std::to_string(kMostJobs)}},
            .file_operands = true,
            .help_column = 23};
}

}  // namespace batch
