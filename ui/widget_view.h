#pragma once

#include "window/window_view.h"

namespace ui {

class MainWindow;

// What the Qt window shows, read back from its widgets: texts from the line
// edits and labels, colours from the line edits' palettes, the pickers'
// current entries and whether Error1 is shown. The two grid numbers are not
// on screen and come from the model.
class WidgetView : public window::WindowView {
  public:
    explicit WidgetView(const MainWindow& window) : window_(window) {}

    std::string Text(window::Field f) const override;
    window::Colour ColourOf(window::Field f) const override;
    int Selected(window::Field picker) const override;
    bool Error1Shown() const override;
    double GridEast() const override;
    double GridNorth() const override;
    // The grid and the transformation whose entries the menus show checked.
    const grids::Grid& Grid() const override;
    grids::Transformation Transformation() const override;

  private:
    const MainWindow& window_;
};

}  // namespace ui
