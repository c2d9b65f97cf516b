/*
 * Runs the map's window: places it beside the converter window, keeps a status line under the map
 * and carries the model's marks over to it. Open shows the window and calls Follow at once, while
 * FieldsChanged queues it; Follow hands the map what differs from shown_. The first placement uses
 * provisional frame margins and is corrected at most once, at the first expose. The model and the
 * converter are held by reference and must outlive this window.
 */
#include "ui/map_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/app_icon.h"
#include "ui/layout_table.h"
#include "ui/map_colours.h"
#include "ui/map_view.h"
#include "ui/utf8_text.h"
#include "ui/window_placement.h"

namespace ui {

// The converter is not made the Qt parent, so this is a top-level window that is not deleted along
// with it.
MapWindow::MapWindow(const window::Converter& model, QWidget& converter)
    : QWidget(nullptr, Qt::Window),
      model_(model),
      converter_(converter),
      map_(new MapView(this)),
      legend_(new QLabel(this)),
      pointed_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Map \u2014 ") + FromUtf8(kCaption));
    setWindowIcon(AppIcon());
    // Only the converter window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(map_, 1);
    // The status line under the map: what the two marks are, and the
    // reference the pointer is over, at the figures a click would enter.
    auto* status = new QHBoxLayout;
    status->setContentsMargins(8, 3, 8, 3);
    legend_->setObjectName(QStringLiteral("MapLegend"));
    legend_->setAccessibleName(QStringLiteral("Legend"));
    legend_->setTextFormat(Qt::RichText);
    pointed_->setObjectName(QStringLiteral("MapPointed"));
    pointed_->setAccessibleName(QStringLiteral("Reference under the pointer"));
    // The reference is shown literally, whereas the legend needs rich text for its coloured signs.
    pointed_->setTextFormat(Qt::PlainText);
    pointed_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status->addWidget(legend_);
    status->addWidget(pointed_, 1);
    layout->addLayout(status);
    DrawLegend();
    connect(map_, &MapView::PointedChanged, pointed_, &QLabel::setText);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // Goes through closeEvent, so the place is remembered as with the window's own close
        // button.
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
        // Asking for the id creates the native window, without which windowHandle() would be null.
        // It happens before show(), so that the filter sees the first expose.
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
    // Catches up on changes that FieldsChanged ignored while the window was hidden.
    Follow();
}

void MapWindow::FieldsChanged() {
    // Several changes within one event queue a single Follow, which clears the flag again. A
    // hidden window needs none, since Open follows by itself.
    if (follow_due_ || !isVisible()) {
        return;
    }
    follow_due_ = true;
    // With `this` as context, Qt drops the queued call if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { Follow(); }, Qt::QueuedConnection);
}

void MapWindow::DrawLegend() {
    const MapColours colours = MapColoursFor(palette());
    // A disc and a square in the marks' own colours, and what they stand for.
    legend_->setText(QStringLiteral("<span style=\"color:%1\">\u25CF</span> WGS84 position"
                                    "&nbsp;&nbsp; <span style=\"color:%2\">\u25A1</span> "
                                    "Typed reference")
                         .arg(colours.forward_mark.name(), colours.reverse_mark.name()));
    legend_->setAccessibleDescription(
        QStringLiteral("A red disc marks the WGS84 position, a purple square the cell of the "
                       "typed reference"));
}

void MapWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // The colours are written into the legend's text, so a new palette takes effect only when
        // the text is built again.
        DrawLegend();
    }
    QWidget::changeEvent(event);
}

void MapWindow::Follow() {
    follow_due_ = false;
    MapMarks marks = MarksOf(model_);
    // The map of the window's grid, in its metres, before the marks.
    map_->SetGrid(*marks.grid);
    if (marks == shown_) {
        return;
    }
    // Compared one by one, so that a change to one mark does not repaint the other. The reading
    // counts too, since the map's description is made from it.
    if (marks.forward != shown_.forward || marks.forward_reading != shown_.forward_reading) {
        map_->SetForwardMark(marks.forward, FromUtf8(marks.forward_reading));
    }
    if (marks.reverse != shown_.reverse || marks.reverse_reading != shown_.reverse_reading) {
        map_->SetReverseMark(marks.reverse, FromUtf8(marks.reverse_reading));
    }
    map_->SetNote(FromUtf8(marks.note));
    // Last, because the move empties what the lines above still read.
    shown_ = std::move(marks);
}

void MapWindow::closeEvent(QCloseEvent* event) {
    // Taken while the window is still showing, before the close hides it.
    geometry_ = saveGeometry();
    QWidget::closeEvent(event);
}

bool MapWindow::eventFilter(QObject* watched, QEvent* event) {
    // A resizable window may have another frame than the converter's: placed
    // again, once, with its own.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // Removed at the first expose, so that later ones never move a window the user has placed.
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
    // PlaceBeside is given outer sizes, frame included, while setGeometry takes the inside. With
    // margins of 8 left, right and below and 30 above, extra is 16 by 38: 520 by 760 is asked for
    // as 536 by 798, and taking the margins off gives 520 by 760 again.
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect placed = PlaceBeside(converter_.frameGeometry(), map_->sizeHint() + extra,
                                     map_->minimumSizeHint() + extra, screen->availableGeometry());
    setGeometry(placed.marginsRemoved(frame));
}

}  // namespace ui
