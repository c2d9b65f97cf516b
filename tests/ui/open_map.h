#pragma once

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "map_on_screen.h"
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

    QPoint PixelOf(map::GridPoint p) const { return map_on_screen::PixelOf(map_, p); }
    QPoint ClickPixelOf(map::GridPoint p) const { return map_on_screen::ClickPixelOf(map_, p); }
    QImage OnScreen() { return map_on_screen::OnScreen(map_); }
    QColor At(const QImage& image, QPointF logical) const {
        return map_on_screen::At(map_, image, logical);
    }
    bool Near(const QImage& image, QPoint centre, const QColor& colour, int reach = 1) const {
        return map_on_screen::Near(map_, image, centre, colour, reach);
    }
    void Wheel(QPoint pixel, double notches) { map_on_screen::Wheel(map_, pixel, notches); }
    void ZoomInOn(map::GridPoint p, double metres) { map_on_screen::ZoomInOn(map_, p, metres); }

    ui::MapView map_;
};
