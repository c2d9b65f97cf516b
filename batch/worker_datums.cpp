#include "batch/worker_datums.h"

namespace batch {
namespace {

// A point well inside both grids (ETRS89, near Leeds): one conversion there
// makes PROJ read a grid in. Its figures are not used.
constexpr geodesy::LatLong kInsideTheGrids{53.8, -1.55};

}  // namespace

WorkerDatum OwnDatum::View() const {
    if (!ostn15_) {
        return {};
    }
    return {ostn15_.get(), &ostn15_->Transformer()};
}

WorkerDatums::WorkerDatums(chains::Transformation transform,
                           const std::filesystem::path& data_folder) {
    if (transform == chains::Transformation::Ostn15) {
        grids_.emplace(data_folder);
    }
}

OwnDatum WorkerDatums::Make(bool heights) const {
    if (!grids_) {
        return {};
    }
    auto step = std::make_unique<chains::Ostn15Datum>(*grids_);
    // Whatever PROJ answers here, a row gets the same answer at this point:
    // the grids' figures do not depend on what was converted before.
    ostn15::Transformer& transformer = step->Transformer();
    try {
        transformer.ToOsgb36(kInsideTheGrids);
        if (heights) {
            transformer.ToOdn(kInsideTheGrids, 0);
        }
    } catch (const ostn15::TransformError&) {
        // Said by the first row that meets it, as without this warm-up.
    }
    return OwnDatum(std::move(step));
}

}  // namespace batch
