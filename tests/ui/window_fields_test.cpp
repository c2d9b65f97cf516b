// The fields: colours, the indicator, read-only and open fields, and typing
// that runs the chains.
#include <QAccessible>
#include <QClipboard>

#include "open_window.h"
#include "ui/widget_view.h"
#include "window/converter.h"

namespace {

using window::Colour;
using window::Field;

// What a bare model records, for comparing the widgets with it.
class NoDesktop : public window::Platform {
  public:
    // Empty bodies let a second Converter run beside the real window without a box, a sound or a
    // change to any window.
    void MakeTopMost() override {}
    void ShowMessageBox(std::string_view, std::string_view) override {}
    void Beep() override {}
};

// Every widget shows exactly what `model` holds.
void ExpectWidgetsShow(const ui::MainWindow& window, const window::Converter& model) {
    // The view reads from the window's widgets, so the comparison covers what is displayed and not
    // just the window's own model.
    const ui::WidgetView view(window);
    for (const window::CatalogueRow& row : window::kCatalogue) {
        EXPECT_EQ(view.Text(row.field), model.Text(row.field)) << row.name;
        EXPECT_EQ(view.ColourOf(row.field), model.ColourOf(row.field)) << row.name;
    }
    // The picks and the visibility of Error1 are neither text nor colour, so the loop over the
    // catalogue does not cover them.
    EXPECT_EQ(view.Selected(Field::N_S), model.Selected(Field::N_S));
    EXPECT_EQ(view.Selected(Field::E_W), model.Selected(Field::E_W));
    EXPECT_EQ(view.Error1Shown(), model.Error1Shown());
}

TEST_F(OpenWindow, StartUpShowsWhatTheModelHolds) {
    // Declared before the model that is given it, so it is destroyed after the model.
    NoDesktop desktop;
    window::Converter model(desktop);
    model.Form_Load();
    ExpectWidgetsShow(window_, model);
    // With no text brush of its own, the field follows the application's palette. Default colour
    // therefore means no override, not a copy of the current colour.
    EXPECT_FALSE(Edit(Field::LaDeg).palette().isBrushSet(QPalette::Active, QPalette::Text));
}

TEST_F(OpenWindow, DegreeFieldsTurnRedOutOfRangeAndButtonTextWithin) {
    const QColor button_text = QApplication::palette().color(QPalette::ButtonText);
    const QColor red(255, 0, 0);
    struct Case {
        Field field;
        const char* text;
        QColor colour;
    };
    // A value out of range comes before one within it for the same field, so the red must also be
    // taken away again: LaDeg goes red at 80 and back at 69. A fraction such as 59.5 is within
    // range, and so is an empty field.
    const Case cases[] = {
        {Field::LaDeg, "80", red},       {Field::LaDeg, "69", button_text},
        {Field::LaMin, "60", red},       {Field::LaMin, "59.5", button_text},
        {Field::LoDeg, "-1", red},       {Field::LoDeg, "7", button_text},
        {Field::LoSec, "", button_text},
    };
    for (const Case& c : cases) {
        TypeOver(c.field, QString::fromLatin1(c.text));
        EXPECT_EQ(Edit(c.field).text(), QString::fromLatin1(c.text));
        EXPECT_EQ(Edit(c.field).palette().color(QPalette::Active, QPalette::Text), c.colour)
            << window::RowOf(c.field).name << " " << c.text;
    }
    // A field not typed into keeps the default text colour.
    EXPECT_FALSE(Edit(Field::LaSec).palette().isBrushSet(QPalette::Active, QPalette::Text));
}

TEST_F(OpenWindow, NgrErrorShownWhileTheLettersAreRejected) {
    QLabel& error = Label(Field::Error1);
    EXPECT_FALSE(error.isVisible());
    TypeOver(Field::NGRletin, QStringLiteral("TI"));
    EXPECT_TRUE(error.isVisible());
    EXPECT_EQ(error.text(), QStringLiteral("NGR ERROR"));
    EXPECT_EQ(error.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Rejected letters also empty the result, so no figure from the earlier input stays beside the
    // error.
    EXPECT_EQ(Edit(Field::Text4).text(), QString());
    TypeOver(Field::NGRletin, QStringLiteral("NN"));
    EXPECT_FALSE(error.isVisible());
    EXPECT_FALSE(Edit(Field::Text4).text().isEmpty());
    EXPECT_EQ(error.geometry(), QRect(168, 176, 73, 17));  // shown in place
}

TEST_F(OpenWindow, ReadOnlyFieldsRefuseTypingButCanBeCopied) {
    QLineEdit& text2 = Edit(Field::Text2);
    const QString before = text2.text();
    QTest::mouseClick(&text2, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), &text2);
    QTest::keyClicks(&text2, QStringLiteral("123"));
    QTest::keyClick(&text2, Qt::Key_Backspace);
    EXPECT_EQ(text2.text(), before);
    // The model is checked as well as the widget, since a refused key must not reach the
    // conversion either.
    EXPECT_EQ(window_.Model().Text(Field::Text2), before.toStdString());

    text2.selectAll();
    QTest::keyClick(&text2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), before);
}

