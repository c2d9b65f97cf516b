#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "chains/datum_step.h"
#include "chains/ostn15_datum.h"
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

// The window's choice of transformation and the datum step it stands for.
// The seven-parameter Helmert shift is chosen at start; OSTN15 can be chosen
// only while its grids are intact, which is checked when first asked
// (Ostn15Problem or Choose), never at start-up.
class TransformationChoice {
  public:
    explicit TransformationChoice(Ostn15Source& ostn15) : ostn15_(ostn15) {}

    grids::Transformation Current() const { return current_; }
    // The datum step of the transformation in force.
    const chains::DatumStep& Step() const;

    // Why OSTN15 cannot be chosen, naming the grid file; empty when it can.
    const std::string& Ostn15Problem() { return ostn15_.Problem(); }

    // Makes `t` the transformation in force; false, with nothing changed,
    // for OSTN15 while its grids are not intact.
    bool Choose(grids::Transformation t);

  private:
    Ostn15Source& ostn15_;
    grids::Transformation current_ = grids::Transformation::Helmert;
};

}  // namespace window
