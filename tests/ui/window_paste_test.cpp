// Pasting into the real window: every way of pasting takes the window's
// paste rule (the context menu's Paste, the middle button's selection, a
// drop from elsewhere; Ctrl+V is played by the paste scenarios in both
// modes), the focus follows a position into its fields, each filled field's
// undo takes its own paste back, and a refused paste says why.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QToolTip>

#include "open_window.h"
#include "ui/paste_router.h"
#include "ui/transformation_menu.h"
#include "ui/utf8_text.h"
#include "window/field_catalogue.h"

namespace {

using window::Field;

constexpr const char* kReference = "TQ 30034 80403";

// The tooltip's window, while one is shown.
QWidget* TipWindow() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowType() == Qt::ToolTip) {
            return top;
        }
    }
    return nullptr;
}

class Pasting : public OpenWindow {
  protected:
    void ExpectReferenceFilled() {
        EXPECT_EQ(Edit(Field::NGRletin).text(), QStringLiteral("TQ"));
        EXPECT_EQ(Edit(Field::NGRein).text(), QStringLiteral("30034"));
        EXPECT_EQ(Edit(Field::NGRnin).text(), QStringLiteral("80403"));
        EXPECT_EQ(window_.Model().Text(Field::Label17), "530034");
        EXPECT_EQ(Label(Field::Label17).text(), QStringLiteral("530034"));
    }

    // Right-clicks `edit` and chooses the entry Paste of its menu.
    void PasteFromMenu(QLineEdit& edit) {
        QTimer chooser;
        chooser.setInterval(10);
        bool chosen = false;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || chosen) {
                return;
            }
            chosen = true;
            for (QAction* action : menu->actions()) {
                if (ui::IsPasteEntry(*action)) {
                    menu->close();
                    action->trigger();
                    return;
                }
            }
            menu->close();
        });
        chooser.start();
        const QPoint inside(edit.width() / 2, edit.height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, edit.mapToGlobal(inside));
        QApplication::sendEvent(&edit, &click);
        EXPECT_TRUE(chosen);
    }
};

TEST_F(Pasting, ContextMenuPasteOfAnEntryFieldFillsTheReference) {
    QApplication::clipboard()->setText(QString::fromLatin1(kReference));
    PasteFromMenu(Edit(Field::NGRein));
    ExpectReferenceFilled();
}

TEST_F(Pasting, ContextMenuPasteOfAnOpenFieldFillsLatAndLon) {
    QApplication::clipboard()->setText(QStringLiteral("51.5074, -0.1278"));
    PasteFromMenu(Edit(Field::Lon));
    EXPECT_EQ(Edit(Field::Lat).text(), QStringLiteral("51.5074"));
    EXPECT_EQ(Edit(Field::Lon).text(), QStringLiteral("-0.1278"));
    EXPECT_EQ(Edit(Field::Text2).text(), QStringLiteral("51.5068896"));
}

TEST_F(Pasting, MiddleButtonPastesTheSelection) {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        GTEST_SKIP() << "this platform has no selection clipboard";
    }
    clipboard->setText(QString::fromLatin1(kReference), QClipboard::Selection);
    QTest::mouseClick(&Edit(Field::NGRletin), Qt::MiddleButton);
    ExpectReferenceFilled();
}

