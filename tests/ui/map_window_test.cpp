// The map window beside the real converter window, driven as a user drives
// it: opened by Ctrl+M or the menu bar, zoomed and panned, clicked and
// keyed into, closed; the converter window converts what the map enters,
// the marks follow what is typed, and the converter window stays as it was.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenuBar>
#include <array>

#include "chains/reverse_chain.h"
#include "map_on_screen.h"
#include "open_window.h"
#include "ui/map_colours.h"
#include "ui/map_painting.h"
#include "ui/map_view.h"
#include "ui/map_window.h"
#include "window/converter.h"

namespace {

using map::GridPoint;
using window::Field;

class MapBeside : public OpenWindow {
  protected:
    // Ctrl+M in the converter window, which is active.
    void OpenByKeys() {
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        ASSERT_NE(window_.Map(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.Map()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.Map()));
    }

    ui::MapView& Map() { return window_.Map()->Map(); }

    // The marks follow once the events in hand are handled.
    const ui::MapMarks& Marks() {
        QApplication::processEvents();
        return window_.Map()->Marks();
    }

    // The helpers of map_on_screen.h, for the map window's map; a point's
    // pixel is where a click on it lands.
    QPoint PixelOf(GridPoint p) { return map_on_screen::ClickPixelOf(Map(), p); }
    void ZoomInOn(GridPoint p, double metres_per_pixel) {
        map_on_screen::ZoomInOn(Map(), p, metres_per_pixel);
    }
    QImage OnScreen() { return map_on_screen::OnScreen(Map()); }
    bool Near(const QImage& image, QPoint centre, const QColor& colour, int reach = 1) {
        return map_on_screen::Near(Map(), image, centre, colour, reach);
    }

