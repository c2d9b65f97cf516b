#pragma once

#include <QObject>

#include "grids/transformation.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace window {
class Converter;
}

namespace ui {

// The menu bar's Transformation menu: two exclusive entries, the
// seven-parameter Helmert shift and OSTN15, which the user chooses between.
// The OSTN15 grids are checked when the menu first opens; while they are not
// intact the OSTN15 entry is disabled, the reason (the file and what is
// wrong with it) its tool tip.
class TransformationMenu : public QObject {
  public:
    // Put into `bar` before `before` (or last when it is null).
    TransformationMenu(QMenuBar& bar, QAction* before, window::Converter& model, QObject* parent);

    QMenu* Menu() const { return menu_; }
    QAction* EntryOf(grids::Transformation t) const;
    // The transformation whose entry is checked.
    grids::Transformation Checked() const;

    // Checks the OSTN15 grids, once, and disables its entry when they are
    // not intact.
    void CheckOstn15();
    // Checks the entry of `t`.
    void Show(grids::Transformation t);

  private:
    window::Converter& model_;
    QMenu* menu_;
    QActionGroup* group_;
    QAction* helmert_;
    QAction* ostn15_;
};

}  // namespace ui
