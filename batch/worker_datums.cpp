#include "batch/worker_datums.h"

#include "ostn15/grids.h"

namespace batch {

WorkerDatums::WorkerDatums(grids::Transformation transform, unsigned workers,
                           const std::filesystem::path& data_folder) {
    if (transform != grids::Transformation::Ostn15) {
        return;
    }
    const ostn15::Grids grids(data_folder);
    for (unsigned i = 0; i < workers; ++i) {
        ostn15_.push_back(std::make_unique<chains::Ostn15Datum>(grids));
    }
}

WorkerDatum WorkerDatums::For(unsigned worker) const {
    if (ostn15_.empty()) {
        return {};
    }
    const chains::Ostn15Datum& step = *ostn15_.at(worker);
    return {&step, &step};
}

}  // namespace batch
