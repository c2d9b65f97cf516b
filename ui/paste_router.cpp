/*
 * Takes over pasting in the line edits it watches. An event filter catches the paste keys, the
 * middle button's release, drops and the context menu, and hands the text, with the place it goes
 * counted in code points, to the one callback paste_. Returning true ends the event there, so the
 * line edit does not paste as well; events of read-only edits and those that are no paste go on to
 * the base class.
 */
#include "ui/paste_router.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

namespace ui {
namespace {

// Characters in the first `units` UTF-16 units of a text.
int Characters(const QString& text, int units) {
    // A surrogate pair counts once, at its high half: for a letter, a pair and a letter (4 units),
    // units = 3 gives 2.
    int count = 0;
    for (int i = 0; i < units && i < text.size(); ++i) {
        if (!text.at(i).isLowSurrogate()) {
            ++count;
        }
    }
    return count;
}

}  // namespace

// Compares with the line edit's own translated word, so the match holds in the language the
// entries are shown in.
bool IsPasteEntry(const QAction& action) {
    // The line edit names the entry in its own words, then a tab and the key.
    return action.text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}

PasteSpot SelectionOf(const QLineEdit& edit) {
    const QString text = edit.text();
    if (!edit.hasSelectedText()) {
        return {Characters(text, edit.cursorPosition()), 0};
    }
    // Qt counts positions in UTF-16 units, so both ends are counted from the start of the text and
    // subtracted. With a surrogate pair before a selected "ab", start is 2 and end 4, which gives
    // {1, 2}.
    const int start = edit.selectionStart();
    const int end = start + edit.selectedText().size();
    const int first = Characters(text, start);
    return {first, Characters(text, end) - first};
}

PasteRouter::PasteRouter(Paste paste, QObject* parent)
    : QObject(parent), paste_(std::move(paste)) {}

void PasteRouter::Watch(QLineEdit& edit, bool own_menu) {
    edit.installEventFilter(this);
    if (own_menu) {
        menu_owners_.insert(&edit);
    }
}

void PasteRouter::Route(QMenu& menu, QLineEdit& edit) const {
    for (QAction* action : menu.actions()) {
        if (!IsPasteEntry(*action)) {
            continue;
        }
        // Cuts the entry from the line edit's own paste; otherwise both would run and the text
        // would go in twice.
        action->disconnect();
        // The clipboard and the selection are read when the entry is chosen, not when the menu is
        // built. The router must outlive the entry, as the lambda holds it by plain pointer.
        connect(action, &QAction::triggered, &edit, [this, &edit] {
            paste_(edit, QGuiApplication::clipboard()->text(), SelectionOf(edit));
        });
    }
}

bool PasteRouter::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || edit->isReadOnly()) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                paste_(*edit, QGuiApplication::clipboard()->text(), SelectionOf(*edit));
                return true;
            }
            break;
        case QEvent::MouseButtonRelease: {
            QClipboard* clipboard = QGuiApplication::clipboard();
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Where the platform has no mouse selection, or the button is let go outside the
            // field, the release stays with the line edit.
            if (mouse->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
                edit->rect().contains(mouse->position().toPoint())) {
                // The selection goes in at the caret, which the press put
                // under the pointer, as the line edit would do it.
                edit->deselect();
                paste_(*edit, clipboard->text(QClipboard::Selection), SelectionOf(*edit));
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->source() == edit || !drop->mimeData()->hasText()) {
                break;
            }
            // The field takes the focus first, so that a paste that fills
            // other fields can move it on.
            edit->setFocus(Qt::MouseFocusReason);
            // With nothing selected, SelectionOf gives the caret with length 0, so the drop
            // inserts and replaces nothing.
            edit->deselect();
            edit->setCursorPosition(edit->cursorPositionAt(drop->position().toPoint()));
            paste_(*edit, drop->mimeData()->text(), SelectionOf(*edit));
            // A copy lets the source keep its text; after a move it would delete what was dragged.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        case QEvent::ContextMenu: {
            if (menu_owners_.count(edit) == 0) {
                break;
            }
            // exec returns when the menu has closed, so the menu lives until the chosen entry has
            // run and is then deleted.
            const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            Route(*menu, *edit);
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
