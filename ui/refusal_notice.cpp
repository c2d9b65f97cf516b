/*
 * Keeps one notice at a time and undoes it completely. Tell() remembers the field, the notice and
 * the field's own description, filters the field's events and starts the timer. The timer, a key
 * press and the loss of focus all lead to Hide(), which puts the remembered description back.
 * While a notice is up, a new description has to come through Describe(), or Hide() would
 * overwrite it.
 */
#include "ui/refusal_notice.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPoint>
#include <QRect>
#include <QToolTip>
#include <QWidget>

namespace ui {
namespace {

QString Joined(const QString& notice, const QString& description) {
    return notice + QStringLiteral(". ") + description;
}

// Pressing Ctrl on the way to a shortcut leaves the notice up; the letter that follows ends it.
bool IsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta ||
           key == Qt::Key_Alt || key == Qt::Key_AltGr;
}

}  // namespace

RefusalNotice::RefusalNotice(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Hide(); });
}

void RefusalNotice::Show(QWidget& field, const QString& reason) {
    Tell(field, QStringLiteral("Not a position: ") + reason);
}

void RefusalNotice::Tell(QWidget& field, const QString& notice) {
    // The old notice goes first: on the same field, its text would otherwise be saved below as
    // part of the field's own description.
    Hide();
    field_ = &field;
    notice_ = notice;
    description_ = field.accessibleDescription();
    field.setAccessibleDescription(Joined(notice_, description_));
    field.installEventFilter(this);
    // The tip opens a little below this point: below the field's left end,
    // where it hides none of the field's text.
    QToolTip::showText(field.mapToGlobal(QPoint(0, field.height() / 2)), notice_, &field, QRect(),
                       kShownMs);
    timer_.start(kShownMs);
}

void RefusalNotice::Hide() {
    timer_.stop();
    // Null when no notice is shown, and also once the field has been destroyed, as QPointer clears
    // itself.
    if (!field_) {
        return;
    }
    QWidget& field = *field_;
    field_ = nullptr;
    field.removeEventFilter(this);
    field.setAccessibleDescription(description_);
    // Qt shows one tooltip for the whole application, so a tip with another text is left alone.
    if (QToolTip::isVisible() && QToolTip::text() == notice_) {
        QToolTip::hideText();
    }
}

void RefusalNotice::Describe(QWidget& field, const QString& description) {
    if (&field == field_) {
        description_ = description;
        field.setAccessibleDescription(Joined(notice_, description_));
    } else {
        field.setAccessibleDescription(description);
    }
}

bool RefusalNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        const bool key =
            event->type() == QEvent::KeyPress && !IsModifier(static_cast<QKeyEvent*>(event)->key());
        // A context menu takes the focus for a moment only.
        const bool left = event->type() == QEvent::FocusOut &&
                          static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
        if (key || left) {
            Hide();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
