#pragma once

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <cmath>

#include "ui/map_view.h"

// Driving a map widget on screen and reading what the X server shows of it,
// for the tests of the widget alone and of the map window.
namespace map_on_screen {

// The pixel nearest a point of the grid, in the widget's pixels.
inline QPoint PixelOf(const ui::MapView& map, map::GridPoint p) {
    const map::PixelPoint at = map.View().ToPixels(p);
    return {static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y))};
}

// The pixel whose corner lies nearest a point: where a click there lands.
inline QPoint ClickPixelOf(const ui::MapView& map, map::GridPoint p) {
    const map::PixelPoint at = map.View().ToPixels(p);
    return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
}

// One turn of the wheel by `notches` with the pointer at `pixel`.
inline void Wheel(ui::MapView& map, QPoint pixel, double notches) {
    QWheelEvent wheel(pixel, map.mapToGlobal(pixel), QPoint(),
                      QPoint(0, static_cast<int>(120 * notches)), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&map, &wheel);
}

// Zooms in with the wheel over `p` until a pixel is finer than `metres`.
inline void ZoomInOn(ui::MapView& map, map::GridPoint p, double metres) {
    while (map.View().MetresPerPixel() >= metres) {
        Wheel(map, PixelOf(map, p), 1);
    }
}

// What the X server shows of the map now, after every pending repaint, in
// device pixels.
inline QImage OnScreen(const ui::MapView& map) {
    QApplication::processEvents();
    QTest::qWait(30);
    return map.screen()->grabWindow(map.winId()).toImage();
}

// The colour at a logical pixel of an image of the map in device pixels.
inline QColor At(const ui::MapView& map, const QImage& image, QPointF logical) {
    const qreal ratio = static_cast<qreal>(image.width()) / map.width();
    return image.pixelColor((logical * ratio).toPoint());
}

// True when `colour` is found on a device pixel within `reach` logical
// pixels of the logical pixel `centre`.
inline bool Near(const ui::MapView& map, const QImage& image, QPoint centre, const QColor& colour,
                 int reach = 1) {
    const qreal ratio = static_cast<qreal>(image.width()) / map.width();
    const QRect logical(centre - QPoint(reach, reach), centre + QPoint(reach, reach));
    const QRect device = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
                             .toAlignedRect()
                             .intersected(image.rect());
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace map_on_screen
