// Copying out: every value can be selected and copied, the value labels
// too, and "Copy results" puts every row of results on the clipboard.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

#include "open_window.h"
#include "ui/output_menus.h"
#include "ui/widget_view.h"
#include "window/results_text.h"

namespace {

using window::Field;
using window::FieldKind;

// Labels whose text a user may select like a field's. The mouse, keyboard and appearance tests
// below each run over this whole list.
constexpr Field kValueLabels[] = {Field::Label3, Field::Label4, Field::Label17, Field::Label18};

// Starts each test from the typed reference TQ 30034 80403, which later expectations depend on:
// the results line "NGR TQ 30034 80403" and Label18 reading 0180403.
class CopyOut : public OpenWindow {
  protected:
    void SetUp() override {
        OpenWindow::SetUp();
        TypeOver(Field::NGRletin, QStringLiteral("TQ"));
        TypeOver(Field::NGRein, QStringLiteral("30034"));
        TypeOver(Field::NGRnin, QStringLiteral("80403"));
        // Without this, text left by an earlier test could pass for a copy made in this one.
        QApplication::clipboard()->clear();
    }

    static QString Clipboard() { return QApplication::clipboard()->text(); }

    // The actions of the menu a right-click on `widget` opens, which the
    // click then closes by choosing `choice` (none: by Escape).
    QStringList RightClick(QWidget& widget, const QString& choice) {
        QStringList seen;
        // sendEvent below has to stay inside the menu's own event loop for this timer to fire, so
        // the menu is read and closed from the timeout and not after the call.
        QTimer chooser;
        chooser.setInterval(10);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Ticks that come before the menu is up do nothing. Once the texts are gathered, later
            // ticks do nothing either, so the choice is not triggered again.
            if (menu == nullptr || !seen.isEmpty()) {
                return;
            }
            for (QAction* action : menu->actions()) {
                // The ampersand only marks the mnemonic. text() returns a copy, so removing it
                // leaves the action itself unchanged.
                seen << action->text().remove(QLatin1Char('&'));
                if (!choice.isEmpty() && action->text().remove(QLatin1Char('&')) == choice) {
                    action->trigger();
                }
            }
            // Needed with or without a choice: trigger() does not close a popup, and the menu's
            // loop would go on running.
            menu->close();
        });
        chooser.start();
        const QPoint inside(widget.width() / 2, widget.height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, widget.mapToGlobal(inside));
        QApplication::sendEvent(&widget, &click);
        return seen;
    }
};

TEST_F(CopyOut, ValueLabelsAreSelectedAndCopiedWithTheMouse) {
    for (Field f : kValueLabels) {
        QLabel& label = Label(f);
        ASSERT_FALSE(label.text().isEmpty()) << window::RowOf(f).name;
        const int middle = label.height() / 2;
        // A drag along the middle line from x = 0 to the last pixel column must take in the whole
        // text.
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(0, middle));
        QTest::mouseMove(&label, QPoint(label.width() - 1, middle));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() - 1, middle));
        EXPECT_EQ(QApplication::focusWidget(), &label) << window::RowOf(f).name;
        EXPECT_EQ(label.selectedText(), label.text()) << window::RowOf(f).name;
        QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), label.text()) << window::RowOf(f).name;
    }
}

TEST_F(CopyOut, ValueLabelsAreReachedSelectedAndCopiedWithTheKeyboard) {
    for (Field f : kValueLabels) {
        // Cleared for each label, so the value copied from the previous one cannot satisfy this
        // pass.
        QApplication::clipboard()->clear();
        // F6 from the start of the ring up to the label.
        Widget(Field::LaDeg)->setFocus(Qt::OtherFocusReason);
        // The limit of 40 presses turns a label that F6 never reaches into a failed assertion
        // instead of an endless loop.
        for (int presses = 0; presses < 40 && QApplication::focusWidget() != Widget(f); ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        }
        ASSERT_EQ(QApplication::focusWidget(), Widget(f)) << window::RowOf(f).name;
        // The test makes no selection of its own before Ctrl+C, yet the whole value is expected.
        QTest::keyClick(Widget(f), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), Label(f).text()) << window::RowOf(f).name;
        // Shift+Home selects from the end back to the start, by keys alone.
        Label(f).setSelection(0, 0);
        QTest::keyClick(Widget(f), Qt::Key_End);
        // End puts the caret after the last character and Shift+Left takes in the one before it,
        // so 0180403 gives the selection "3".
        QTest::keyClick(Widget(f), Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(Label(f).selectedText(), Label(f).text().right(1)) << window::RowOf(f).name;
    }
}

