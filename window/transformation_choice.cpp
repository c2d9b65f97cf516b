/*
 * Keeps one chosen transformation per grid and turns the current one into a datum step. Choose is
 * the gate: it loads the OSTN15 grids through Problem on first need, and Step later relies on that
 * having succeeded.
 */
#include "window/transformation_choice.h"

#include "ostn15/grids.h"

namespace window {

Ostn15Source::Ostn15Source(std::filesystem::path data_folder)
    : data_folder_(std::move(data_folder)) {}

Ostn15Source::~Ostn15Source() = default;

const std::string& Ostn15Source::Problem() {
    if (!checked_) {
        // Set before the attempt, so a GridError is remembered and later calls return the same
        // text without reading the folder again.
        checked_ = true;
        try {
            auto grids = std::make_unique<const ostn15::Grids>(data_folder_);
            // The window decodes its grid now, at the first question, so
            // that no keystroke waits for it.
            grids->Horizontal();
            grids_ = std::move(grids);
            step_ = std::make_unique<const chains::Ostn15Datum>(*grids_);
        } catch (const ostn15::GridError& e) {
            problem_ = e.what();
        }
    }
    return problem_;
}

grids::Transformation DefaultTransformationOf(const grids::Grid& grid) {
    return grid.transformations.empty() ? grids::Transformation::Exact
                                        : grid.transformations.front();
}

TransformationChoice::TransformationChoice(Ostn15Source& ostn15) : ostn15_(ostn15) {
    for (std::size_t i = 0; i < grids::kGrids.size(); ++i) {
        chosen_[i] = DefaultTransformationOf(*grids::kGrids[i]);
    }
}

const chains::DatumStep& TransformationChoice::Step() const {
    const grids::Transformation t = Current();
    // Choose stores Ostn15 only after Problem() came back empty, so step_ exists by then.
    if (t == grids::Transformation::Ostn15) {
        return ostn15_.Step();
    }
    return chains::DatumStepOf(*grid_, t);
}

bool TransformationChoice::Choose(grids::Transformation t) {
    // A grid with an empty list starts on Exact, so choosing Exact again there succeeds.
    const bool offered =
        grids::Offers(*grid_, t) || (grid_->transformations.empty() && t == Current());
    if (!offered) {
        return false;
    }
    // Tested after the offer, so a grid without OSTN15 never triggers the load.
    if (t == grids::Transformation::Ostn15 && !ostn15_.Problem().empty()) {
        return false;
    }
    chosen_[grids::IndexOf(*grid_)] = t;
    return true;
}

}  // namespace window
