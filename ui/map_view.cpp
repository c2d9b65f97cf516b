/*
 * Shows a map that can be panned and zoomed, and turns clicks and keys into grid references or
 * coordinates. Input handlers change view_ and then go through ViewChanged, which tells the
 * reference under the pointer or crosshair again and asks for a repaint. paintEvent reuses a
 * cached pixmap of the base while its key still matches, and draws the marks, crosshair, note and
 * scale bar over it. New marks and notes repaint just the areas they leave and enter.
 * keyboard_in_use_ decides whether the pointer or the centre is the place being told.
 */
#include "ui/map_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <QWheelEvent>
#include <cmath>

#include "ui/map_painting.h"
#include "ui/utf8_text.h"

namespace ui {
namespace {

constexpr double kZoomStep = 2;                   // one key press or one notch of the wheel
constexpr double kWheelNotch = 120;               // angle delta of one notch
constexpr double kPanShare = 1.0 / 8;             // of the view, one arrow key press
// The marks reach kMarkReach (4) beyond their rectangles; 2 more makes 6 pixels on each side, so
// that no edge of a moved mark is left behind.
constexpr double kUpdateMargin = kMarkReach + 2;  // pixels

map::PixelPoint Pixel(QPointF p) {
    return {p.x(), p.y()};
}

}  // namespace

MapView::MapView(QWidget* parent)
    : QWidget(parent),
      view_(sizeHint().width(), sizeHint().height()),
      colours_(MapColoursFor(palette())) {
    setAccessibleName(QStringLiteral("Map"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is held, and the told reference would
    // not follow the pointer.
    setMouseTracking(true);
    // Qt no longer clears the background first, so paintEvent has to cover the whole region it is
    // given; the base pixmap, as large as the widget, does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    view_.SetHomeMargins(map::Viewport::kHomeMargin, kOverlayBand);
    UpdateDescription();
}

// Grids are compared and kept by address, so `grid` must outlive the view. A repeated call with
// the same grid returns early and leaves the user's pan and zoom alone. The marks are not
// converted: the caller sets them again in the new grid's metres.
void MapView::SetGrid(const grids::Grid& grid) {
    if (&grid == grid_) {
        return;
    }
    grid_ = &grid;
    view_.SetFrame(map::FrameOf(grid));
    Point(pointer_);
    ViewChanged();
}

void MapView::Point(std::optional<QPointF> pixel) {
    QString reference;
    // No pixel, or no reference there, leaves the text empty, which clears the status line.
    if (pixel) {
        if (const std::optional<std::string> at =
                map::ReferenceAt(*grid_, view_.ToGrid(Pixel(*pixel)), view_.ClickFigures())) {
            reference = FromUtf8(*at);
        }
    }
    if (reference != pointed_) {
        pointed_ = reference;
        emit PointedChanged(pointed_);
    }
}

void MapView::SetForwardMark(const std::optional<map::GridPoint>& point, const QString& reading) {
    // The old mark's area has to be asked for before forward_ changes, since ForwardRect reads it;
    // the second call covers the new place. With no mark the rectangle is empty and UpdateMark
    // skips it.
    UpdateMark(ForwardRect(), false);
    forward_ = point;
    forward_reading_ = reading;
    UpdateMark(ForwardRect(), false);
    UpdateDescription();
}

void MapView::SetReverseMark(const std::optional<map::GridCell>& cell, const QString& reading) {
    UpdateMark(ReverseRect(), true);
    reverse_ = cell;
    reverse_reading_ = reading;
    UpdateMark(ReverseRect(), true);
    UpdateDescription();
}

void MapView::SetNote(const QString& note) {
    if (note == note_) {
        return;
    }
    // The room depends on the text, so both the old note's and the new one's are repainted.
    update(NoteRect(note_, size()).toAlignedRect());
    note_ = note;
    update(NoteRect(note_, size()).toAlignedRect());
    UpdateDescription();
}

QPointF MapView::CrosshairPixel() const {
    return {view_.Width() / 2, view_.Height() / 2};
}

QRectF MapView::ForwardRect() const {
    return forward_ ? ForwardMarkRect(view_, *forward_) : QRectF();
}

QRectF MapView::ReverseRect() const {
    return reverse_ ? ReverseMarkRect(view_, *reverse_) : QRectF();
}

void MapView::UpdateMark(const QRectF& rect, bool outline) {
    if (rect.isEmpty()) {
        return;
    }
    const QRect whole =
        rect.adjusted(-kUpdateMargin, -kUpdateMargin, kUpdateMargin, kUpdateMargin).toAlignedRect();
    // Twice the margin, 12 pixels: each band lies 6 outside and 6 inside the outline. An outline
    // of 100 by 100 grows to 112 by 112 and gets four bands; one of 10 by 10 grows to 22, not
    // above 24, and is updated whole.
    const int side = 2 * static_cast<int>(std::ceil(kUpdateMargin));
    if (!outline || whole.width() <= 2 * side || whole.height() <= 2 * side) {
        update(whole);
        return;
    }
    QRegion sides(whole.left(), whole.top(), whole.width(), side);
    // QRect::bottom() is top + height - 1, hence the + 1: with top 0 and height 112 the band
    // starts at 111 + 1 - 12 = 100 and ends on row 111.
    sides += QRect(whole.left(), whole.bottom() + 1 - side, whole.width(), side);
    sides += QRect(whole.left(), whole.top(), side, whole.height());
    sides += QRect(whole.right() + 1 - side, whole.top(), side, whole.height());
    update(sides);
}

void MapView::UpdateDescription() {
    QStringList parts;
    if (forward_ && !forward_reading_.isEmpty()) {
        parts << QStringLiteral("Forward position: ") + forward_reading_;
    }
    if (reverse_ && !reverse_reading_.isEmpty()) {
        parts << QStringLiteral("Reverse position: ") + reverse_reading_;
    }
    if (!note_.isEmpty()) {
        parts << note_;
    }
    if (parts.isEmpty()) {
        parts << QStringLiteral("No position marked");
    }
    // Qt tells screen readers when the description changes.
    setAccessibleDescription(parts.join(QStringLiteral(". ")));
}

void MapView::ViewChanged() {
    // What lies under the pointer, or the crosshair, changes with the view.
    Point(keyboard_in_use_ ? std::optional<QPointF>(CrosshairPixel()) : pointer_);
    update();
}

void MapView::EnsureBase() {
    // Whatever changes the base must be in this key or reset base_key_ by hand, as changeEvent
    // does for the colours.
    const BaseKey key{view_.Centre(), view_.MetresPerPixel(), size(), devicePixelRatioF(), grid_};
    if (base_key_ == key) {
        return;
    }
    // The pixmap is sized in device pixels: 520 by 760 at ratio 1.5 gives 780 by 1140. Setting the
    // ratio before the painter opens lets the base be drawn in the view's own pixels.
    base_ = QPixmap(size() * key.ratio);
    base_.setDevicePixelRatio(key.ratio);
    QPainter painter(&base_);
    PaintMapBase(painter, view_, colours_, *grid_);
    base_key_ = key;
}

void MapView::paintEvent(QPaintEvent* event) {
    EnsureBase();
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
        // The target is in widget pixels but the source in the pixmap's: at ratio 2, a rectangle
        // at (10, 20) of 30 by 40 is read from (20, 40), 60 by 80.
        painter.drawPixmap(rect, base_,
                           QRectF(QPointF(rect.topLeft()) * base_.devicePixelRatio(),
                                  QSizeF(rect.size()) * base_.devicePixelRatio()));
    }
    const QRect dirty = event->rect();
    // The painter keeps the marks to the region; the texts are laid out only
    // where they are to be seen.
    if (const QRectF rect = ReverseRect(); !rect.isEmpty()) {
        PaintReverseMark(painter, rect, colours_);
    }
    if (const QRectF rect = ForwardRect(); !rect.isEmpty()) {
        PaintForwardMark(painter, rect, colours_);
    }
    if (ShowsCrosshair()) {
        PaintCrosshair(painter, CrosshairPixel(), colours_);
    }
    if (const QRectF room = NoteRect(note_, size());
        !room.isEmpty() && dirty.intersects(room.toAlignedRect())) {
        PaintNote(painter, room, note_, colours_);
    }
    if (const QRectF room = ScaleBarRect(size()); dirty.intersects(room.toAlignedRect())) {
        PaintScaleBar(painter, room, view_, colours_);
    }
}

void MapView::resizeEvent(QResizeEvent* event) {
    view_.Resize(width(), height());
    QWidget::resizeEvent(event);
}

void MapView::Choose(QPointF pixel, bool shift) {
    const map::GridPoint point = view_.ToGrid(Pixel(pixel));
    // Off the grid's squares neither signal is sent, with or without Shift.
    if (!map::InGridSquares(*grid_, point)) {
        return;
    }
    if (shift) {
        emit GridPointClicked(point.east, point.north);
        return;
    }
    // The same figures as in Point, so a click enters the reference the status line shows.
    if (const std::optional<std::string> reference =
            map::ReferenceAt(*grid_, point, view_.ClickFigures())) {
        emit ReferenceClicked(FromUtf8(*reference));
    }
}

void MapView::ZoomAbout(QPointF pixel, double factor) {
    view_.ZoomAbout(Pixel(pixel), factor);
    ViewChanged();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    keyboard_in_use_ = false;
    Point(event->position());
    // pressed_ stays put to measure the drag threshold, while dragged_to_ advances with each pan.
    pressed_ = dragged_to_ = event->position();
    dragging_ = false;
    update();  // the crosshair goes
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    // Kept up to date even while the keys are in use, because the zoom keys work about it.
    pointer_ = event->position();
    if (!keyboard_in_use_) {
        Point(pointer_);
    }
    if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    // Shorter moves still count as a click. Once past the threshold dragging_ stays set until the
    // release, even if the pointer comes back.
    if (!dragging_ &&
        (event->position() - *pressed_).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    dragging_ = true;
    // The first pan makes up for the distance held back: pressed at x = 100 and first past the
    // threshold at 112, the map moves 12; a move on to 115 adds 3.
    const QPointF by = event->position() - dragged_to_;
    dragged_to_ = event->position();
    view_.Pan(by.x(), by.y());
    ViewChanged();
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (!dragging_) {
        Choose(event->position(), event->modifiers() & Qt::ShiftModifier);
    }
    pressed_.reset();
    dragging_ = false;
}

void MapView::leaveEvent(QEvent* event) {
    // From here the zoom keys work about the centre. The told reference is cleared only if it was
    // the pointer's, not the crosshair's.
    pointer_.reset();
    if (!keyboard_in_use_) {
        Point(std::nullopt);
    }
    QWidget::leaveEvent(event);
}

void MapView::wheelEvent(QWheelEvent* event) {
    // Finer wheels send parts of a notch: a delta of 60 is 0.5 and zooms by about 1.41, so two of
    // them make one full step of 2. A delta of -120 halves the scale, and a purely sideways turn
    // gives 0 and no zoom.
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (notches != 0) {
        ZoomAbout(event->position(), std::pow(kZoomStep, notches));
    }
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool fine = event->modifiers() & Qt::ControlModifier;
    // At 520 by 760 an arrow key moves 65 pixels across or 95 down; rounding keeps the pan to
    // whole pixels.
    const double across = fine ? 1 : std::round(view_.Width() * kPanShare);
    const double down = fine ? 1 : std::round(view_.Height() * kPanShare);
    // During a drag the mouse can be outside the widget with pointer_ still set, hence the test
    // against rect().
    const QPointF about =
        pointer_ && rect().contains(pointer_->toPoint()) ? *pointer_ : CrosshairPixel();
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ZoomAbout(about, kZoomStep);
            break;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            ZoomAbout(about, 1 / kZoomStep);
            break;
        case Qt::Key_Left:
            // Pan moves the map's content, as a drag does: looking further left means shifting it
            // right.
            view_.Pan(across, 0);
            ViewChanged();
            break;
        case Qt::Key_Right:
            view_.Pan(-across, 0);
            ViewChanged();
            break;
        case Qt::Key_Up:
            view_.Pan(0, down);
            ViewChanged();
            break;
        case Qt::Key_Down:
            view_.Pan(0, -down);
            ViewChanged();
            break;
        case Qt::Key_Home:
            view_.Home();
            ViewChanged();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Choose(CrosshairPixel(), shift);
            break;
        default:
            QWidget::keyPressEvent(event);
            // Returns before the switch to the keyboard, so that unrelated keys do not bring up
            // the crosshair.
            return;
    }
    if (!keyboard_in_use_) {
        // The crosshair shows from the first key that moved the map, so
        // that it hides nothing before.
        keyboard_in_use_ = true;
        // ViewChanged ran above while the pointer was still the place told, so the reference is
        // told again for the centre.
        Point(CrosshairPixel());
        update();
    }
}

void MapView::focusInEvent(QFocusEvent* event) {
    // The crosshair is drawn only with the focus, so gaining or losing it needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void MapView::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void MapView::changeEvent(QEvent* event) {
    // The desktop switching themes changes the widget's palette.
    if (event->type() == QEvent::PaletteChange) {
        colours_ = MapColoursFor(palette());
        // The colours are not part of the key; without this the base would keep the old theme's.
        base_key_.reset();
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace ui
