#pragma once

#include <QObject>
#include <array>

#include "grids/grid_table.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace window {
class Converter;
}

namespace ui {

// The menu bar's Grid menu, first: exclusive entries of the grids the
// window converts on (the National Grid, chosen at start, the Irish Grid
// and Irish Transverse Mercator), which the user chooses between.
class GridMenu : public QObject {
  public:
    // Put into `bar` before `before` (or last when it is null).
    GridMenu(QMenuBar& bar, QAction* before, window::Converter& model, QObject* parent);

    QMenu* Menu() const { return menu_; }
    QAction* EntryOf(const grids::Grid& grid) const { return entries_[grids::IndexOf(grid)]; }
    // The grid whose entry is checked.
    const grids::Grid& Checked() const;
    // Checks the entry of `grid`.
    void Show(const grids::Grid& grid);

  private:
    window::Converter& model_;
    QMenu* menu_;
    QActionGroup* group_;
    std::array<QAction*, grids::kWindowGrids.size()> entries_{};
};

}  // namespace ui