    QString Description() {
        QApplication::processEvents();
        return QAccessible::queryAccessibleInterface(&Map())->text(QAccessible::Description);
    }
};

TEST_F(MapBeside, CtrlMOpensItBesideTheConverterWindowWhichStaysAsItIs) {
    const QRect frame = window_.frameGeometry();
    const QSize size = window_.size();
    OpenByKeys();
    ui::MapWindow& map_window = *window_.Map();
    EXPECT_TRUE(Map().hasFocus());
    EXPECT_TRUE(map_window.windowTitle().startsWith(QStringLiteral("Map")));
    // Resizable, beside the converter window and clear of it.
    EXPECT_LT(map_window.minimumSize().width(), map_window.maximumSize().width());
    EXPECT_FALSE(map_window.frameGeometry().intersects(frame));
    EXPECT_TRUE(map_window.screen()->availableGeometry().contains(map_window.frameGeometry()));
    // The converter window: not moved, not resized, still on top, shown.
    EXPECT_EQ(window_.frameGeometry(), frame);
    EXPECT_EQ(window_.size(), size);
    EXPECT_TRUE(window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window_.isVisible());

    QTest::keyClick(&Map(), Qt::Key_Escape);
    EXPECT_FALSE(map_window.isVisible());
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(window_.frameGeometry(), frame);
}

TEST_F(MapBeside, ItsPlaceSizeAndViewAreKeptForTheRun) {
    OpenByKeys();
    ui::MapWindow& map_window = *window_.Map();
    map_window.setGeometry(QRect(QPoint(40, 60), QSize(420, 560)));
    QTest::qWait(30);
    QTest::keyClick(&Map(), Qt::Key_Plus);
    QTest::keyClick(&Map(), Qt::Key_Right);
    const map::GridPoint centre = Map().View().Centre();
    const double scale = Map().View().MetresPerPixel();
    const QRect geometry = map_window.geometry();
    QTest::keyClick(&Map(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_FALSE(map_window.isVisible());

    // Again, from the menu bar.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QMenuBar& bar = *window_.menuBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(window_.MapAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map_window));
    EXPECT_EQ(window_.Map(), &map_window);
    EXPECT_EQ(map_window.geometry(), geometry);
    EXPECT_EQ(Map().View().Centre(), centre);
    EXPECT_EQ(Map().View().MetresPerPixel(), scale);

    // Closing the converter window closes it too.
    window_.close();
    EXPECT_FALSE(map_window.isVisible());
}

TEST_F(MapBeside, AClickEntersTheReferenceWhichTheWindowConverts) {
    OpenByKeys();
    const GridPoint target{530050, 180450};  // mid-cell of TQ 300 804
    ZoomInOn(target, 100);
    ASSERT_EQ(Map().View().ClickFigures(), 6);
    QTest::mouseClick(&Map(), Qt::LeftButton, Qt::NoModifier, PixelOf(target));
    EXPECT_EQ(Edit(Field::NGRletin).text(), QStringLiteral("TQ"));
    EXPECT_EQ(Edit(Field::NGRein).text(), QStringLiteral("300"));
    EXPECT_EQ(Edit(Field::NGRnin).text(), QStringLiteral("804"));
    EXPECT_EQ(Label(Field::Label17).text(), QStringLiteral("530000"));
    EXPECT_EQ(Label(Field::Label18).text(), QStringLiteral("0180400"));
    EXPECT_EQ(Edit(Field::Text6).text().toStdString(), window_.Model().Text(Field::Text6));
    EXPECT_FALSE(Edit(Field::Text6).text().isEmpty());
    // The reverse mark is the square it names, drawn by its outline.
    const map::GridCell square{{530000, 180400}, 100, 100};
    EXPECT_EQ(Marks().reverse, square);
    const ui::MapColours colours = ui::MapColoursFor(Map().palette());
    const QRectF outline = ui::ReverseMarkRect(Map().View(), square);
    EXPECT_TRUE(Near(OnScreen(), QPointF(outline.left(), outline.center().y()).toPoint(),
                     colours.reverse_mark));
    // The map keeps the keyboard; the converter's focus waits in the last
    // field filled, whose undo takes its part back, as after a paste.
    EXPECT_TRUE(window_.Map()->isActiveWindow());
    EXPECT_EQ(window_.focusWidget(), Widget(Field::NGRnin));
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QTest::keyClick(Widget(Field::NGRnin), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit(Field::NGRnin).text(), QStringLiteral("00000"));
    EXPECT_EQ(Edit(Field::NGRein).text(), QStringLiteral("300"));
}

TEST_F(MapBeside, AShiftClickEntersTheWgs84PositionOfThePoint) {
    OpenByKeys();
    const GridPoint target{216765, 466072};  // the Isle of Man
    ZoomInOn(target, 10);
    const QPoint pixel = PixelOf(target);
    const map::GridPoint ground = Map().View().ToGrid({double(pixel.x()), double(pixel.y())});
    QTest::mouseClick(&Map(), Qt::LeftButton, Qt::ShiftModifier, pixel);
    const QString pair =
        QString::fromStdString(window_.Model().Wgs84PairAt(ground.east, ground.north));
    ASSERT_FALSE(pair.isEmpty());
    EXPECT_EQ(Edit(Field::Lat).text() + QStringLiteral(", ") + Edit(Field::Lon).text(), pair);
    EXPECT_EQ(Edit(Field::Lat).text().section(QLatin1Char('.'), 1).size(), 7);
    EXPECT_EQ(window_.focusWidget(), Widget(Field::Lon));
    // The forward chain takes it back to the clicked point, give or take
    // the Helmert shift's round trip and the shown figures.
    ASSERT_TRUE(Marks().forward);
    EXPECT_NEAR(Marks().forward->east, ground.east, 0.05);
    EXPECT_NEAR(Marks().forward->north, ground.north, 0.05);
}

// The Transformation menu's OSTN15: a Shift+click's WGS84 position comes
// from it, and a position outside its grid has no mark and a note.
TEST_F(MapBeside, TheTransformationInForceIsTheOneUsed) {
    ASSERT_TRUE(window_.Model().UserChooseTransformation(grids::Transformation::Ostn15))
        << window_.Model().Ostn15Problem();
    OpenByKeys();
    const GridPoint target{530034, 180403};
    ZoomInOn(target, 10);
    const QPoint pixel = PixelOf(target);
    const GridPoint ground = Map().View().ToGrid({double(pixel.x()), double(pixel.y())});
    QTest::mouseClick(&Map(), Qt::LeftButton, Qt::ShiftModifier, pixel);
    chains::ReverseResult helmert;
    const std::array<chains::Output, 2> wgs84 = {chains::Output::RefWgs84Lat,
                                                 chains::Output::RefWgs84Lon};
    chains::RunReverseChainAt(ground.east, ground.north, wgs84, helmert);
    const std::string entered =
        window_.Model().Text(Field::Lat) + ", " + window_.Model().Text(Field::Lon);
    EXPECT_EQ(entered, window_.Model().Wgs84PairAt(ground.east, ground.north));
    EXPECT_NE(entered, helmert.texts[chains::Output::RefWgs84Lat] + ", " +
                           helmert.texts[chains::Output::RefWgs84Lon]);
    // Back to the clicked point through OSTN15 both ways, to the centimetre.
    ASSERT_TRUE(Marks().forward);
    EXPECT_NEAR(Marks().forward->east, ground.east, 0.02);
    EXPECT_NEAR(Marks().forward->north, ground.north, 0.02);

    TypeOver(Field::Lat, QStringLiteral("48.8566"));  // Paris
    TypeOver(Field::Lon, QStringLiteral("2.3522"));
    EXPECT_EQ(Marks().forward, std::nullopt);
    EXPECT_EQ(Marks().note, "Outside the OSTN15 grid");
    EXPECT_TRUE(Description().contains(QStringLiteral("Outside the OSTN15 grid")));
}

TEST_F(MapBeside, TheMarksFollowTheFieldsAsTheyAreTyped) {
    OpenByKeys();
    const ui::MapColours colours = ui::MapColoursFor(Map().palette());
    TypeOver(Field::Lat, QStringLiteral("51.5074"));
    TypeOver(Field::Lon, QStringLiteral("-0.1278"));
    const GridPoint london{530028.75, 180380.10};  // Label3 and Label4 as shown
    EXPECT_EQ(Marks().forward, london);
    EXPECT_EQ(Label(Field::Label3).text(), QStringLiteral("530028.75"));
    QImage shown = OnScreen();
    EXPECT_TRUE(Near(shown, PixelOf(london), colours.forward_mark));
    EXPECT_TRUE(Description().startsWith(QStringLiteral(
        "Forward position: WGS84 51.5074 -0.1278; Eastings 530028.75 Northings 180380.10; "
        "NGR TQ 30028 80380")))
        << Description().toStdString();

    TypeOver(Field::NGRletin, QStringLiteral("NN"));
    TypeOver(Field::NGRein, QStringLiteral("1"));
    TypeOver(Field::NGRnin, QStringLiteral("7"));
    const map::GridCell ten_km{{210000, 770000}, 10000, 10000};
    EXPECT_EQ(Marks().reverse, ten_km);
    EXPECT_TRUE(
        Description().contains(QStringLiteral("Reverse position: NGR NN 1 7, a 10 km square")));
    shown = OnScreen();
    EXPECT_TRUE(Near(shown, PixelOf({215000, 780000}), colours.reverse_mark, 5));

    // A degree field moves the forward mark at every keystroke.
    TypeOver(Field::LaDeg, QStringLiteral("5"));
    QTest::keyClick(&Edit(Field::LaDeg), Qt::Key_3);
    EXPECT_EQ(window_.Model().Text(Field::Lat), "53.0000000");
    const GridPoint moved{std::stod(window_.Model().Text(Field::Label3)),
                          std::stod(window_.Model().Text(Field::Label4))};
    EXPECT_EQ(Marks().forward, moved);
    shown = OnScreen();
    EXPECT_TRUE(Near(shown, PixelOf(moved), colours.forward_mark));
    EXPECT_FALSE(Near(shown, PixelOf(london), colours.forward_mark));
}

TEST_F(MapBeside, ABlankPositionHasNoMarkAndANoteSaysWhy) {
    OpenByKeys();
    const ui::MapColours colours = ui::MapColoursFor(Map().palette());
    const GridPoint start = *Marks().forward;
    TypeOver(Field::Lat, QStringLiteral("48.8566"));  // Paris: south of the grid
    TypeOver(Field::Lon, QStringLiteral("2.3522"));
    EXPECT_EQ(Label(Field::Label3).text(), QString());
    EXPECT_EQ(Marks().forward, std::nullopt);
    EXPECT_EQ(Marks().note, "Outside the National Grid");
    QImage shown = OnScreen();
    EXPECT_FALSE(Near(shown, PixelOf(start), colours.forward_mark, 2));
    const QRectF note = ui::NoteRect(QStringLiteral("Outside the National Grid"), Map().size());
    EXPECT_TRUE(Near(shown, note.topLeft().toPoint() + QPoint(3, 3), colours.text_back));
    EXPECT_EQ(Description(), QStringLiteral("Outside the National Grid"));

    TypeOver(Field::NGRletin, QStringLiteral("TI"));
    EXPECT_EQ(Marks().note, "Outside the National Grid; NGR ERROR");
    TypeOver(Field::Lat, QStringLiteral("51.5074"));
    TypeOver(Field::Lon, QStringLiteral("-0.1278"));
    EXPECT_EQ(Marks().note, "NGR ERROR");
    EXPECT_TRUE(Description().endsWith(QStringLiteral(". NGR ERROR")));
    TypeOver(Field::NGRletin, QStringLiteral("TQ"));
    EXPECT_EQ(Marks().note, "");
    ASSERT_TRUE(Marks().reverse);
}

TEST_F(MapBeside, KeysAloneOpenZoomPanEnterAndClose) {
    OpenByKeys();
    EXPECT_FALSE(Map().ShowsCrosshair());
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&Map(), Qt::Key_Plus);
    }
    EXPECT_TRUE(Map().ShowsCrosshair());
    QTest::keyClick(&Map(), Qt::Key_Right);
    QTest::keyClick(&Map(), Qt::Key_Down);
    const map::GridPoint aim =
        Map().View().ToGrid({Map().CrosshairPixel().x(), Map().CrosshairPixel().y()});
    const std::string expected = *map::ReferenceAt(aim, Map().View().ClickFigures());
    QTest::keyClick(&Map(), Qt::Key_Return);
    const std::string entered = window_.Model().Text(Field::NGRletin) + " " +
                                window_.Model().Text(Field::NGRein) + " " +
                                window_.Model().Text(Field::NGRnin);
    EXPECT_EQ(entered, expected);
    EXPECT_FALSE(window_.Model().Text(Field::Label17).empty());
    QTest::keyClick(&Map(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(window_.Model().Text(Field::Lat) + ", " + window_.Model().Text(Field::Lon),
              window_.Model().Wgs84PairAt(aim.east, aim.north));

    // Ctrl+M goes back to the converter window and again to the map.
    QTest::keyClick(&Map(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.Map()));
    EXPECT_TRUE(Map().hasFocus());
    QTest::keyClick(&Map(), Qt::Key_Escape);
    EXPECT_FALSE(window_.Map()->isVisible());
}

}  // namespace
