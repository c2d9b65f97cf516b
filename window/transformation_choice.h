#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <array>

#include "chains/datum_step.h"
#include "chains/ostn15_datum.h"
#include "grids/grid_table.h"
#include "grids/transformation.h"

namespace window {

// Where the window's OSTN15 step comes from: the grids in ostn15/ of a data
// folder, read, checked and decoded when first asked for, never before, and
// kept: the step computes on those bytes only, so a grid file removed or
// replaced afterwards changes no figure. Windows made one after another on
// one thread (a test's, a fuzzer's) may share one, so that the grids are
// read once.
class Ostn15Source {
  public:
    explicit Ostn15Source(std::filesystem::path data_folder);
    ~Ostn15Source();

    // Why there is no step, naming the grid file (the GridError's text);
    // empty when there is one. Checks the grids on the first call.
    const std::string& Problem();
    // The step; only while Problem() is empty.
    const chains::Ostn15Datum& Step() const { return *step_; }

  private:
    std::filesystem::path data_folder_;
    bool checked_ = false;
    std::string problem_;
    std::unique_ptr<const ostn15::Grids> grids_;
    std::unique_ptr<const chains::Ostn15Datum> step_;
};

// The window's choice of grid and transformation, in one place, and the
// datum step they stand for. The National Grid with the seven-parameter
// Helmert shift is chosen at start. A grid offers its own transformations
// (grids::Grid::transformations, the first its default; none for a grid
// drawn on ETRS89, whose step is exact); each grid keeps the one last chosen
// on it while the window lives, so that going back to a grid finds it as it
// was left. OSTN15 can be chosen only while its grids are intact, which is
// checked when first asked (Ostn15Problem or Choose), never at start-up.
class TransformationChoice {
  public:
    explicit TransformationChoice(Ostn15Source& ostn15);

    const grids::Grid& Grid() const { return *grid_; }
    grids::Transformation Current() const { return chosen_[grids::IndexOf(*grid_)]; }
    // The datum step of the grid and transformation in force.
    const chains::DatumStep& Step() const;

    // Why OSTN15 cannot be chosen, naming the grid file; empty when it can.
    const std::string& Ostn15Problem() { return ostn15_.Problem(); }

    // Makes `t` the transformation in force; false, with nothing changed,
    // for one the grid does not offer, and for OSTN15 while its grids are
    // not intact.
    bool Choose(grids::Transformation t);
    // Makes `grid` the grid in force, with the transformation last chosen on
    // it (its default at first).
    void ChooseGrid(const grids::Grid& grid) { grid_ = &grid; }

  private:
    Ostn15Source& ostn15_;
    const grids::Grid* grid_ = &grids::kNationalGrid;
    std::array<grids::Transformation, grids::kGrids.size()> chosen_{};
};

// The transformation a grid starts with: the first it offers, or the exact
// step of a grid drawn on ETRS89.
grids::Transformation DefaultTransformationOf(const grids::Grid& grid);

}  // namespace window
