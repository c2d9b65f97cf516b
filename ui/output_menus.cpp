/*
 * Gives watched output widgets a context menu that ends with the shared copy-results action. An
 * event filter catches the request, builds a menu to suit the widget, runs it and deletes it.
 */
#include "ui/output_menus.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "ui/paste_router.h"

namespace ui {
namespace {

// The actions hold the label by reference, which works because the menu is the label's child and
// goes no later than it does. Copy takes the selection, or the whole text when nothing is
// selected.
QMenu* LabelMenu(QLabel& label) {
    auto* menu = new QMenu(&label);
    QAction* copy = menu->addAction(QObject::tr("&Copy"), [&label] {
        QGuiApplication::clipboard()->setText(label.hasSelectedText() ? label.selectedText()
                                                                      : label.text());
    });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!label.text().isEmpty());
    QAction* all = menu->addAction(QObject::tr("Select All"), [&label] {
        label.setSelection(0, static_cast<int>(label.text().size()));
    });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!label.text().isEmpty());
    return menu;
}

}  // namespace

OutputMenus::OutputMenus(QAction& copy_results, const PasteRouter& paste, QObject* parent)
    : QObject(parent), copy_results_(copy_results), paste_(paste) {}

void OutputMenus::Watch(QWidget& output) {
    output.installEventFilter(this);
}

// The caller owns the menu. copy_results_ is only listed in it, so deleting the menu leaves that
// action for the next one.
QMenu* OutputMenus::MenuFor(QWidget& output) const {
    QMenu* menu = nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(&output)) {
        menu = edit->createStandardContextMenu();
        paste_.Route(*menu, *edit);
    } else if (auto* label = qobject_cast<QLabel*>(&output)) {
        menu = LabelMenu(*label);
    } else {
        menu = new QMenu(&output);
    }
    menu->addSeparator();
    menu->addAction(&copy_results_);
    return menu;
}

bool OutputMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    const std::unique_ptr<QMenu> menu(MenuFor(static_cast<QWidget&>(*watched)));
    menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    // Stops the event here, or the widget would go on to show its own menu as well.
    return true;
}

}  // namespace ui
