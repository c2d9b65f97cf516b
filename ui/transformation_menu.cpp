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
      helmert_(menu_->addAction(FromUtf8(kTransformationEntries[0]))),
      ostn15_(menu_->addAction(FromUtf8(kTransformationEntries[1]))) {
    menu_->setObjectName(QStringLiteral("TransformationMenu"));
    // A disabled entry tells why in its tool tip.
    menu_->setToolTipsVisible(true);
    for (QAction* entry : {helmert_, ostn15_}) {
        entry->setCheckable(true);
        group_->addAction(entry);
    }
    group_->setExclusive(true);
    bar.insertMenu(before, menu_);
    connect(menu_, &QMenu::aboutToShow, this, [this] { CheckOstn15(); });
    connect(helmert_, &QAction::triggered, this,
            [this] { model_.UserChooseTransformation(Transformation::Helmert); });
    connect(ostn15_, &QAction::triggered, this, [this] {
        if (!model_.UserChooseTransformation(Transformation::Ostn15)) {
            CheckOstn15();  // triggered before the menu was ever opened
            Show(model_.Transformation());
        }
    });
    Show(model_.Transformation());
}

QAction* TransformationMenu::EntryOf(Transformation t) const {
    return t == Transformation::Ostn15 ? ostn15_ : helmert_;
}

Transformation TransformationMenu::Checked() const {
    return ostn15_->isChecked() ? Transformation::Ostn15 : Transformation::Helmert;
}

void TransformationMenu::CheckOstn15() {
    const std::string& problem = model_.Ostn15Problem();
    if (!problem.empty()) {
        ostn15_->setEnabled(false);
        ostn15_->setToolTip(FromUtf8(problem));
    }
}

void TransformationMenu::Show(Transformation t) {
    EntryOf(t)->setChecked(true);
}

}  // namespace ui
