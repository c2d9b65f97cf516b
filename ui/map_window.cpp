/*
 * Keeps a map window in step with the converter's model and places it beside the converter. A
 * field change queues one Follow, which compares fresh marks with shown_ and passes on what
 * differs. Changes while the window is hidden are dropped, so Open calls Follow itself to catch
 * up.
 */
#include "ui/map_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/app_icon.h"
#include "ui/layout_table.h"
#include "ui/map_view.h"
#include "ui/utf8_text.h"
#include "ui/window_placement.h"

namespace ui {

MapWindow::MapWindow(const window::Converter& model, QWidget& converter)
    : QWidget(nullptr, Qt::Window), model_(model), converter_(converter), map_(new MapView(this)) {
    setWindowTitle(QStringLiteral("Map \u2014 ") + FromUtf8(kCaption));
    setWindowIcon(AppIcon());
    // Only the converter window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(map_);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this), &QShortcut::activated, this,
            [this] { converter_.activateWindow(); });
}

void MapWindow::Open() {
    if (!placed_) {
        // The converter's frame margins stand for this window's until a
        // window manager has framed it.
        QWindow* converter = converter_.windowHandle();
        PlaceBesideConverter(converter ? converter->frameMargins() : QMargins());
        placed_ = true;
        // Creates the native window now, since windowHandle() is null before that and the filter
        // must be in place before the first expose.
        winId();
        windowHandle()->installEventFilter(this);
    } else if (!isVisible() && !geometry_.isEmpty()) {
        restoreGeometry(geometry_);
    }
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
    map_->setFocus(Qt::ActiveWindowFocusReason);
    Follow();
}

void MapWindow::FieldsChanged() {
    // A burst of changes in one event finds follow_due_ set after the first and queues nothing
    // more.
    if (follow_due_ || !isVisible()) {
        return;
    }
    follow_due_ = true;
    QMetaObject::invokeMethod(
        this, [this] { Follow(); }, Qt::QueuedConnection);
}

void MapWindow::Follow() {
    // Cleared before the early return below; left set, it would block later changes for good.
    follow_due_ = false;
    MapMarks marks = MarksOf(model_);
    if (marks == shown_) {
        return;
    }
    if (marks.forward != shown_.forward || marks.forward_reading != shown_.forward_reading) {
        map_->SetForwardMark(marks.forward, FromUtf8(marks.forward_reading));
    }
    if (marks.reverse != shown_.reverse || marks.reverse_reading != shown_.reverse_reading) {
        map_->SetReverseMark(marks.reverse, FromUtf8(marks.reverse_reading));
    }
    map_->SetNote(FromUtf8(marks.note));
    // Replaced last, because the comparisons above need the old marks.
    shown_ = std::move(marks);
}

void MapWindow::closeEvent(QCloseEvent* event) {
    // Taken while the window is still up; Open restores it at the next showing.
    geometry_ = saveGeometry();
    QWidget::closeEvent(event);
}

bool MapWindow::eventFilter(QObject* watched, QEvent* event) {
    // A resizable window may have another frame than the converter's: placed
    // again, once, with its own.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // Removed at the first expose, so the window isn't moved again after the user has placed
        // it.
        windowHandle()->removeEventFilter(this);
        if (windowHandle()->frameMargins() != placed_with_) {
            PlaceBesideConverter(windowHandle()->frameMargins());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MapWindow::PlaceBesideConverter(const QMargins& frame) {
    placed_with_ = frame;
    QScreen* screen = converter_.screen();
    if (screen == nullptr) {
        resize(map_->sizeHint());
        return;
    }
    // Placing counts the frame, setGeometry doesn't. With margins of 1 at the left, right and
    // bottom and 30 at the top, the 520 by 760 hint is asked for as 522 by 791, and the margins
    // come off again at the end.
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect placed = PlaceBeside(converter_.frameGeometry(), map_->sizeHint() + extra,
                                     map_->minimumSizeHint() + extra, screen->availableGeometry());
    setGeometry(placed.marginsRemoved(frame));
}

}  // namespace ui