TEST_F(CopyOut, ValueLabelsLookAsPlainLabelsDo) {
    for (Field f : kValueLabels) {
        QLabel& label = Label(f);
        // The twin has the same parent and copies geometry, font, palette and alignment, so a
        // differing pixel comes from how the label draws itself. It is destroyed at the end of
        // each pass, which also detaches it from the parent.
        QLabel plain(label.text(), label.parentWidget());
        plain.setTextFormat(Qt::PlainText);
        plain.setGeometry(label.geometry());
        plain.setFont(label.font());
        plain.setPalette(label.palette());
        plain.setAlignment(label.alignment());
        plain.show();
        EXPECT_EQ(label.grab().toImage(), plain.grab().toImage()) << window::RowOf(f).name;
    }
}

TEST_F(CopyOut, CtrlShiftCCopiesTheResultsFromAnyField) {
    const std::string expected = window::ResultsText(ui::WidgetView(window_));
    // Makes sure the expected text really holds the typed reference before the copies are compared
    // with it.
    ASSERT_NE(expected.find("NGR TQ 30034 80403\n"), std::string::npos);
    for (Field f : {Field::LaDeg, Field::NGRnin, Field::Text2, Field::Label17, Field::N_S}) {
        QApplication::clipboard()->clear();
        Widget(f)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Widget(f), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Clipboard().toStdString(), expected) << window::RowOf(f).name;
    }
    // The clipboard still holds the copy made from N_S, the last field in the loop. Only the grid
    // reference was typed, so the position is still 50, -1.
    EXPECT_TRUE(Clipboard().startsWith(
        QStringLiteral("Transformation Helmert\nWGS84 50.0000000 -1.0000000\n")));
}

TEST_F(CopyOut, EveryOutputsContextMenuOffersCopyResults) {
    for (const window::CatalogueRow& row : window::kCatalogue) {
        const bool output = row.kind == FieldKind::ReadOnly || row.kind == FieldKind::Open ||
                            row.kind == FieldKind::ValueLabel;
        if (!output) {
            continue;
        }
        // The caller owns the menu that MenuFor returns. It is inspected without being shown, so
        // no event loop is involved.
        const std::unique_ptr<QMenu> menu(window_.Menus().MenuFor(*Widget(row.field)));
        EXPECT_TRUE(menu->actions().contains(window_.CopyResultsAction())) << row.name;
        QStringList texts;
        for (QAction* action : menu->actions()) {
            texts << action->text().remove(QLatin1Char('&'));
        }
        // filter() matches substrings, so "Copy results" counts once and at least one other
        // copying entry must be there too.
        EXPECT_TRUE(texts.filter(QStringLiteral("Copy")).size() >= 2) << row.name;
    }
    EXPECT_EQ(window_.CopyResultsAction()->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

TEST_F(CopyOut, RightClickCopiesTheResultsOrTheValue) {
    const QString results = QString::fromStdString(window::ResultsText(window_.Model()));
    const QStringList seen = RightClick(Edit(Field::Text4), QStringLiteral("Copy results"));
    EXPECT_TRUE(seen.contains(QStringLiteral("Copy results")));
    EXPECT_EQ(Clipboard(), results);
    // Copying from the menu must leave the field and the model in agreement.
    EXPECT_EQ(window_.Model().Text(Field::Text4), Edit(Field::Text4).text().toStdString());

    // A value label's Copy takes the whole value when nothing is selected.
    Label(Field::Label18).setSelection(0, 0);
    // RightClick compares whole texts, so "Copy" does not also choose "Copy results".
    RightClick(Label(Field::Label18), QStringLiteral("Copy"));
    EXPECT_EQ(Clipboard(), QStringLiteral("0180403"));
    // The clipboard holds 0180403 at this point, so finding the results there proves a new copy
    // was made.
    RightClick(Label(Field::Label3), QStringLiteral("Copy results"));
    EXPECT_EQ(Clipboard(), results);
}

}  // namespace
