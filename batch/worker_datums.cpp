/*
 * Fills one slot of steps for each grid of a run, which its worker threads then convert with.
 * StepsWithoutFiles() sets the datums that need no file, and the constructor starts from its
 * result and goes over the same grids again to load what is left. The slots set there point into
 * objects that the class owns, so they hold only while it lives.
 */
#include "batch/worker_datums.h"

#include "ostn15/grids.h"

namespace batch {

chains::RunSteps StepsWithoutFiles(const Options& options) {
    chains::RunSteps steps;
    for (const grids::Grid* grid : options.Grids()) {
        const grids::Transformation t = options.TransformationOf(*grid);
        if (t != grids::Transformation::Ostn15) {
            steps[grids::IndexOf(*grid)].datum = &chains::DatumStepOf(*grid, t);
        }
    }
    return steps;
}

WorkerDatums::WorkerDatums(const Options& options, const std::filesystem::path& data_folder)
    : steps_(StepsWithoutFiles(options)) {
    for (const grids::Grid* grid : options.Grids()) {
        chains::GridSteps& steps = steps_[grids::IndexOf(*grid)];
        if (options.TransformationOf(*grid) == grids::Transformation::Ostn15) {
            grids_ = std::make_unique<const ostn15::Grids>(data_folder);
            ostn15_ = std::make_unique<const chains::Ostn15Datum>(*grids_);
            steps.datum = ostn15_.get();
            steps.heights = options.Heights() ? ostn15_.get() : nullptr;
        } else if (options.Heights() && grid->heights.size() > 1) {
            // The first grid to get here loads the geoid; a later one shares it.
            if (!irish_heights_) {
                irish_geoid_ = std::make_unique<const ostn15::GeoidHeights>(
                    data_folder, options.vertical == grids::HeightDatum::Belfast
                                     ? ostn15::BelfastGeoid()
                                     : ostn15::MalinGeoid());
                irish_heights_ = std::make_unique<const chains::GeoidStep>(*irish_geoid_);
            }
            steps.heights = irish_heights_.get();
        }
    }
}

}  // namespace batch
