#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "grids/grid_table.h"
#include "grids/transformation.h"
#include "window/field_catalogue.h"
#include "window/window_view.h"

namespace script {

// A window that a script plays against: the bare model, or the real Qt
// window driven through its widgets.
class ScriptTarget {
  public:
    using Tracer = std::function<void(std::string_view)>;
    virtual ~ScriptTarget() = default;

    // Throws the window away and starts a fresh one, whose start-up reports
    // each handler it enters to `tracer` (which may be empty).
    virtual void New(const Tracer& tracer) = 0;
    // Trace of the user actions from now on; empty turns it off.
    virtual void SetTracer(const Tracer& tracer) = 0;
    virtual void Type(window::Field f, const std::string& text) = 0;
    // The user selects the whole text of f and pastes `text` there.
    virtual void Paste(window::Field f, const std::string& text) = 0;
    virtual void Pick(window::Field picker, int index) = 0;
    // Chooses the Transformation menu's entry of `t`. Returns why it is
    // disabled (and then nothing changes), or empty when it was chosen.
    virtual std::string Transform(grids::Transformation t) = 0;
    // Chooses the Grid menu's entry of `grid`.
    virtual void Grid(const grids::Grid& grid) = 0;
    // Chooses About; returns the title and text of the box it opened.
    virtual std::pair<std::string, std::string> About() = 0;
    virtual const window::WindowView& View() const = 0;
};

}  // namespace script
