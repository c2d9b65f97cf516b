#include "batch/worker_datums.h"

#include "ostn15/grids.h"

namespace batch {

WorkerDatums::WorkerDatums(grids::Transformation transform,
                           const std::filesystem::path& data_folder) {
    if (transform != grids::Transformation::Ostn15) {
        return;
    }
    grids_ = std::make_unique<const ostn15::Grids>(data_folder);
    ostn15_ = std::make_unique<const chains::Ostn15Datum>(*grids_);
}

WorkerDatum WorkerDatums::For(unsigned /*worker*/) const {
    if (!ostn15_) {
        return {};
    }
    return {ostn15_.get(), ostn15_.get()};
}

}  // namespace batch
