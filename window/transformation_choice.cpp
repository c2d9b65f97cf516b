#include "window/transformation_choice.h"

#include "ostn15/grids.h"

namespace window {

TransformationChoice::TransformationChoice(std::filesystem::path data_folder)
    : data_folder_(std::move(data_folder)) {}

TransformationChoice::~TransformationChoice() = default;

const chains::DatumStep& TransformationChoice::Step() const {
    if (current_ == chains::Transformation::Ostn15) {
        return *ostn15_;
    }
    return chains::HelmertDatum();
}

const std::string& TransformationChoice::Ostn15Problem() {
    if (!checked_) {
        checked_ = true;
        try {
            ostn15_ = std::make_unique<chains::Ostn15Datum>(ostn15::Grids(data_folder_));
        } catch (const ostn15::GridError& e) {
            problem_ = e.what();
        }
    }
    return problem_;
}

bool TransformationChoice::Choose(chains::Transformation t) {
    if (t == chains::Transformation::Ostn15 && !Ostn15Problem().empty()) {
        return false;
    }
    current_ = t;
    return true;
}

}  // namespace window
