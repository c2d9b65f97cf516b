#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <cmath>

#include "ui/map_view.h"

// A map on screen in a window of its own, 640 x 800 unless a test asks for
// another size, active, with the keyboard focus given as Tab gives it.
// Helpers read what the screen shows.
class OpenMap : public ::testing::Test {
  protected:
    virtual QSize MapSize() const { return {640, 800}; }

    void SetUp() override {
        map_.resize(MapSize());
        map_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&map_));
        map_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&map_));
        map_.setFocus(Qt::TabFocusReason);
    }

    // The pixel nearest a point of the grid, in the widget's pixels.
    QPoint PixelOf(map::GridPoint p) const {
        const map::PixelPoint at = map_.View().ToPixels(p);
        return {static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y))};
    }

    // The pixel whose corner lies nearest a point: where a click there lands.
    QPoint ClickPixelOf(map::GridPoint p) const {
        const map::PixelPoint at = map_.View().ToPixels(p);
        return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
    }

    // What the X server shows of the map now, after every pending repaint,
    // in device pixels.
    QImage OnScreen() {
        QApplication::processEvents();
        QTest::qWait(30);
        return map_.screen()->grabWindow(map_.winId()).toImage();
    }

    // The colour at a logical pixel of an image of the map in device pixels.
    QColor At(const QImage& image, QPointF logical) const {
        const qreal ratio = static_cast<qreal>(image.width()) / map_.width();
        return image.pixelColor((logical * ratio).toPoint());
    }

    // True when `colour` is found on a device pixel within `reach` logical
    // pixels of the logical pixel `centre`.
    bool Near(const QImage& image, QPoint centre, const QColor& colour, int reach = 1) const {
        const qreal ratio = static_cast<qreal>(image.width()) / map_.width();
        const QRect logical(centre - QPoint(reach, reach), centre + QPoint(reach, reach));
        const QRect device =
            QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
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

    // One turn of the wheel by `notches` with the pointer at `pixel`.
    void Wheel(QPoint pixel, double notches) {
        QWheelEvent wheel(pixel, map_.mapToGlobal(pixel), QPoint(),
                          QPoint(0, static_cast<int>(120 * notches)), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&map_, &wheel);
    }

    // Zooms in with the wheel over `p` until a pixel is finer than `metres`.
    void ZoomInOn(map::GridPoint p, double metres) {
        while (map_.View().MetresPerPixel() >= metres) {
            Wheel(PixelOf(p), 1);
        }
    }

    ui::MapView map_;
};
