#include "ui/transformation_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ui/layout_table.h"
#include "ui/utf8_text.h"
#include "window/converter.h"

namespace ui {

using grids::Transformation;

TransformationMenu::TransformationMenu(QMenuBar& bar, QAction* before, window::Converter& model,
                                       QObject* parent)
    : QObject(parent),
      model_(model),
      menu_(new QMenu(FromUtf8(kTransformationMenuText), &bar)),
      group_(new QActionGroup(this)),
      polynomial_(menu_->addAction(FromUtf8(kPolynomialEntry))),
      helmert_(menu_->addAction(FromUtf8(kTransformationEntries[0]))),
      ostn15_(menu_->addAction(FromUtf8(kTransformationEntries[1]))),
      none_(menu_->addAction(FromUtf8(kNoTransformationEntry))) {
    menu_->setObjectName(QStringLiteral("TransformationMenu"));
    // A disabled entry tells why in its tool tip.
    menu_->setToolTipsVisible(true);
    for (QAction* entry : {polynomial_, helmert_, ostn15_}) {
        entry->setCheckable(true);
        group_->addAction(entry);
    }
    none_->setEnabled(false);
    group_->setExclusive(true);
    bar.insertMenu(before, menu_);
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        if (ostn15_->isVisible()) {
            CheckOstn15();
        }
    });
    connect(polynomial_, &QAction::triggered, this,
            [this] { model_.UserChooseTransformation(Transformation::Polynomial); });
    connect(helmert_, &QAction::triggered, this,
            [this] { model_.UserChooseTransformation(Transformation::Helmert); });
    connect(ostn15_, &QAction::triggered, this, [this] {
        if (!model_.UserChooseTransformation(Transformation::Ostn15)) {
            CheckOstn15();  // triggered before the menu was ever opened
            Show(model_.Grid(), model_.Transformation());
        }
    });
    Show(model_.Grid(), model_.Transformation());
}

QAction* TransformationMenu::EntryOf(Transformation t) const {
    QAction* entry = nullptr;
    switch (t) {
        case Transformation::Helmert:
            entry = helmert_;
            break;
        case Transformation::Ostn15:
            entry = ostn15_;
            break;
        case Transformation::Polynomial:
            entry = polynomial_;
            break;
        case Transformation::Exact:
            entry = none_;
            break;
    }
    return entry->isVisible() ? entry : nullptr;
}

Transformation TransformationMenu::Checked() const {
    for (const Transformation t :
         {Transformation::Polynomial, Transformation::Helmert, Transformation::Ostn15}) {
        if (QAction* entry = EntryOf(t); entry != nullptr && entry->isChecked()) {
            return t;
        }
    }
    return Transformation::Exact;
}

void TransformationMenu::CheckOstn15() {
    const std::string& problem = model_.Ostn15Problem();
    if (!problem.empty()) {
        ostn15_->setEnabled(false);
        ostn15_->setToolTip(FromUtf8(problem));
    }
}

void TransformationMenu::Show(const grids::Grid& grid, Transformation t) {
    polynomial_->setVisible(grids::Offers(grid, Transformation::Polynomial));
    helmert_->setVisible(grids::Offers(grid, Transformation::Helmert));
    ostn15_->setVisible(grids::Offers(grid, Transformation::Ostn15));
    none_->setVisible(grid.transformations.empty());
    if (QAction* entry = EntryOf(t); entry != nullptr && entry->isCheckable()) {
        entry->setChecked(true);
    }
}

}  // namespace ui
