#pragma once

#include <QObject>
#include <array>

#include "grids/grid_table.h"
#include "grids/transformation.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace window {
class Converter;
}

namespace ui {

// The menu bar's Transformation menu: exclusive entries of the
// transformations that the grid in force offers, which the user chooses
// between (the National Grid's seven-parameter Helmert shift and OSTN15,
// the Irish Grid's OSi/OSNI polynomial and Helmert set), or on a grid drawn
// on ETRS89 one disabled entry that says it needs none. The OSTN15 grids are
// checked when the menu first opens; while they are not intact the OSTN15
// entry is disabled, the reason (the file and what is wrong with it) its
// tool tip.
class TransformationMenu : public QObject {
  public:
    // Put into `bar` before `before` (or last when it is null).
    TransformationMenu(QMenuBar& bar, QAction* before, window::Converter& model, QObject* parent);

    QMenu* Menu() const { return menu_; }
    // The entry of `t` on the grid in force; null where it offers none.
    QAction* EntryOf(grids::Transformation t) const;
    // The transformation whose entry is checked; the exact step of a grid
    // drawn on ETRS89.
    grids::Transformation Checked() const;

    // Checks the OSTN15 grids, once, and disables its entry when they are
    // not intact.
    void CheckOstn15();
    // Shows the entries of `grid` with that of `t` checked.
    void Show(const grids::Grid& grid, grids::Transformation t);

  private:
    window::Converter& model_;
    QMenu* menu_;
    QActionGroup* group_;
    // Every entry; the menu holds those of the grid in force.
    QAction* polynomial_;
    QAction* helmert_;
    QAction* ostn15_;
    QAction* none_;
};

}  // namespace ui
