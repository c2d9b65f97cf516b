// The keyboard: start-up focus, the Tab order and picking by keys.
#include "open_window.h"
#include "ui/layout_table.h"

namespace {

using window::Field;

// Other tests here send their first key to the focused widget and depend on this starting point.
TEST_F(OpenWindow, FocusStartsInLaDeg) {
    EXPECT_EQ(QApplication::focusWidget(), Widget(Field::LaDeg));
}

// The order zigzags between the latitude and longitude fields and does not finish one before the
// other.
TEST_F(OpenWindow, TabGoesFromLaMinToLoDegToLaSec) {
    Widget(Field::LaMin)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Widget(Field::LoDeg));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Widget(Field::LaSec));
}

TEST_F(OpenWindow, TabVisitsOnlyTheFocusOrderAndComesBack) {
    // Focus starts in LaDeg, so the list opens with the field after it and ends with LaDeg itself.
    // Eleven presses close the ring, and a stop at any other widget would put the rest out of
    // step.
    const std::vector<Field> expected = {
        Field::LaMin,  Field::LoDeg,  Field::LaSec, Field::LoMin, Field::LoSec, Field::NGRletin,
        Field::NGRein, Field::NGRnin, Field::N_S,   Field::E_W,   Field::LaDeg};
    for (Field next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Widget(next)) << window::RowOf(next).name;
    }
    // And backwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // From LaDeg, the first stop, going backwards wraps round to E_W, the last one before it.
    EXPECT_EQ(QApplication::focusWidget(), Widget(Field::E_W));
}

TEST_F(OpenWindow, OpenAndReadOnlyFieldsTakeFocusOnlyWhenClicked) {
    for (Field f : {Field::Lat, Field::Lon, Field::Text2, Field::NgrOS, Field::Text5}) {
        // ClickFocus keeps a widget out of the Tab order, while a click or a setFocus() call still
        // reaches it.
        EXPECT_EQ(Widget(f)->focusPolicy(), Qt::ClickFocus) << window::RowOf(f).name;
    }
    QTest::mouseClick(Widget(Field::Lat), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Widget(Field::Lat));
}

TEST_F(OpenWindow, F6ReachesTheClickOnlyFieldsAndTypingThereRecomputes) {
    // LaDeg lies outside the F6 ring, so the first press enters the ring at its first field, Lat.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), Widget(Field::Lat));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), Widget(Field::Lon));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), Widget(Field::Lat));

    // Selecting first makes the typed 51 replace the old text instead of being inserted into it.
    Edit(Field::Lat).selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "51");
    EXPECT_EQ(window_.Model().TextRef(Field::Lat), "51");
    // Moving off the earlier figure shows that the edit ran the conversion and did not merely
    // change Lat.
    EXPECT_NE(window_.Model().TextRef(Field::Text2), "49.9993293");

    // Backwards from outside the ring lands on its last field.
    Widget(Field::LaDeg)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Widget(Field::Text14));
}

TEST_F(OpenWindow, HemispherePickedByKeyboardRecomputes) {
    Widget(Field::N_S)->setFocus(Qt::TabFocusReason);
    // Down moves the pick from index 0 to 1. The change must reach the picker, the model and the
    // sign of Lat, which goes from 50 to -50.
    QTest::keyClick(Widget(Field::N_S), Qt::Key_Down);
    EXPECT_EQ(Picker(Field::N_S).currentIndex(), 1);
    EXPECT_EQ(window_.Model().Selected(Field::N_S), 1);
    EXPECT_EQ(Edit(Field::Lat).text(), QStringLiteral("-50.0000000"));
}

TEST_F(OpenWindow, AboutCanBeReachedWithTheMnemonic) {
    // From an entry field and from a result; the box itself is tested
    // elsewhere.
    for (Field f : {Field::LaDeg, Field::Text2}) {
        // A bare X server has no window manager to give the focus back once
        // the box is closed.
        window_.activateWindow();
        // Activation is asynchronous, and the focus set next counts only once the window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        Widget(f)->setFocus(Qt::OtherFocusReason);
        // The key press is passed in as a function because the box has to be looked at while it is
        // open. What was seen comes back by value for the checks after it.
        const SeenBox box =
            WhileAboutIsOpen([this, f] { QTest::keyClick(Widget(f), Qt::Key_A, Qt::AltModifier); });
        EXPECT_TRUE(box.seen) << window::RowOf(f).name;
        EXPECT_EQ(box.title, QStringLiteral("Converter")) << window::RowOf(f).name;
    }
}

}  // namespace
