// The Grid menu on the real window: chosen from the keyboard, the
// Transformation menu of what the grid offers, the captions and the screen
// reader's names that follow it, the reference fields of each grid, a
// pasted reference that switches grid and says so, the note of a position
// in Ireland, and the map in the grid's metres.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "open_window.h"
#include "ui/grid_menu.h"
#include "ui/map_view.h"
#include "ui/map_window.h"
#include "ui/transformation_menu.h"
#include "window/grid_fields.h"

namespace {

using grids::Transformation;
using window::Field;

// Alt+G, the arrow keys to the grid's entry, Enter.
void ChooseGridByKeyboard(ui::MainWindow& window, QWidget* focus, const grids::Grid& grid) {
    // The key goes to the widget that has the focus, and Alt+G reaches the menu bar as a mnemonic,
    // so the menu opens as it would for a user. The popup then open must be the Grid menu itself.
    QTest::keyClick(focus, Qt::Key_G, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, window.Grids().Menu());
    QAction* entry = window.Grids().EntryOf(grid);
    // The entry is checked before each key, so one already active on opening needs no Down. The
    // bound of three presses ends the walk when the entry is never reached and leaves the failure
    // to the assertion below.
    for (int i = 0; i < 3 && menu->activeAction() != entry; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    // A failed ASSERT returns from this helper only; the calling test runs on, with the menu still
    // open and the grid unchanged.
    ASSERT_EQ(menu->activeAction(), entry);
    QTest::keyClick(menu, Qt::Key_Return);
}

TEST_F(OpenWindow, TheGridMenuChoosesTheGridAndTheTransformationMenuFollows) {
    const ui::GridMenu& grids_menu = window_.Grids();
    EXPECT_TRUE(grids_menu.EntryOf(grids::kNationalGrid)->isChecked());
    ChooseGridByKeyboard(window_, Widget(Field::LaDeg), grids::kIrishGrid);
    // Grids are compared by address: the model must refer to the very object kIrishGrid, not to an
    // equal copy.
    EXPECT_EQ(&window_.Model().Grid(), &grids::kIrishGrid);
    EXPECT_TRUE(grids_menu.EntryOf(grids::kIrishGrid)->isChecked());

    const ui::TransformationMenu& menu = window_.Transformations();
    QAction* polynomial = menu.EntryOf(Transformation::Polynomial);
    QAction* helmert = menu.EntryOf(Transformation::Helmert);
    // The list comparison also fixes the order, polynomial before Helmert. The extra parentheses
    // keep the macro from splitting its argument at the comma inside the braces.
    ASSERT_EQ(menu.Menu()->actions(), (QList<QAction*>{polynomial, helmert}));
    EXPECT_EQ(polynomial->text().remove(QLatin1Char('&')), QStringLiteral("OSi/OSNI polynomial"));
    EXPECT_TRUE(polynomial->isChecked());
    // A transformation the current grid does not offer has no entry, and the lookup answers null.
    EXPECT_EQ(menu.EntryOf(Transformation::Ostn15), nullptr);
    // What is in force, in the window itself and to a screen reader.
    EXPECT_EQ(Label(Field::Label9).text(), QStringLiteral("TM75"));
    EXPECT_EQ(Label(Field::Label14).text(), QStringLiteral("IG"));
    EXPECT_EQ(Label(window::kInForceCaption).text(), QStringLiteral("Irish Grid\nby polynomial"));
    EXPECT_EQ(Widget(Field::Label3)->accessibleName(), QStringLiteral("Irish Grid easting"));
    EXPECT_EQ(Widget(Field::Text2)->accessibleName(),
              QStringLiteral("TM75 latitude, decimal degrees"));
    EXPECT_TRUE(
        Widget(Field::Text2)
            ->accessibleDescription()
            .contains(QStringLiteral("by the OSi/OSNI polynomial, empty outside its area of use")));
    // One letter is typed, and that is all the field takes.
    Edit(Field::NGRletin).setFocus(Qt::MouseFocusReason);
    // With the old text selected the first key replaces it, so O fills the field and T finds no
    // room.
    Edit(Field::NGRletin).selectAll();
    QTest::keyClicks(&Edit(Field::NGRletin), QStringLiteral("OT"));
    EXPECT_EQ(Edit(Field::NGRletin).text(), QStringLiteral("O"));

    ChooseGridByKeyboard(window_, Widget(Field::NGRletin), grids::kIrishTransverseMercator);
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(menu.Menu()->actions().size(), 1);
    QAction* none = menu.Menu()->actions().front();
    EXPECT_FALSE(none->isEnabled());
    EXPECT_EQ(none->text(), QStringLiteral("None: ITM is drawn on ETRS89"));
    // This caption read TM75 on the Irish Grid, so an empty text shows that it is cleared when no
    // transformation applies.
    EXPECT_EQ(Label(Field::Label9).text(), QString());
}

TEST_F(OpenWindow, OnItmTheReferenceHalfTakesMetresAndSkipsTheLetters) {
    // The grid is set on the model, not through the menu, so the widgets have to follow the
    // model's change.
    window_.Model().UserChooseGrid(grids::kIrishTransverseMercator);
    EXPECT_TRUE(Widget(Field::NGRletin)->isHidden());
    // Tab goes from the seconds of longitude to the easting.
    Edit(Field::LoSec).setFocus(Qt::TabFocusReason);
    // A real Tab key tests the focus chain: the hidden letters field lies between these two and
    // must be passed over.
    QTest::keyClick(&Edit(Field::LoSec), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Widget(Field::NGRein));
    TypeOver(Field::NGRein, QStringLiteral("715826.51"));
    TypeOver(Field::NGRnin, QStringLiteral("1234567.89"));
    EXPECT_EQ(Edit(Field::NGRnin).text(), QStringLiteral("1234567.89"));
    // Both fields are measured with the same ten-character text, although the easting typed above
    // has only nine.
    for (const Field f : {Field::NGRein, Field::NGRnin}) {
        const QLineEdit& edit = Edit(f);
        EXPECT_LE(QFontMetrics(edit.font()).horizontalAdvance(QStringLiteral("1234567.89")),
                  edit.contentsRect().width())
            << window::NameOf(f);
    }
    // The easting appears as typed, decimals included, with no square's offset added.
    EXPECT_EQ(Label(Field::Label17).text(), QStringLiteral("715826.51"));
    window_.Model().UserChooseGrid(grids::kNationalGrid);
    // Back on the National Grid the letters field returns, reading SV although this test typed no
    // letters.
    EXPECT_FALSE(Widget(Field::NGRletin)->isHidden());
    EXPECT_EQ(Edit(Field::NGRletin).text(), QStringLiteral("SV"));
}

TEST_F(OpenWindow, AnIrishReferencePastedGoesToTheIrishGridAndSaysSo) {
    QLineEdit& lat = Edit(Field::Lat);
    QApplication::clipboard()->setText(QStringLiteral("O 15904 34671"));
    lat.setFocus(Qt::MouseFocusReason);
    lat.selectAll();
    // The paste goes into a latitude field while the National Grid is in force; the single letter
    // O marks the text as an Irish reference.
    QTest::keyClick(&lat, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(&window_.Model().Grid(), &grids::kIrishGrid);
    EXPECT_TRUE(window_.Grids().EntryOf(grids::kIrishGrid)->isChecked());
    QLineEdit& north = Edit(Field::NGRnin);
    EXPECT_EQ(QApplication::focusWidget(), &north);
    // O is the fourth column of 100 km squares, so its offset is 300000 and 300000 + 15904 gives
    // 315904.
    EXPECT_EQ(Label(Field::Label17).text(), QStringLiteral("315904"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Now on the Irish Grid"));
    // The description is read through the accessibility interface, as a screen reader gets it. The
    // notice comes first, closed by a full stop and a blank.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&north);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(
        read->text(QAccessible::Description).startsWith(QStringLiteral("Now on the Irish Grid. ")));
}

TEST_F(OpenWindow, APositionInIrelandShowsTheNoteAndTheWgs84FieldsSayIt) {
    // The position is typed as decimal degrees, west being negative, while the National Grid is
    // still in force.
    TypeOver(Field::Lat, QStringLiteral("53.3498"));
    TypeOver(Field::Lon, QStringLiteral("-6.2603"));
    const QLabel& note = Label(window::kIrelandNote);
    EXPECT_EQ(note.text(), QStringLiteral("In Ireland: Grid \u25B8 Irish Grid"));
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(Widget(Field::Lat)->accessibleDescription().startsWith(note.text()));
    // Choosing the grid that the note suggests must clear both the note and its copy at the head
    // of the fields' descriptions.
    window_.Model().UserChooseGrid(grids::kIrishGrid);
    EXPECT_EQ(note.text(), QString());
    EXPECT_FALSE(Widget(Field::Lon)->accessibleDescription().startsWith(QStringLiteral("In")));
}

TEST_F(OpenWindow, TheMapFollowsTheGridAndTellsTheReferenceUnderThePointer) {
    // The grid is chosen before the map window is opened, so this checks the grid the map starts
    // with; the switch further down checks a map already open.
    window_.Model().UserChooseGrid(grids::kIrishGrid);
    window_.MapAction()->trigger();
    ASSERT_NE(window_.Map(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.Map()));
    QTest::qWait(50);  // the marks follow once the events are handled
    ui::MapView& map = window_.Map()->Map();
    EXPECT_EQ(&map.Grid(), &grids::kIrishGrid);
    const map::GridBox frame = map.View().Frame();
    // Five squares of 100 km each way make the 500000 metres.
    EXPECT_EQ(frame.east, 500000);
    EXPECT_EQ(frame.north, 500000);
    // The centre of the 25 squares is in N; at all of Ireland a pointer
    // names its 10 km square.
    const map::PixelPoint centre = map.View().ToPixels({250000, 250000});
    const QPointF at(centre.x, centre.y);
    // The event carries the pointer's place both in the widget and on the screen, with no button
    // held, so it is a plain hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, at, map.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers at once, so the pointed reference can be read on the next line without
    // waiting.
    QApplication::sendEvent(&map, &move);
    EXPECT_TRUE(window_.Map()->Pointed().text().startsWith(QStringLiteral("N ")))
        << window_.Map()->Pointed().text().toStdString();
    EXPECT_TRUE(window_.Map()->Legend().text().contains(QStringLiteral("WGS84 position")));
    EXPECT_TRUE(window_.Map()->Legend().text().contains(QStringLiteral("Typed reference")));
    window_.Model().UserChooseGrid(grids::kIrishTransverseMercator);
    QTest::qWait(50);
    EXPECT_EQ(&map.Grid(), &grids::kIrishTransverseMercator);
    // The view is asked again because the frame above is a copy from the Irish Grid. The west edge
    // at 400000 shows that the map's extent changed along with its grid.
    EXPECT_EQ(map.View().Frame().west, 400000);
}

}  // namespace
