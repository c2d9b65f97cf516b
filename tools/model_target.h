#pragma once

#include <memory>

#include "script_target.h"
#include "window/converter.h"

namespace script {

// Plays scripts against the window model without any display.
class ModelTarget : public ScriptTarget, public window::Platform {
  public:
    void New(const Tracer& tracer) override;
    void SetTracer(const Tracer& tracer) override;
    void Type(window::Field f, const std::string& text) override;
    void Paste(window::Field f, const std::string& text) override;
    void Pick(window::Field picker, int index) override;
    std::string Transform(grids::Transformation t) override;
    void Grid(const grids::Grid& grid) override;
    std::pair<std::string, std::string> About() override;
    const window::WindowView& View() const override { return *converter_; }

    // The platform side: the window is never shown, the box is recorded.
    void MakeTopMost() override {}
    void ShowMessageBox(std::string_view title, std::string_view text) override;
    void Beep() override {}

  private:
    std::unique_ptr<window::Converter> converter_;
    std::pair<std::string, std::string> last_box_;
};

}  // namespace script
