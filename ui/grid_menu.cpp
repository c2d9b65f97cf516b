/*
 * Builds the menu of exclusive grid entries and passes the user's choice to the converter model.
 * Entry i stands for kWindowGrids[i], so lookups in both directions go by index.
 */
#include "ui/grid_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ui/layout_table.h"
#include "ui/utf8_text.h"
#include "window/converter.h"

namespace ui {

static_assert(kGridEntries.size() == grids::kWindowGrids.size(), "one entry a grid");

GridMenu::GridMenu(QMenuBar& bar, QAction* before, window::Converter& model, QObject* parent)
    : QObject(parent),
      model_(model),
      menu_(new QMenu(FromUtf8(kGridMenuText), &bar)),
      group_(new QActionGroup(this)) {
    menu_->setObjectName(QStringLiteral("GridMenu"));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        QAction* entry = menu_->addAction(FromUtf8(kGridEntries[i]));
        entry->setCheckable(true);
        group_->addAction(entry);
        const grids::Grid& grid = *grids::kWindowGrids[i];
        // The reference is to the grid the table points at, not to a loop variable, so it stays
        // good after the loop.
        connect(entry, &QAction::triggered, this, [this, &grid] { model_.UserChooseGrid(grid); });
        entries_[i] = entry;
    }
    group_->setExclusive(true);
    bar.insertMenu(before, menu_);
    Show(model_.Grid());
}

const grids::Grid& GridMenu::Checked() const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->isChecked()) {
            return *grids::kWindowGrids[i];
        }
    }
    return grids::kNationalGrid;
}

// setChecked() does not emit triggered, so the model is not called back; the group unchecks the
// former entry.
void GridMenu::Show(const grids::Grid& grid) {
    EntryOf(grid)->setChecked(true);
}

}  // namespace ui
