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
            step_ = std::make_unique<chains::Ostn15Datum>(ostn15::Grids(data_folder_));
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
