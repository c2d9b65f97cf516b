#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "chains/datum_step.h"
#include "chains/ostn15_datum.h"
#include "chains/transformation.h"
#include "ostn15/grids.h"

// The datum step of each worker thread of a run.
namespace batch {

// What one worker converts with: its datum step and, with OSTN15, that
// step's transformer for the heights (else none).
struct WorkerDatum {
    const chains::DatumStep* step = &chains::HelmertDatum();
    ostn15::Transformer* heights = nullptr;
};

// One worker's own datum step: with OSTN15 its own PROJ context, made on the
// thread that uses it and destroyed there.
class OwnDatum {
  public:
    OwnDatum() = default;  // the Helmert shift, which needs nothing of its own
    explicit OwnDatum(std::unique_ptr<chains::Ostn15Datum> ostn15) : ostn15_(std::move(ostn15)) {}

    WorkerDatum View() const;

  private:
    std::unique_ptr<chains::Ostn15Datum> ostn15_;
};

class WorkerDatums {
  public:
    // The Helmert shift reads no file. For OSTN15 the grids in ostn15/ of
    // `data_folder` are checked now, before any row: throws
    // ostn15::GridError naming the file when a grid is missing, unreadable
    // or not the one built with.
    WorkerDatums(chains::Transformation transform, const std::filesystem::path& data_folder);

    // A step for the calling thread. With OSTN15 its PROJ context has read
    // the grid (and with `heights` the geoid) in already, so that a worker
    // made at the start of a run does not stop for it on its first row: each
    // context decodes a grid of several megabytes. Throws ostn15::GridError
    // naming the grid when PROJ cannot open it.
    OwnDatum Make(bool heights) const;

  private:
    std::optional<ostn15::Grids> grids_;  // OSTN15's, checked
};

}  // namespace batch
