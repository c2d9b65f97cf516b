// The map at the screen scale it runs at (QT_SCALE_FACTOR, set by the test
// command): the picture drawn at the screen's own pixels, land, sea, lines
// and marks where they belong, and the texts inside the map.
#include <QFontMetricsF>

#include "open_map.h"
#include "ui/map_colours.h"
#include "ui/map_painting.h"

namespace {

using map::GridPoint;

class ScaledMap : public OpenMap {
  protected:
    // Room on a 1280 x 1024 screen at twice the scale.
    QSize MapSize() const override { return {480, 480}; }
};

TEST_F(ScaledMap, DrawnAtTheScreensPixels) {
    const ui::MapColours colours = ui::MapColoursFor(map_.palette());
    const GridPoint midlands{430000, 330000}, atlantic{20000, 1220000};
    map_.SetForwardMark(GridPoint{530034, 180403}, QString());
    const QImage shown = OnScreen();
    EXPECT_EQ(shown.width(), static_cast<int>(std::lround(480 * map_.devicePixelRatioF())));
    EXPECT_EQ(At(shown, PixelOf(midlands)), colours.land);
    EXPECT_EQ(At(shown, PixelOf(atlantic)), colours.sea);
    EXPECT_TRUE(Near(shown, PixelOf({400000, 1150000}), colours.square_lines));
    EXPECT_EQ(At(shown, PixelOf({530034, 180403})), colours.forward_mark);
    // A mark follows at this scale too.
    map_.SetForwardMark(GridPoint{216765, 466072}, QString());
    const QImage moved = OnScreen();
    EXPECT_EQ(At(moved, PixelOf({216765, 466072})), colours.forward_mark);
    EXPECT_NE(At(moved, PixelOf({530034, 180403})), colours.forward_mark);
}

// Inside the map and inside the bands that Home keeps clear, so that at
// Home they hide no letters.
TEST_F(ScaledMap, TextsFitInsideTheirBands) {
    const QRectF map(QPointF(0, 0), QSizeF(map_.size()));
    const QRectF top(0, 0, map.width(), ui::kOverlayBand);
    const QRectF bottom(0, map.height() - ui::kOverlayBand, map.width(), ui::kOverlayBand);
    for (const char* note :
         {"Outside the National Grid", "NGR ERROR", "Outside the National Grid; NGR ERROR"}) {
        EXPECT_TRUE(top.contains(ui::NoteRect(QString::fromLatin1(note), map.size()))) << note;
    }
    const QRectF bar = ui::ScaleBarRect(map.size());
    EXPECT_TRUE(bottom.contains(bar));
    const QFontMetricsF metrics(ui::MapTextFont());
    for (const double metres : {5e5, 2e5, 0.05}) {
        EXPECT_LT(metrics.horizontalAdvance(ui::ScaleBarLabel(metres)), bar.width()) << metres;
    }
    EXPECT_LT(metrics.height(), bar.height() / 2);
}

}  // namespace
