// The Transformation menu on the real window: chosen from the keyboard, its
// entries exclusive, the figures shown at once, the outputs that come from
// the transformation describing it to a screen reader, the copied results
// naming it, and a start with OSTN15.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

#include "open_window.h"
#include "ui/transformation_menu.h"
#include "window/converter.h"

namespace {

using grids::Transformation;
using window::Field;

// Alt+T, the arrow keys down to the entry, Enter: as a user chooses it.
void ChooseByKeyboard(ui::MainWindow& window, QWidget* focus, Transformation t) {
    // The keys go to the focused widget, and Alt+T opens the menu as the application's active
    // popup. From there on the keys must go to that popup, not to the field.
    QTest::keyClick(focus, Qt::Key_T, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Also catches a menu that did not open, since the cast then gives null and the loop below
    // would dereference it. A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(menu, window.Transformations().Menu());
    QAction* entry = window.Transformations().EntryOf(t);
    // With two entries, two presses reach either one even when none is active at first. The bound
    // ends the loop if the entry never becomes active, and the check after it reports that.
    for (int i = 0; i < 3 && menu->activeAction() != entry; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    ASSERT_EQ(menu->activeAction(), entry);
    QTest::keyClick(menu, Qt::Key_Return);
}

TEST_F(OpenWindow, TransformationMenuOffersTwoExclusiveEntriesHelmertChosen) {
    const ui::TransformationMenu& menu = window_.Transformations();
    EXPECT_TRUE(menu.Menu()->toolTipsVisible());
    QAction* helmert = menu.EntryOf(Transformation::Helmert);
    QAction* ostn15 = menu.EntryOf(Transformation::Ostn15);
    // Comparing the whole list fixes the order too, and leaves no room for a third entry or a
    // separator.
    ASSERT_EQ(menu.Menu()->actions(), (QList<QAction*>{helmert, ostn15}));
    // The ampersand marks the mnemonic letter; it is removed from a copy, so the test holds
    // wherever the mark stands.
    EXPECT_EQ(helmert->text().remove(QLatin1Char('&')),
              QStringLiteral("Seven-parameter Helmert shift"));
    EXPECT_EQ(ostn15->text().remove(QLatin1Char('&')), QStringLiteral("OSTN15"));
    EXPECT_TRUE(helmert->isCheckable() && ostn15->isCheckable());
    EXPECT_TRUE(helmert->isChecked());
    EXPECT_FALSE(ostn15->isChecked());
}

TEST_F(OpenWindow, ChoosingOstn15ShowsItsFiguresAtOnceAndNamesItEverywhere) {
    TypeOver(Field::NGRletin, QStringLiteral("TQ"));
    TypeOver(Field::NGRein, QStringLiteral("30034"));
    TypeOver(Field::NGRnin, QStringLiteral("80403"));
    // The Helmert figure, taken first so that the change to 49.9993422 below can come only from
    // the menu choice: no field is edited in between.
    EXPECT_EQ(Edit(Field::Text2).text(), QStringLiteral("49.9993293"));
    ChooseByKeyboard(window_, Widget(Field::NGRnin), Transformation::Ostn15);

    EXPECT_EQ(window_.Model().Transformation(), Transformation::Ostn15);
    EXPECT_TRUE(window_.Transformations().EntryOf(Transformation::Ostn15)->isChecked());
    EXPECT_FALSE(window_.Transformations().EntryOf(Transformation::Helmert)->isChecked());
    EXPECT_EQ(Edit(Field::Text2).text(), QStringLiteral("49.9993422"));
    EXPECT_EQ(Edit(Field::Text6).text(), QStringLiteral("51.5076060"));
    // The typed reference's own OSGB36 latitude needs no change of datum, so the transformation
    // cannot move it.
    EXPECT_EQ(Edit(Field::Text4).text(), QStringLiteral("51.5070943"));  // as before
    for (const Field f : {Field::Text2, Field::NgrOS, Field::Text6, Field::Text18}) {
        EXPECT_TRUE(Widget(f)->accessibleDescription().contains(QStringLiteral("by OSTN15")))
            << window::RowOf(f).name;
    }
    // "by " would match the name of either transformation, so this output must name none.
    EXPECT_FALSE(Widget(Field::Text4)->accessibleDescription().contains(QStringLiteral("by ")));
    Widget(Field::LaDeg)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Widget(Field::LaDeg), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        QStringLiteral("Transformation OSTN15\nWGS84 50.0000000 -1.0000000\nOSGB36 49.9993422")));

    // Going back must give the first figure again, with nothing left over from OSTN15.
    ChooseByKeyboard(window_, Widget(Field::LaDeg), Transformation::Helmert);
    EXPECT_EQ(Edit(Field::Text2).text(), QStringLiteral("49.9993293"));
    EXPECT_TRUE(Widget(Field::Text2)
                    ->accessibleDescription()
                    .contains(QStringLiteral("by the seven-parameter Helmert shift")));
}

TEST(WindowStartedWithOstn15, ShowsItsFiguresFromTheStart) {
    ui::MainWindow window;
    // Set before Open, so the window has no earlier Helmert figures on show.
    EXPECT_EQ(window.StartWith(Transformation::Ostn15), "");
    window.Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.Transformations().EntryOf(Transformation::Ostn15)->isChecked());
    // Nothing has been typed: this is the starting position's figure, equal to the one the menu
    // choice gives above.
    EXPECT_EQ(qobject_cast<QLineEdit*>(window.FieldWidget(Field::Text2))->text(),
              QStringLiteral("49.9993422"));
}

}  // namespace
