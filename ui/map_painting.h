#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include "grids/grid_table.h"
#include "map/grid_point.h"
#include "map/grid_reference.h"
#include "map/viewport.h"
#include "ui/map_colours.h"

class QPainter;

// Drawing the map of a view, in the view's pixels. The base is what depends
// on the view alone (sea, land, lines, extent, letters) and can be kept
// between repaints; marks, crosshair, note and scale bar go over it.
namespace ui {

// The fonts of the map: the square letters (drawn smaller, down to 10
// pixels, where whole squares are too small for them), and the note and
// scale bar.
QFont MapLettersFont();
QFont MapTextFont();

// The base of the National Grid's map, or of `grid`'s: its land, lines,
// frame and lettered squares.
void PaintMapBase(QPainter& painter, const map::Viewport& view, const MapColours& colours);
void PaintMapBase(QPainter& painter, const map::Viewport& view, const MapColours& colours,
                  const grids::Grid& grid);

// The smallest side a reverse mark is drawn with, in pixels: a cell smaller
// than that is drawn as a square of this side about its centre.
inline constexpr double kSmallestCell = 9;

// Where a mark is drawn: the forward mark's disc, the reverse mark's outline
// (the cell's sides, at least kSmallestCell). Not counting the pen and halo.
QRectF ForwardMarkRect(const map::Viewport& view, map::GridPoint point);
QRectF ReverseMarkRect(const map::Viewport& view, const map::GridCell& cell);
// How far a mark's drawing reaches beyond its rectangle.
inline constexpr double kMarkReach = 4;

void PaintForwardMark(QPainter& painter, const QRectF& disc, const MapColours& colours);
void PaintReverseMark(QPainter& painter, const QRectF& outline, const MapColours& colours);
void PaintCrosshair(QPainter& painter, QPointF at, const MapColours& colours);

// The note and the scale bar, with the room they take in a view of `size`:
// the note on one line where the view is wide enough, else broken between
// words.
QRectF NoteRect(const QString& note, QSizeF size);
void PaintNote(QPainter& painter, const QRectF& room, const QString& note,
               const MapColours& colours);
QRectF ScaleBarRect(QSizeF size);
void PaintScaleBar(QPainter& painter, const QRectF& room, const map::Viewport& view,
                   const MapColours& colours);

// The height of the bands at the top and bottom of the view that hold the
// note and the scale bar: Home keeps the extent clear of them.
inline constexpr double kOverlayBand = 44;

// The scale bar's length as text: kilometres from 1 km up, metres below
// ("100 km", "500 m").
QString ScaleBarLabel(double metres);

}  // namespace ui
