// Pasting into the real window: every way of pasting takes the window's
// paste rule (the context menu's Paste, the middle button's selection, a
// drop from elsewhere; Ctrl+V is played by the paste scenario in both
// modes), and each filled field's undo takes its own paste back.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "open_window.h"
#include "ui/paste_router.h"
#include "ui/utf8_text.h"

namespace {

using window::Field;

constexpr const char* kReference = "TQ 30034 80403";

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
    QLineEdit& target = Edit(Field::NGRnin);
    QMimeData data;
    data.setText(QString::fromLatin1(kReference));
    const QPointF inside(target.width() / 2.0, target.height() / 2.0);
    QDragEnterEvent enter(inside.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ExpectReferenceFilled();
}

TEST_F(Pasting, RefusedTextLeavesTheFieldAsItWas) {
    QApplication::clipboard()->setText(QStringLiteral("51.5074, -0.1278"));
    QLineEdit& edit = Edit(Field::NGRein);
    edit.setFocus(Qt::MouseFocusReason);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("00000"));
    EXPECT_EQ(window_.Model().Text(Field::NGRein), "00000");
    EXPECT_EQ(window_.Model().Text(Field::Label17), "");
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
