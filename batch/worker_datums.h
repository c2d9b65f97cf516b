#pragma once

#include <filesystem>
#include <memory>

#include "batch/options.h"
#include "chains/datum_step.h"
#include "chains/geoid_step.h"
#include "chains/ostn15_datum.h"
#include "chains/row_chain.h"

// The steps that the worker threads of a run convert with: for each grid of
// the run, its datum step and, with --height, its height step.
namespace batch {

// The steps of a run that reads no file: every transformation but OSTN15,
// no heights.
chains::RunSteps StepsWithoutFiles(const Options& options);

class WorkerDatums {
  public:
    // The Helmert shifts, the polynomial and Irish Transverse Mercator read
    // no file. For OSTN15 the grids in ostn15/ of `data_folder` are read,
    // checked and decoded now, before any row, once for the whole run; with
    // --height on an Irish grid likewise the geoid of --vertical in ireland/.
    // Throws ostn15::GridError naming the file when one is missing,
    // unreadable, not the one built with or not a grid.
    WorkerDatums(const Options& options, const std::filesystem::path& data_folder);

    // The same for every worker: each step reads its one decoded grid and
    // changes nothing, so the workers share them.
    const chains::RunSteps& Steps() const { return steps_; }

  private:
    std::unique_ptr<const ostn15::Grids> grids_;
    std::unique_ptr<const chains::Ostn15Datum> ostn15_;
    std::unique_ptr<const ostn15::GeoidHeights> irish_geoid_;
    std::unique_ptr<const chains::GeoidStep> irish_heights_;
    chains::RunSteps steps_;
};

}  // namespace batch
