/*
 * Plays script actions on a window::Converter held in memory, for which the target itself acts as
 * the platform. New must come first, since it creates the converter that the other actions
 * dereference.
 */
#include "model_target.h"

#include "numtext/text_ops.h"
#include "window/grid_fields.h"

namespace script {

void ModelTarget::New(const Tracer& tracer) {
    converter_ = std::make_unique<window::Converter>(*this);
    // Set before Form_Load, so that the start-up handlers are traced too.
    converter_->SetTracer(tracer);
    converter_->Form_Load();
}

void ModelTarget::SetTracer(const Tracer& tracer) {
    converter_->SetTracer(tracer);
}

void ModelTarget::Type(window::Field f, const std::string& text) {
    converter_->UserEdit(f, text);
}

void ModelTarget::Paste(window::Field f, const std::string& text) {
    // The range from 0 over the current length makes the paste replace the whole text.
    converter_->UserPaste(f, text, 0, numtext::TextLength(converter_->TextRef(f)));
}

void ModelTarget::Pick(window::Field picker, int index) {
    converter_->UserPick(picker, index);
}

std::string ModelTarget::Transform(grids::Transformation t) {
    if (converter_->UserChooseTransformation(t)) {
        return {};
    }
    // After a refusal, a grid that lacks the entry is the first reason looked for; otherwise the
    // OSTN15 problem is reported.
    if (!grids::Offers(converter_->Grid(), t)) {
        return window::NotOfferedOn(converter_->Grid());
    }
    return converter_->Ostn15Problem();
}

void ModelTarget::Grid(const grids::Grid& grid) {
    converter_->UserChooseGrid(grid);
}

std::pair<std::string, std::string> ModelTarget::About() {
    // Cleared first, so that a box recorded earlier cannot be returned as this one.
    last_box_ = {};
    converter_->UserChooseAbout();
    return last_box_;
}

void ModelTarget::ShowMessageBox(std::string_view title, std::string_view text) {
    last_box_ = {std::string(title), std::string(text)};
}

}  // namespace script