TEST_F(Pasting, DropFromElsewhereTakesThePasteRule) {
    QLineEdit& target = Edit(Field::Lat);
    QMimeData data;
    data.setText(QString::fromLatin1(kReference));
    const QPointF inside(target.width() / 2.0, target.height() / 2.0);
    QDragEnterEvent enter(inside.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ExpectReferenceFilled();
    EXPECT_EQ(QApplication::focusWidget(), Widget(Field::NGRnin));
}

// A position pasted with Ctrl+V into a field of another group goes into its
// own fields, the focus after it into the last of them, whose undo takes its
// part back.
TEST_F(Pasting, APositionGoesIntoItsFieldsAndTheFocusFollows) {
    struct Case {
        Field into;
        const char* text;
        Field last;
        Field filled;
        const char* filled_text;
    };
    const Case cases[] = {
        {Field::LaDeg, kReference, Field::NGRnin, Field::NGRletin, "TQ"},
        {Field::NGRletin, "51.5074, -0.1278", Field::Lon, Field::Lat, "51.5074"},
        {Field::Text6, "51 30 26.6 N 0 7 39 W", Field::LoSec, Field::LaSec, "26.6"},
        {Field::NGRein, "0 7 39 E", Field::LoSec, Field::LoMin, "7"},
    };
    for (const Case& c : cases) {
        QApplication::clipboard()->setText(QString::fromLatin1(c.text));
        QLineEdit& into = Edit(c.into);
        const QString before = into.text();
        into.setFocus(Qt::MouseFocusReason);
        into.selectAll();
        QTest::keyClick(&into, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(into.text(), before) << c.text;
        EXPECT_EQ(Edit(c.filled).text(), QString::fromLatin1(c.filled_text)) << c.text;
        EXPECT_EQ(QApplication::focusWidget(), Widget(c.last)) << c.text;
    }
    // The last field's undo takes back its own part: the reference's
    // northing figures, pasted first and since left alone.
    QLineEdit& north = Edit(Field::NGRnin);
    ASSERT_EQ(north.text(), QStringLiteral("80403"));
    north.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&north, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(north.text(), QStringLiteral("00000"));
    EXPECT_EQ(window_.Model().Text(Field::NGRnin), "00000");
    EXPECT_EQ(Edit(Field::NGRein).text(), QStringLiteral("30034"));
}

// A refused paste changes nothing, and says why beside the field for a few
// seconds: in a tooltip, and at the head of the field's accessible
// description, until the user goes on.
TEST_F(Pasting, ARefusedPasteSaysWhy) {
    struct Case {
        Field into;
        const char* text;
        const char* notice;
    };
    const Case cases[] = {
        {Field::NGRein, "51.5074, -0.1278 (London)", "Not a position: trailing words"},
        {Field::LaMin, "51 75 0 N 0 7 39 W", "Not a position: 75 minutes"},
        {Field::Text5, "TQ 3003 804", "Not a position: figure groups of unequal length"},
    };
    for (const Case& c : cases) {
        QLineEdit& edit = Edit(c.into);
        const QString hint = edit.accessibleDescription();
        const QString before = edit.text();
        QApplication::clipboard()->setText(QString::fromLatin1(c.text));
        edit.setFocus(Qt::MouseFocusReason);
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);

        EXPECT_EQ(edit.text(), before) << c.text;
        EXPECT_EQ(ui::FromUtf8(window_.Model().Text(c.into)), before) << c.text;
        EXPECT_EQ(window_.Model().Text(Field::Label17), "") << c.text;
        EXPECT_EQ(QApplication::focusWidget(), &edit) << c.text;
        EXPECT_TRUE(QToolTip::isVisible()) << c.text;
        EXPECT_EQ(QToolTip::text(), QString::fromLatin1(c.notice));
        // Beside the field: its top within a field's height below the
        // field's bottom, overlapping the field's width.
        const QWidget* tip = TipWindow();
        ASSERT_NE(tip, nullptr) << c.text;
        const QRect field(edit.mapToGlobal(QPoint(0, 0)), edit.size());
        const QRect shown = tip->frameGeometry();
        EXPECT_GE(shown.top(), field.center().y()) << c.text;
        EXPECT_LE(shown.top(), field.bottom() + 2 * field.height()) << c.text;
        EXPECT_LT(shown.left(), field.right()) << c.text;
        EXPECT_GE(shown.right(), field.left()) << c.text;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&edit);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Description),
                  QString::fromLatin1(c.notice) + QStringLiteral(". ") + hint);
    }

    // A key in the field ends the notice.
    QLineEdit& last = Edit(Field::Text5);
    QTest::keyClick(&last, Qt::Key_End);
    EXPECT_EQ(last.accessibleDescription(), ui::FromUtf8(window::HintOf(Field::Text5)));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

