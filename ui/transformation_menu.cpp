/*
 * Builds four menu actions once and moves them in and out of the menu as the grid changes. A
 * triggered entry goes to the model, which makes the choice; Show() then sets entries and check
 * mark from a grid and a transformation. EntryOf() and Checked() read the state back from the menu
 * itself, so no separate record of the choice is kept here.
 */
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
      polynomial_(new QAction(FromUtf8(kPolynomialEntry), menu_)),
      helmert_(new QAction(FromUtf8(kTransformationEntries[0]), menu_)),
      ostn15_(new QAction(FromUtf8(kTransformationEntries[1]), menu_)),
      none_(new QAction(FromUtf8(kNoTransformationEntry), menu_)) {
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
    // On a grid that does not offer OSTN15, opening the menu asks nothing about its files.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        if (menu_->actions().contains(ostn15_)) {
            CheckOstn15();
        }
    });
    connect(polynomial_, &QAction::triggered, this,
            [this] { model_.UserChooseTransformation(Transformation::Polynomial); });
    connect(helmert_, &QAction::triggered, this,
            [this] { model_.UserChooseTransformation(Transformation::Helmert); });
    // Qt has already checked the entry when it sends triggered, so after a refusal Show() moves
    // the check back to the transformation still in force.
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
    // The four actions exist on every grid, so being in the menu's list is what tells whether this
    // grid offers one.
    return menu_->actions().contains(entry) ? entry : nullptr;
}

// An action taken out of the menu can keep its check mark, so the entries are asked for through
// EntryOf(), which passes over those not offered.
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
    // The menu holds the grid's entries alone, in its order.
    for (QAction* entry : {polynomial_, helmert_, ostn15_, none_}) {
        // removeAction() does not delete the action. Emptying the menu first lets the appending
        // below follow the grid's order.
        menu_->removeAction(entry);
    }
    for (const Transformation offered : grid.transformations) {
        menu_->addAction(offered == Transformation::Polynomial ? polynomial_
                         : offered == Transformation::Ostn15   ? ostn15_
                                                               : helmert_);
    }
    if (grid.transformations.empty()) {
        menu_->addAction(none_);
    }
    // setChecked() unchecks the rest of the exclusive group and sends toggled, not triggered, so
    // showing a choice does not call the model again.
    if (QAction* entry = EntryOf(t); entry != nullptr && entry->isCheckable()) {
        entry->setChecked(true);
    }
}

}  // namespace ui
