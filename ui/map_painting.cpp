/*
 * Draws the map in pixels from a viewport that converts grid metres. PaintMapBase lays the sea,
 * land, grid lines, extent and square letters in that order, each over the one before. The marks,
 * note and scale bar come in pairs: a Rect function works out the place, and the matching Paint
 * function draws into the rectangle it is given. The painters leave their pen, brush and font set,
 * so each sets what it needs, and those that switch antialiasing on switch it off again.
 */
#include "ui/map_painting.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "map/land.h"
#include "map/lettered_squares.h"
#include "map/ring_clip.h"

namespace ui {
namespace {

constexpr double kBeyond = 4;             // pixels drawn past each side of the view
constexpr double kForwardRadius = 5;      // pixels
constexpr double kCrosshairArm = 12;      // pixels from the centre
constexpr double kCrosshairGap = 3;       // pixels left bare about the centre
constexpr double kTextPadding = 6;        // pixels around a note's or scale bar's text
constexpr double kEdgeDistance = 8;       // pixels between a note or scale bar and the edge
constexpr double kScaleBarLongest = 150;  // pixels
constexpr int kSmallestLetters = 10;      // pixels, the squares' letters

QPointF At(const map::Viewport& view, map::GridPoint p) {
    const map::PixelPoint pixel = view.ToPixels(p);
    return {pixel.x, pixel.y};
}

// The view with kBeyond pixels more on each side: drawing is cut to it, so
// that no coordinate is far outside the picture and no cut shows.
map::GridBox Reach(const map::Viewport& view) {
    // The margin is fixed in pixels, so its size in metres follows the zoom: at 100 metres per
    // pixel, 4 pixels add 400 metres to each side.
    map::GridBox box = view.Visible();
    const double beyond = kBeyond * view.MetresPerPixel();
    return {box.west - beyond, box.south - beyond, box.east + beyond, box.north + beyond};
}

// The overlap of two boxes. Boxes that do not overlap give an inverted one, with west greater than
// east or south greater than north, so callers have to test the result before drawing with it.
map::GridBox Meet(const map::GridBox& a, const map::GridBox& b) {
    return {std::max(a.west, b.west), std::max(a.south, b.south), std::min(a.east, b.east),
            std::min(a.north, b.north)};
}

QRectF PixelRect(const map::Viewport& view, const map::GridBox& box) {
    // North becomes the top edge, so the corners passed are north-west and south-east. An inverted
    // box turns into a rectangle of negative width or height, which the callers' size tests
    // reject.
    return QRectF(At(view, {box.west, box.north}), At(view, {box.east, box.south}));
}

void PaintLand(QPainter& painter, const map::Viewport& view, const MapColours& colours,
               const grids::Grid& grid) {
    const map::GridBox reach = Reach(view);
    QPainterPath land;
    // With the odd-even rule a ring inside another cuts a hole in the land, and a ring inside that
    // hole is land again. This works only because all rings go into one path.
    land.setFillRule(Qt::OddEvenFill);
    std::vector<map::GridPoint> clipped;
    QPolygonF polygon;
    for (const std::span<const map::GridPoint> ring : map::LandRings(grid)) {
        map::ClipRing(ring, reach, clipped);
        // Fewer than three points enclose no area, as when the ring lies outside the reach.
        if (clipped.size() < 3) {
            continue;
        }
        polygon.clear();
        for (const map::GridPoint& p : clipped) {
            polygon << At(view, p);
        }
        land.addPolygon(polygon);
        // addPolygon leaves the outline open; closing it makes the coast pen draw the side back to
        // the first point as well.
        land.closeSubpath();
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colours.coast, 1));
    painter.setBrush(colours.land);
    painter.drawPath(land);
    // Off again so that the straight grid lines painted next are not smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// The grid lines `spacing` apart inside the extent, those on every
// `skip_every`-th line left out (drawn by a coarser set).
void PaintLines(QPainter& painter, const map::Viewport& view, double spacing, int skip_every,
                const QPen& pen) {
    // Lines stop at the frame, and at the reach where the frame goes on past the view. An inverted
    // box means the frame is out of sight and there is nothing to draw.
    const map::GridBox box = Meet(Reach(view), view.Frame());
    if (box.west > box.east || box.south > box.north) {
        return;
    }
    const QRectF span = PixelRect(view, box);
    std::vector<QLineF> lines;
    for (auto k = static_cast<long>(std::ceil(box.west / spacing));
         k <= static_cast<long>(std::floor(box.east / spacing)); ++k) {
        if (skip_every == 0 || k % skip_every != 0) {
            // Only x is used, so the northing of 0 is a mere filler.
            const double x = At(view, {k * spacing, 0}).x();
            lines.emplace_back(x, span.top(), x, span.bottom());
        }
    }
    for (auto k = static_cast<long>(std::ceil(box.south / spacing));
         k <= static_cast<long>(std::floor(box.north / spacing)); ++k) {
        if (skip_every == 0 || k % skip_every != 0) {
            const double y = At(view, {0, k * spacing}).y();
            lines.emplace_back(span.left(), y, span.right(), y);
        }
    }
    painter.setPen(pen);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

// The room the letters of a square take in `font`, with their padding.
QSizeF LettersRoom(const QFont& font) {
    // "WW" stands in as a wide pair for whatever letters a square has, so all squares share one
    // font size at a given zoom.
    return QFontMetricsF(font).boundingRect(QStringLiteral("WW")).size() +
           QSizeF(kTextPadding, kTextPadding);
}

void PaintLetters(QPainter& painter, const map::Viewport& view, const MapColours& colours,
                  const grids::Grid& grid) {
    // Smaller letters where whole squares are too small for the usual ones,
    // down to the smallest that still reads.
    const double side = map::kSquareSize / view.MetresPerPixel();
    QFont font = MapLettersFont();
    QSizeF room = LettersRoom(font);
    // Shrinks one pixel at a time from 15 and stops at 10 even if the letters still do not fit;
    // the test on each square below then leaves them out. A 100 km square at 5000 metres per
    // pixel, for instance, is only 20 pixels wide.
    while (font.pixelSize() > kSmallestLetters && (room.width() > side || room.height() > side)) {
        font.setPixelSize(font.pixelSize() - 1);
        room = LettersRoom(font);
    }
    painter.setFont(font);
    painter.setPen(colours.letters);
    const map::GridBox visible = view.Visible();
    for (const map::GridSquare& square : map::HundredKmSquares(grid)) {
        const map::GridPoint sw = square.south_west;
        // For a square out of view this box is inverted, and its negative width or height fails
        // the room test below.
        const map::GridBox shown = Meet(
            visible, {sw.east, sw.north, sw.east + map::kSquareSize, sw.north + map::kSquareSize});
        const QRectF rect = PixelRect(view, shown);
        // Centred in the part of the square in view, where that part holds
        // the letters.
        if (rect.width() >= room.width() && rect.height() >= room.height()) {
            // The count is passed because squares may have different numbers of letters.
            painter.drawText(rect, Qt::AlignCenter,
                             QString::fromLatin1(square.letters.data(),
                                                 static_cast<qsizetype>(square.letter_count)));
        }
    }
}

QPen Pen(const QColor& colour, double width) {
    QPen pen(colour, width);
    // Mitred joins give rectangles sharp corners, where Qt's default bevel would cut them off.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

QFont MapLettersFont() {
    QFont font = QApplication::font();
    // The size has to be set in pixels: PaintLetters steps down from pixelSize(), which is -1 for
    // a font sized in points.
    font.setPixelSize(15);
    font.setBold(true);
    return font;
}

// Notes and the scale bar are both measured and drawn in this font; using another for one of the
// two would make the text misfit its box.
QFont MapTextFont() {
    QFont font = QApplication::font();
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

void PaintMapBase(QPainter& painter, const map::Viewport& view, const MapColours& colours) {
    PaintMapBase(painter, view, colours, grids::kNationalGrid);
}

void PaintMapBase(QPainter& painter, const map::Viewport& view, const MapColours& colours,
                  const grids::Grid& grid) {
    painter.fillRect(QRectF(0, 0, view.Width(), view.Height()), colours.sea);
    PaintLand(painter, view, colours, grid);
    if (view.ShowsTenKmLines()) {
        // Every tenth line is left out here, since the 100 km set drawn next covers it in its own
        // colour.
        PaintLines(painter, view, 10000, 10, Pen(colours.ten_km_lines, 1));
    }
    PaintLines(painter, view, map::kSquareSize, 0, Pen(colours.square_lines, 1));
    // Where the frame runs past the view, the rectangle is cut at the reach, 4 pixels outside, so
    // the cut side is not seen as a border.
    const QRectF extent = PixelRect(view, Meet(Reach(view), view.Frame()));
    if (extent.isValid()) {
        painter.setPen(Pen(colours.extent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(extent);
    }
    PaintLetters(painter, view, colours, grid);
}

QRectF ForwardMarkRect(const map::Viewport& view, map::GridPoint point) {
    // The disc is 10 pixels across at any zoom. The halo pen is centred on its edge and so paints
    // one pixel beyond this rectangle.
    const QPointF centre = At(view, point);
    return {centre.x() - kForwardRadius, centre.y() - kForwardRadius, 2 * kForwardRadius,
            2 * kForwardRadius};
}

QRectF ReverseMarkRect(const map::Viewport& view, const map::GridCell& cell) {
    QRectF rect =
        PixelRect(view, {cell.south_west.east, cell.south_west.north,
                         cell.south_west.east + cell.width, cell.south_west.north + cell.height});
    const QPointF centre = rect.center();
    if (rect.width() < kSmallestCell) {
        // A small cell grows about its centre. The left side moves first because setLeft keeps the
        // right side and so changes the width, which setWidth then puts right. The height below
        // works the same way.
        rect.setLeft(centre.x() - kSmallestCell / 2);
        rect.setWidth(kSmallestCell);
    }
    if (rect.height() < kSmallestCell) {
        rect.setTop(centre.y() - kSmallestCell / 2);
        rect.setHeight(kSmallestCell);
    }
    // A cell far larger than the view is drawn by the part of it near the
    // view: its sides beyond that are out of sight anyway.
    const QRectF near(-2 * kBeyond, -2 * kBeyond, view.Width() + 4 * kBeyond,
                      view.Height() + 4 * kBeyond);
    // The limits lie 8 pixels outside the view: for one 600 pixels wide, from -8 to 608. Cut sides
    // therefore stay hidden even under the 4-pixel halo. A cell wholly beyond them gives an empty
    // rectangle.
    return rect.intersected(near);
}

void PaintForwardMark(QPainter& painter, const QRectF& disc, const MapColours& colours) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Pen(colours.halo, 2));
    painter.setBrush(colours.forward_mark);
    painter.drawEllipse(disc);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PaintReverseMark(QPainter& painter, const QRectF& outline, const MapColours& colours) {
    painter.setBrush(Qt::NoBrush);
    // The wide halo goes first and the narrower line over it, which leaves one pixel of halo
    // showing on either side. The order must stay so, or the halo would hide the mark.
    painter.setPen(Pen(colours.halo, 4));
    painter.drawRect(outline);
    painter.setPen(Pen(colours.reverse_mark, 2));
    painter.drawRect(outline);
}

void PaintCrosshair(QPainter& painter, QPointF at, const MapColours& colours) {
    // Each arm runs from 3 to 12 pixels from the centre, leaving the spot itself uncovered.
    const QLineF arms[] = {
        {at.x() - kCrosshairArm, at.y(), at.x() - kCrosshairGap, at.y()},
        {at.x() + kCrosshairGap, at.y(), at.x() + kCrosshairArm, at.y()},
        {at.x(), at.y() - kCrosshairArm, at.x(), at.y() - kCrosshairGap},
        {at.x(), at.y() + kCrosshairGap, at.x(), at.y() + kCrosshairArm},
    };
    painter.setPen(Pen(colours.halo, 4));
    painter.drawLines(arms, 4);
    painter.setPen(Pen(colours.letters, 2));
    painter.drawLines(arms, 4);
}

QRectF NoteRect(const QString& note, QSizeF size) {
    if (note.isEmpty()) {
        return {};
    }
    // On one line where the view is wide enough, else broken between words.
    const double widest = std::max(size.width() - 2 * kEdgeDistance - 2 * kTextPadding, 1.0);
    // The height of 0 is no limit: the text wraps at the width and the result grows downwards. A
    // view 400 pixels wide leaves 372 for the text; the minimum of 1 keeps the width positive in a
    // tiny view.
    const QSizeF text = QFontMetricsF(MapTextFont())
                            .boundingRect(QRectF(0, 0, widest, 0), Qt::TextWordWrap, note)
                            .size();
    const QSizeF box = text + QSizeF(2 * kTextPadding, 2 * kTextPadding);
    // Centred across the top: text 200 by 16 makes a box 212 by 28, which starts at 94 in a view
    // 400 wide.
    return {(size.width() - box.width()) / 2, kEdgeDistance, box.width(), box.height()};
}

void PaintNote(QPainter& painter, const QRectF& room, const QString& note,
               const MapColours& colours) {
    painter.setPen(Pen(colours.text, 1));
    painter.setBrush(colours.text_back);
    painter.drawRect(room);
    painter.setFont(MapTextFont());
    // The text wraps again inside the room, so the room should be the one NoteRect gave for this
    // same note.
    painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, note);
}

QRectF ScaleBarRect(QSizeF size) {
    const double height = QFontMetricsF(MapTextFont()).height() + 3 * kTextPadding;
    // Sized for the longest bar, 162 pixels in all, so the box keeps its place and size while
    // zooming changes the bar.
    const double width = kScaleBarLongest + 2 * kTextPadding;
    return {kEdgeDistance, size.height() - kEdgeDistance - height, width, height};
}

void PaintScaleBar(QPainter& painter, const QRectF& room, const map::Viewport& view,
                   const MapColours& colours) {
    const map::ScaleBar bar = view.ScaleBarWithin(kScaleBarLongest);
    QColor back = colours.text_back;
    // Slightly see-through, so the map still shows beneath; the colour is copied first because the
    // scheme is const.
    back.setAlphaF(0.85);
    painter.fillRect(room, back);
    const double left = room.left() + kTextPadding;
    const double base = room.bottom() - kTextPadding;
    // The bar itself, then a 6-pixel tick rising from each end.
    const QLineF lines[] = {
        {left, base, left + bar.pixels, base},
        {left, base, left, base - kTextPadding},
        {left + bar.pixels, base, left + bar.pixels, base - kTextPadding},
    };
    painter.setPen(Pen(colours.text, 2));
    painter.drawLines(lines, 3);
    painter.setFont(MapTextFont());
    // The label starts 3 pixels below the top of the room, which leaves another 3 between its line
    // and the tops of the ticks.
    painter.drawText(
        QRectF(left, room.top() + kTextPadding / 2, room.width(), room.height() - 2 * kTextPadding),
        Qt::AlignLeft | Qt::AlignTop, ScaleBarLabel(bar.metres));
}

QString ScaleBarLabel(double metres) {
    if (metres >= 1000) {
        // The 'g' format drops trailing zeros but keeps a needed fraction: 2500 gives "2.5 km" and
        // 5000 gives "5 km".
        return QString::number(metres / 1000, 'g', 6) + QStringLiteral(" km");
    }
    return QString::number(metres, 'g', 6) + QStringLiteral(" m");
}

}  // namespace ui
