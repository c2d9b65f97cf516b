#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "chains/datum_step.h"
#include "chains/ostn15_datum.h"
#include "chains/transformation.h"

namespace window {

// The window's choice of transformation and the datum step it stands for.
// The seven-parameter Helmert shift is chosen at start; OSTN15 can be chosen
// only while its grids are intact, which is checked when first asked
// (Ostn15Problem or Choose), never at start-up.
class TransformationChoice {
  public:
    // `data_folder` holds the grids in ostn15/.
    explicit TransformationChoice(std::filesystem::path data_folder);
    ~TransformationChoice();

    chains::Transformation Current() const { return current_; }
    // The datum step of the transformation in force.
    const chains::DatumStep& Step() const;

    // Why OSTN15 cannot be chosen, naming the grid file (the GridError's
    // text); empty when it can. Checks the grids on the first call.
    const std::string& Ostn15Problem();

    // Makes `t` the transformation in force; false, with nothing changed,
    // for OSTN15 while its grids are not intact.
    bool Choose(chains::Transformation t);

  private:
    std::filesystem::path data_folder_;
    bool checked_ = false;
    std::string problem_;
    std::unique_ptr<chains::Ostn15Datum> ostn15_;
    chains::Transformation current_ = chains::Transformation::Helmert;
};

}  // namespace window
