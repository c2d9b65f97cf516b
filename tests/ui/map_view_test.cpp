// The map widget driven as a user drives it, with the mouse and with keys
// alone, and read from what the X server shows.
#include <QAccessible>
#include <QAccessibleInterface>

#include "dark_palette.h"
#include "open_map.h"
#include "ui/field_colours.h"
#include "ui/map_colours.h"
#include "ui/map_painting.h"

namespace {

using map::GridPoint;

constexpr double kSame = 1e-6;  // metres or pixels apart by rounding alone

void ExpectUnder(const ui::MapView& map, QPoint pixel, GridPoint ground) {
    const map::PixelPoint seen = map.View().ToPixels(ground);
    EXPECT_NEAR(seen.x, pixel.x(), kSame);
    EXPECT_NEAR(seen.y, pixel.y(), kSame);
}

TEST_F(OpenMap, WheelAndKeysZoomAboutThePointer) {
    const QPoint pointer(200, 300);
    const GridPoint ground = map_.View().ToGrid({200, 300});
    const double home = map_.View().MetresPerPixel();
    Wheel(pointer, 1);
    EXPECT_NEAR(map_.View().MetresPerPixel(), home / 2, kSame);
    ExpectUnder(map_, pointer, ground);
    Wheel(pointer, -0.5);  // half a notch of a fine wheel
    EXPECT_NEAR(map_.View().MetresPerPixel(), home / std::sqrt(2.0), kSame);
    ExpectUnder(map_, pointer, ground);
    // With the pointer over the map the keys zoom about it too.
    QTest::mouseMove(&map_, pointer);
    QTest::keyClick(&map_, Qt::Key_Plus);
    QTest::keyClick(&map_, Qt::Key_Equal);
    EXPECT_NEAR(map_.View().MetresPerPixel(), home / std::sqrt(2.0) / 4, kSame);
    ExpectUnder(map_, pointer, ground);
    QTest::keyClick(&map_, Qt::Key_Minus);
    EXPECT_NEAR(map_.View().MetresPerPixel(), home / std::sqrt(2.0) / 2, kSame);
    ExpectUnder(map_, pointer, ground);
}

TEST_F(OpenMap, DragAndArrowKeysPanAndHomeShowsEverything) {
    Wheel({320, 400}, 3);
    const GridPoint ground = map_.View().ToGrid({300, 300});
    QTest::mousePress(&map_, Qt::LeftButton, Qt::NoModifier, {300, 300});
    QTest::mouseMove(&map_, {340, 320});
    QTest::mouseMove(&map_, {400, 350});
    QSignalSpy clicked(&map_, &ui::MapView::ReferenceClicked);
    QTest::mouseRelease(&map_, Qt::LeftButton, Qt::NoModifier, {400, 350});
    ExpectUnder(map_, {400, 350}, ground);  // the ground went with the pointer
    EXPECT_EQ(clicked.count(), 0);          // a drag is no click

    // Right brings the east into view by an eighth of the width; Ctrl by a
    // pixel; Up the north by an eighth of the height.
    const GridPoint centre = map_.View().Centre();
    const double mpp = map_.View().MetresPerPixel();
    QTest::keyClick(&map_, Qt::Key_Right);
    EXPECT_NEAR(map_.View().Centre().east, centre.east + 80 * mpp, kSame);
    QTest::keyClick(&map_, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NEAR(map_.View().Centre().east, centre.east + 81 * mpp, kSame);
    QTest::keyClick(&map_, Qt::Key_Left);
    EXPECT_NEAR(map_.View().Centre().east, centre.east + mpp, kSame);
    QTest::keyClick(&map_, Qt::Key_Up);
    EXPECT_NEAR(map_.View().Centre().north, centre.north + 100 * mpp, kSame);
    QTest::keyClick(&map_, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_NEAR(map_.View().Centre().north, centre.north + 99 * mpp, kSame);

    QTest::keyClick(&map_, Qt::Key_Home);
    EXPECT_TRUE(map_.View().AtHome());
    EXPECT_EQ(map_.View().Centre().east, 350000);
    EXPECT_EQ(map_.View().Centre().north, 650000);
}

TEST_F(OpenMap, ClickEntersTheReferenceTheZoomCanPointTo) {
    QSignalSpy clicked(&map_, &ui::MapView::ReferenceClicked);
    struct Case {
        GridPoint target;
        double finer_than;  // metres a pixel
        const char* reference;
    };
    // Each target lies mid-cell, farther from the cell's sides than a pixel.
    const Case cases[] = {
        {{535000, 185000}, 1e9, "TQ 3 8"},  // Home: 10 km
        {{530050, 180450}, 100, "TQ 300 804"},
        {{530034.5, 180403.5}, 1, "TQ 30034 80403"},
    };
    for (const Case& c : cases) {
        ZoomInOn(c.target, c.finer_than);
        QTest::mouseClick(&map_, Qt::LeftButton, Qt::NoModifier, ClickPixelOf(c.target));
        ASSERT_EQ(clicked.count(), 1) << c.reference;
        EXPECT_EQ(clicked.takeFirst().at(0).toString().toStdString(), c.reference);
    }
    // Off the grid's squares, west of the extent: nothing.
    QTest::keyClick(&map_, Qt::Key_Home);
    QTest::mouseClick(&map_, Qt::LeftButton, Qt::NoModifier, {2, 400});
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(OpenMap, ShiftClickGivesTheEastingAndNorthing) {
    QSignalSpy clicked(&map_, &ui::MapView::ReferenceClicked);
    QSignalSpy chosen(&map_, &ui::MapView::GridPointClicked);
    const GridPoint target{216765, 466072};  // Isle of Man
    ZoomInOn(target, 10);
    QTest::mouseClick(&map_, Qt::LeftButton, Qt::ShiftModifier, ClickPixelOf(target));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    const QList<QVariant> args = chosen.takeFirst();
    EXPECT_NEAR(args.at(0).toDouble(), target.east, 10);
    EXPECT_NEAR(args.at(1).toDouble(), target.north, 10);
}

TEST_F(OpenMap, KeyboardAloneZoomsPansAndEnters) {
    QSignalSpy clicked(&map_, &ui::MapView::ReferenceClicked);
    QSignalSpy chosen(&map_, &ui::MapView::GridPointClicked);
    // No crosshair over the map until a key moves it: it hides nothing before.
    EXPECT_FALSE(map_.ShowsCrosshair());
    // Home at 640 x 800: 1300 km over the 712 pixels between the bands of
    // the note and the scale bar. Three steps in give 228.2303 m a pixel (4
    // figures); two eighths of the width east, 160 pixels, are 36516.85 m;
    // one eighth of the height south, 100 pixels, 22823.03 m.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&map_, Qt::Key_Plus);
    }
    EXPECT_TRUE(map_.ShowsCrosshair());
    QTest::keyClick(&map_, Qt::Key_Right);
    QTest::keyClick(&map_, Qt::Key_Right);
    QTest::keyClick(&map_, Qt::Key_Down);
    // The status line's reference is the crosshair's while the keys move it.
    EXPECT_EQ(map_.Pointed(), QStringLiteral("NT 86 27"));
    QTest::keyClick(&map_, Qt::Key_Return);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toString(), QStringLiteral("NT 86 27"));
    QTest::keyClick(&map_, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    ASSERT_EQ(chosen.count(), 1);
    const QList<QVariant> args = chosen.takeFirst();
    EXPECT_NEAR(args.at(0).toDouble(), 386516.85, 0.01);
    EXPECT_NEAR(args.at(1).toDouble(), 627176.97, 0.01);
    // The crosshair marks the point that Enter takes, until the mouse is used.
    const QImage shown = OnScreen();
    const ui::MapColours colours = ui::MapColoursFor(map_.palette());
    EXPECT_TRUE(Near(shown, map_.CrosshairPixel().toPoint() + QPoint(7, 0), colours.letters));
    QTest::mousePress(&map_, Qt::LeftButton, Qt::NoModifier, {100, 100});
    QTest::mouseRelease(&map_, Qt::LeftButton, Qt::NoModifier, {100, 100});
    EXPECT_FALSE(map_.ShowsCrosshair());
}

TEST_F(OpenMap, MarksAreDrawnWhereTheyAreAndFollowTheirPositions) {
    const ui::MapColours colours = ui::MapColoursFor(map_.palette());
    const GridPoint london{530034, 180403}, cambridge{545000, 258000};
    ZoomInOn(london, 500);
    map_.SetForwardMark(london, QStringLiteral("London"));
    const map::GridCell square{{500000, 100000}, 100000, 100000};  // TQ, no figures
    map_.SetReverseMark(square, QStringLiteral("TQ"));
    QImage shown = OnScreen();
    EXPECT_EQ(At(shown, PixelOf(london)), colours.forward_mark);
    // The outline runs along the square's west side; inside it is the map.
    const QPoint west_side = PixelOf({500000, 150000});
    EXPECT_TRUE(Near(shown, west_side, colours.reverse_mark)) << west_side.x();
    EXPECT_FALSE(Near(shown, PixelOf({550000, 150000}), colours.reverse_mark, 3));

    // Moved: drawn at the new place, and the old one shows the map again.
    map_.SetForwardMark(cambridge, QStringLiteral("Cambridge"));
    const map::GridCell cell{{555000, 260000}, 1000, 1000};  // TL 55 60
    map_.SetReverseMark(cell, QStringLiteral("TL 55 60"));
    shown = OnScreen();
    EXPECT_EQ(At(shown, PixelOf(cambridge)), colours.forward_mark);
    EXPECT_NE(At(shown, PixelOf(london)), colours.forward_mark);
    EXPECT_FALSE(Near(shown, west_side, colours.reverse_mark, 3));
    // A cell smaller than the smallest mark is drawn about its centre.
    const QPoint centre = PixelOf({555500, 260500});
    EXPECT_TRUE(Near(shown, centre - QPoint(static_cast<int>(ui::kSmallestCell / 2), 0),
                     colours.reverse_mark));

    map_.SetForwardMark(std::nullopt, {});
    map_.SetReverseMark(std::nullopt, {});
    shown = OnScreen();
    EXPECT_NE(At(shown, PixelOf(cambridge)), colours.forward_mark);
    EXPECT_FALSE(Near(shown, centre - QPoint(4, 0), colours.reverse_mark, 2));
}

TEST_F(OpenMap, TenKmLinesOnceZoomedIn) {
    const ui::MapColours colours = ui::MapColoursFor(map_.palette());
    const GridPoint on_line{430000, 335000};  // the Midlands, on the 10 km line 430 km east
    EXPECT_FALSE(Near(OnScreen(), PixelOf(on_line), colours.ten_km_lines));
    ZoomInOn(on_line, 500);
    const QImage shown = OnScreen();
    EXPECT_TRUE(Near(shown, PixelOf(on_line), colours.ten_km_lines));
    EXPECT_TRUE(Near(shown, PixelOf({400000, 335000}), colours.square_lines));
    EXPECT_EQ(At(shown, PixelOf({435000, 335000})), colours.land);
}

TEST_F(OpenMap, ResizedAtHomeItFitsTheExtentAgain) {
    map_.resize(300, 500);
    QTest::qWait(30);
    EXPECT_TRUE(map_.View().AtHome());
    const map::PixelPoint ne = map_.View().ToPixels({map::kGridEast, map::kGridNorth});
    const map::PixelPoint sw = map_.View().ToPixels({0, 0});
    EXPECT_GE(sw.x, 0);
    EXPECT_LE(ne.x, 300);
    EXPECT_NEAR(sw.y - ne.y, 500 - 2 * ui::kOverlayBand, kSame);
}

// The colours read from the pixels: land and sea apart, letters and lines
// standing out from both, on a light and on a dark desktop.
class MapOnDesktop : public ::testing::TestWithParam<bool> {};

TEST_P(MapOnDesktop, LandSquaresAndLettersKeepTheirContrast) {
    const QPalette saved = QApplication::palette();
    if (GetParam()) {
        QApplication::setPalette(DarkPalette());
    }
    ui::MapView map;
    map.resize(640, 800);
    map.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    const QImage image = map.grab().toImage();
    const auto pixel = [&map](const QImage& of, GridPoint p) {
        const map::PixelPoint at = map.View().ToPixels(p);
        return of.pixelColor(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const QColor sea = pixel(image, {20000, 1220000});    // the Atlantic, north-west
    const QColor land = pixel(image, {430000, 330000});   // the Midlands
    const QColor line = pixel(image, {100000, 1150000});  // a square's side, at sea
    EXPECT_EQ(ui::IsDarkPalette(map.palette()), GetParam());
    EXPECT_EQ(sea.lightnessF() < 0.5, GetParam()) << "the map follows the desktop";
    EXPECT_GE(ui::ContrastRatio(land, sea), 1.5);
    EXPECT_GE(ui::ContrastRatio(line, sea), 3);
    // The letters of HL, over the sea: their darkest or lightest pixel.
    const map::PixelPoint hl = map.View().ToPixels({50000, 1250000});
    double strongest = 0;
    for (int y = static_cast<int>(hl.y) - 8; y <= static_cast<int>(hl.y) + 8; ++y) {
        for (int x = static_cast<int>(hl.x) - 12; x <= static_cast<int>(hl.x) + 12; ++x) {
            strongest = std::max(strongest, ui::ContrastRatio(image.pixelColor(x, y), sea));
        }
    }
    EXPECT_GE(strongest, 4.5);
    // A mark stands out from the land under it.
    map.SetForwardMark(GridPoint{430000, 330000}, QString());
    EXPECT_GE(ui::ContrastRatio(pixel(map.grab().toImage(), {430000, 330000}), land), 3);
    QApplication::setPalette(saved);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, MapOnDesktop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

TEST_F(OpenMap, ThemeSwitchedWhileOpen) {
    const QColor light_sea = At(OnScreen(), PixelOf({20000, 1220000}));
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    const QColor dark_sea = At(OnScreen(), PixelOf({20000, 1220000}));
    QApplication::setPalette(saved);
    EXPECT_GT(light_sea.lightnessF(), 0.5);
    EXPECT_LT(dark_sea.lightnessF(), 0.5);
}

TEST_F(OpenMap, AScreenReaderFindsTheMapAndReadsTheMarks) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&map_);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Map"));
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("No position marked"));

    // The description follows every change (Qt tells a screen reader so).
    map_.SetForwardMark(GridPoint{530028.75, 180380.10},
                        QStringLiteral("51.5074, -0.1278 at TQ 30028 80380"));
    map_.SetReverseMark(map::GridCell{{530000, 180400}, 100, 100}, QStringLiteral("TQ 300 804"));
    EXPECT_EQ(reader->text(QAccessible::Description),
              QStringLiteral("Forward position: 51.5074, -0.1278 at TQ 30028 80380. "
                             "Reverse position: TQ 300 804"));
    map_.SetForwardMark(std::nullopt, QString());
    map_.SetNote(QStringLiteral("Outside the National Grid"));
    EXPECT_EQ(reader->text(QAccessible::Description),
              QStringLiteral("Reverse position: TQ 300 804. Outside the National Grid"));
    map_.SetReverseMark(std::nullopt, QStringLiteral("TQ 300 804"));
    map_.SetNote(QString());
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("No position marked"));
}

}  // namespace
