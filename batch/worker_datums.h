#pragma once

#include <filesystem>
#include <memory>

#include "chains/datum_step.h"
#include "chains/ostn15_datum.h"
#include "grids/transformation.h"

// The datum step that the worker threads of a run convert with.
namespace batch {

// What one worker converts with: its datum step and, with OSTN15, its
// height step (else none).
struct WorkerDatum {
    const chains::DatumStep* step = &chains::HelmertDatum();
    const chains::HeightStep* heights = nullptr;
};

class WorkerDatums {
  public:
    // The Helmert shift reads no file. For OSTN15 the grids in ostn15/ of
    // `data_folder` are read, checked and decoded now, before any row, once
    // for the whole run. Throws ostn15::GridError naming the file when a grid
    // is missing, unreadable, not the one built with or not a grid.
    WorkerDatums(grids::Transformation transform, const std::filesystem::path& data_folder);

    // The same for every worker: the one step reads the one decoded grid and
    // changes nothing, so the workers share it.
    WorkerDatum For(unsigned worker) const;

  private:
    std::unique_ptr<const ostn15::Grids> grids_;
    std::unique_ptr<const chains::Ostn15Datum> ostn15_;
};

}  // namespace batch
