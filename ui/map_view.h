#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>

#include "map/grid_point.h"
#include "map/grid_reference.h"
#include "map/viewport.h"
#include "ui/map_colours.h"

namespace ui {

// A map of a grid (the National Grid, the Irish Grid, Irish Transverse
// Mercator): the land, the lettered 100 km squares, 10 km
// lines once zoomed in far enough, the grid's extent; a mark for the forward
// position (a disc at a point) and one for the reverse position (the outline
// of the cell a reference names); a note, and a scale bar.
//
// Mouse: the wheel zooms about the pointer; a drag pans; a click chooses the
// point under the pointer, Shift+click likewise for its easting and northing.
// Keyboard, with the same reach: + (or =) and - zoom in and out, about the
// pointer while it is over the map, else about the centre; the arrow keys pan
// by an eighth of the view, with Ctrl by one pixel; Home shows all of Great
// Britain; Enter (or Return) chooses the point under the crosshair at the
// centre, Shift+Enter its easting and northing. The crosshair shows once a
// key has moved or zoomed the map while it has the keyboard focus, until the
// mouse is pressed on it.
//
// The reference under the pointer (or under the crosshair while the keys
// move it), at the figures a click would enter, is told by PointedChanged
// for a status line; empty off the grid's squares.
//
// Choosing a point inside the grid's squares emits ReferenceClicked with its
// reference at as many figures as the zoom can point to ("TQ 300 804"), in
// the form a paste reads; Shift emits GridPointClicked with its easting and
// northing in metres instead. Outside the squares nothing is emitted.
//
// A screen reader finds it as "Map"; its description reads the marks and the
// note, from the texts the caller gives with them.
class MapView : public QWidget {
    Q_OBJECT

  public:
    explicit MapView(QWidget* parent = nullptr);

    // The grid the map shows, in its metres: the view goes Home on it.
    void SetGrid(const grids::Grid& grid);
    const grids::Grid& Grid() const { return *grid_; }
    // The reference under the pointer or the crosshair, as PointedChanged
    // last told it.
    const QString& Pointed() const { return pointed_; }

    // The forward mark, or none; `reading` says what it marks (its position
    // and reference, as the window shows them) for the description.
    void SetForwardMark(const std::optional<map::GridPoint>& point, const QString& reading);
    // The reverse mark: the cell a typed reference names, or none.
    void SetReverseMark(const std::optional<map::GridCell>& cell, const QString& reading);
    // Why a position has no mark ("Outside the National Grid", "NGR ERROR");
    // empty for no note.
    void SetNote(const QString& note);

    const map::Viewport& View() const { return view_; }
    // Where the crosshair stands (the centre of the map), and whether it is
    // drawn.
    QPointF CrosshairPixel() const;
    bool ShowsCrosshair() const { return hasFocus() && keyboard_in_use_; }

    QSize sizeHint() const override { return {520, 760}; }
    QSize minimumSizeHint() const override { return {160, 200}; }

  signals:
    void ReferenceClicked(const QString& reference);
    void GridPointClicked(double east, double north);
    void PointedChanged(const QString& reference);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct BaseKey {
        map::GridPoint centre;
        double metres_per_pixel = 0;
        QSize size;
        qreal ratio = 0;
        const grids::Grid* grid = nullptr;
        bool operator==(const BaseKey&) const = default;
    };

    void Choose(QPointF pixel, bool shift);
    // Tells the reference at `pixel`, or none.
    void Point(std::optional<QPointF> pixel);
    void ZoomAbout(QPointF pixel, double factor);
    void ViewChanged();
    void UpdateDescription();
    // The region that redraws a mark drawn in `rect`: the whole of a small
    // mark, the four sides of a large outline.
    void UpdateMark(const QRectF& rect, bool outline);
    void EnsureBase();
    QRectF ForwardRect() const;
    QRectF ReverseRect() const;

    const grids::Grid* grid_ = &grids::kNationalGrid;
    map::Viewport view_;
    MapColours colours_;
    QPixmap base_;
    std::optional<BaseKey> base_key_;

    std::optional<map::GridPoint> forward_;
    std::optional<map::GridCell> reverse_;
    QString forward_reading_, reverse_reading_, note_;

    std::optional<QPointF> pointer_;  // the mouse over the map, while it is
    std::optional<QPointF> pressed_;  // where the left button went down
    QPointF dragged_to_;
    bool dragging_ = false;
    bool keyboard_in_use_ = false;
    QString pointed_;
};

}  // namespace ui
