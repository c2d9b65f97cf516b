#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "chains/datum_step.h"
#include "chains/ostn15_datum.h"
#include "grids/transformation.h"

// The datum step of each worker thread of a run.
namespace batch {

// What one worker converts with: its datum step and, with OSTN15, its
// height step (else none).
struct WorkerDatum {
    const chains::DatumStep* step = &chains::HelmertDatum();
    const chains::HeightStep* heights = nullptr;
};

class WorkerDatums {
  public:
    // The Helmert shift is one step for every worker and reads no file. For
    // OSTN15 the grids in ostn15/ of `data_folder` are checked and a step is
    // made for each worker now, before any row, each with its own PROJ
    // context. Throws ostn15::GridError naming the file when a grid is
    // missing, unreadable or not the one built with.
    WorkerDatums(grids::Transformation transform, unsigned workers,
                 const std::filesystem::path& data_folder);

    WorkerDatum For(unsigned worker) const;

  private:
    std::vector<std::unique_ptr<chains::Ostn15Datum>> ostn15_;
};

}  // namespace batch