// The paste into the letters field: the notice comes before "NGR ERROR" and
// the hint, and leaves both when it ends.
TEST_F(Pasting, ARefusalInTheLettersFieldKeepsNgrError) {
    TypeOver(Field::NGRletin, QStringLiteral("TI"));
    QLineEdit& letters = Edit(Field::NGRletin);
    const QString with_error = letters.accessibleDescription();
    ASSERT_TRUE(with_error.startsWith(QStringLiteral("NGR ERROR")));
    QApplication::clipboard()->setText(QStringLiteral("TQ 3003 804"));
    letters.selectAll();
    QTest::keyClick(&letters, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(letters.accessibleDescription(),
              QStringLiteral("Not a position: figure groups of unequal length. ") + with_error);
    letters.clearFocus();
    EXPECT_EQ(letters.accessibleDescription(), with_error);
}

// A transformation chosen while a notice shows on a field that names it:
// the notice stays at the head of the new description, and its end leaves
// the new description, not the one from before the notice.
TEST_F(Pasting, ARefusalNoticeEndsOnTheTransformationChosenMeanwhile) {
    QLineEdit& lat = Edit(Field::Text6);
    QApplication::clipboard()->setText(QStringLiteral("TQ 3003 804"));
    lat.setFocus(Qt::MouseFocusReason);
    lat.selectAll();
    QTest::keyClick(&lat, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QToolTip::isVisible());

    window_.Transformations().EntryOf(grids::Transformation::Ostn15)->trigger();
    ASSERT_EQ(window_.Model().Transformation(), grids::Transformation::Ostn15);
    const QString ostn15 =
        ui::FromUtf8(window::HintOf(Field::Text6, grids::Transformation::Ostn15));
    EXPECT_EQ(lat.accessibleDescription(),
              QStringLiteral("Not a position: figure groups of unequal length. ") + ostn15);
    QTest::keyClick(&lat, Qt::Key_End);
    EXPECT_EQ(lat.accessibleDescription(), ostn15);
}

TEST_F(Pasting, EachFieldUndoesItsOwnPaste) {
    QApplication::clipboard()->setText(QString::fromLatin1(kReference));
    QLineEdit& letters = Edit(Field::NGRletin);
    letters.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&letters, Qt::Key_V, Qt::ControlModifier);
    ExpectReferenceFilled();

    QLineEdit& east = Edit(Field::NGRein);
    east.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&east, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(east.text(), QStringLiteral("00000"));
    EXPECT_EQ(window_.Model().Text(Field::NGRein), "00000");
    EXPECT_EQ(window_.Model().Text(Field::Label17), "500000");
    EXPECT_EQ(letters.text(), QStringLiteral("TQ"));  // the other fields keep their paste
    EXPECT_EQ(Edit(Field::NGRnin).text(), QStringLiteral("80403"));
}

// A pasted text holds what it shows: the invisible characters gone, the
// no-break and thin spaces plain blanks, and the widget shows exactly what
// the model holds.
TEST_F(Pasting, CleanedTextsAreTheSameInTheWidgetAndTheModel) {
    struct Case {
        const char* pasted;
        const char* held;
    };
    const Case cases[] = {
        {"\uFEFF51.5", "51.5"},         // a byte-order mark before it
        {"\u200B51.5", "51.5"},         // a zero-width space
        {"\u00A051.5", " 51.5"},        // a no-break space
        {"51.\u20605\u202F", "51.5 "},  // a word joiner inside, a thin space after
        {"51.5", "51.5"},               // plain
    };
    for (const Case& c : cases) {
        for (const Field f : {Field::Lat, Field::LaMin}) {
            QLineEdit& edit = Edit(f);
            edit.setFocus(Qt::MouseFocusReason);
            edit.selectAll();
            QApplication::clipboard()->setText(ui::FromUtf8(c.pasted));
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(window_.Model().Text(f), c.held) << window::RowOf(f).name << " " << c.held;
            EXPECT_EQ(ui::ToUtf8(edit.text()), window_.Model().Text(f)) << window::RowOf(f).name;
        }
    }
}

}  // namespace