TEST_F(OpenWindow, TypingIntoText5ChangesNothingElse) {
    TypeOver(Field::NGRein, QStringLiteral("123"));
    const ui::WidgetView view(window_);
    // Filled in catalogue order, so before[i] belongs to kCatalogue[i] in the loop that compares
    // them.
    std::vector<std::string> before;
    for (const window::CatalogueRow& row : window::kCatalogue) {
        before.push_back(view.Text(row.field));
    }
    TypeOver(Field::Text5, QStringLiteral("hello"));
    EXPECT_EQ(Edit(Field::Text5).text(), QStringLiteral("hello"));
    EXPECT_EQ(window_.Model().Text(Field::Text5), "hello");
    for (std::size_t i = 0; i < window::kFieldCount; ++i) {
        if (window::kCatalogue[i].field != Field::Text5) {
            EXPECT_EQ(view.Text(window::kCatalogue[i].field), before[i])
                << window::kCatalogue[i].name;
        }
    }
}

TEST_F(OpenWindow, TypingIntoLatRecomputesAndLeavesTheDegreeFields) {
    TypeOver(Field::Lat, QStringLiteral("51.5"));
    EXPECT_EQ(Edit(Field::Lat).text(), QStringLiteral("51.5"));
    // The chain does not run backwards: an edit to Lat feeds the results, but the degrees it is
    // normally worked out from stay at 50.
    EXPECT_EQ(Edit(Field::LaDeg).text(), QStringLiteral("50"));

    // A separate model given the same edit supplies the expected state of every field.
    NoDesktop desktop;
    window::Converter model(desktop);
    model.Form_Load();
    model.UserEdit(Field::Lat, "51.5");
    ExpectWidgetsShow(window_, model);
    // Window and model would also agree if neither had recomputed, so Text2 must have left its
    // earlier figure.
    EXPECT_NE(Edit(Field::Text2).text(), QStringLiteral("49.9993293"));
}

TEST_F(OpenWindow, TypingKeepsTheCaretWhereTheUserIs) {
    QLineEdit& la_deg = Edit(Field::LaDeg);
    QTest::mouseClick(&la_deg, Qt::LeftButton);
    // Puts the caret between the 5 and the 0, where a jump to the end can be told from the right
    // place.
    la_deg.setCursorPosition(1);
    QTest::keyClick(&la_deg, '1');  // "50" -> "510"
    EXPECT_EQ(la_deg.text(), QStringLiteral("510"));
    // Writing the text back with setText() would move the caret to the end, position 3, and clear
    // the undo history used below.
    EXPECT_EQ(la_deg.cursorPosition(), 2);
    // 510 is out of range for a latitude but is still carried into Lat, which shows seven
    // decimals.
    EXPECT_EQ(Edit(Field::Lat).text(), QStringLiteral("510.0000000"));
    // The edit is one step of the field's own undo history.
    QTest::keyClick(&la_deg, Qt::Key_Z, Qt::ControlModifier);
    // Undo counts as an edit too: Lat has to follow the field back to 50.
    EXPECT_EQ(la_deg.text(), QStringLiteral("50"));
    EXPECT_EQ(Edit(Field::Lat).text(), QStringLiteral("50.0000000"));
}

TEST_F(OpenWindow, MaximumLengthsLimitTyping) {
    struct Case {
        Field field;
        const char* typed;
        const char* kept;
    };
    // The first three fields stop at 4, 2 and 5 characters, and the letters keep their lower case.
    // LaDeg keeps all 12, so the limit belongs to particular fields.
    const Case cases[] = {{Field::LaSec, "123456", "1234"},
                          {Field::NGRletin, "tqz", "tq"},
                          {Field::NGRein, "1234567", "12345"},
                          {Field::LaDeg, "123456789012", "123456789012"}};
    for (const Case& c : cases) {
        TypeOver(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(Edit(c.field).text(), QString::fromLatin1(c.kept));
        // The model must hold the shortened text, not the characters that were refused.
        EXPECT_EQ(window_.Model().Text(c.field), c.kept);
    }
}

TEST_F(OpenWindow, EveryFieldIsNamedAndDescribedForScreenReaders) {
    for (const window::CatalogueRow& row : window::kCatalogue) {
        // Qt keeps ownership of the interface, so it is not deleted here.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(Widget(row.field));
        // Stops the test before a null interface is used on the next lines.
        ASSERT_NE(reader, nullptr) << row.name;
        EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty()) << row.name;
        EXPECT_FALSE(reader->text(QAccessible::Description).isEmpty()) << row.name;
    }
    EXPECT_EQ(Widget(Field::LaDeg)->accessibleName(), QStringLiteral("WGS84 latitude, degrees"));
}

}  // namespace
