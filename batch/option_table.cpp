#include "batch/option_table.h"

#include <cmath>
#include <string>

#include "grids/grid_table.h"
#include "position/height_text.h"

namespace batch {

cli::Program ConvertProgram() {
    const auto metres = [](double m) { return std::to_string(std::lround(m)); };
    return {.name = "zoridivod-convert",
            .options = kConvertOptions,
            .fills = {{"max_height", metres(position::kMaxHeightMetres)},
                      {"grid_north", metres(grids::kNationalGrid.extent.north)},
                      {"grid_east", metres(grids::kNationalGrid.extent.east)},
                      {"most_jobs", std::to_string(kMostJobs)}},
            .file_operands = true,
            .help_column = 23};
}

}  // namespace batch
