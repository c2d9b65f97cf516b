#include "window/transformation_choice.h"

#include "ostn15/grids.h"

namespace window {

Ostn15Source::Ostn15Source(std::filesystem::path data_folder)
    : data_folder_(std::move(data_folder)) {}

Ostn15Source::~Ostn15Source() = default;

const std::string& Ostn15Source::Problem() {
    if (!checked_) {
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

const chains::DatumStep& TransformationChoice::Step() const {
    if (current_ == grids::Transformation::Ostn15) {
        return ostn15_.Step();
    }
    return chains::HelmertDatum();
}

bool TransformationChoice::Choose(grids::Transformation t) {
    if (t == grids::Transformation::Ostn15 && !ostn15_.Problem().empty()) {
        return false;
    }
    current_ = t;
    return true;
}

}  // namespace window
