// The window at the screen scale it runs at (QT_SCALE_FACTOR, set by the
// test command): every control whole inside the client area, every text it
// shows or can come to hold fitting its widget by the metrics of the
// installed fonts, and the whole frame on the screen.
#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <string>
#include <vector>

#include "open_window.h"
#include "ui/layout_table.h"
#include "ui/map_view.h"
#include "ui/map_window.h"
#include "ui/twips.h"

namespace {

using window::Field;
using window::FieldKind;

// The widest texts each output can come to hold: degrees of either sign
// with their decimals, metres across the grid, and for the reverse chain the
// extremes of a reference inside the grid. All digits of the face are
// equally wide.
struct Widest {
    Field field;
    std::vector<QString> texts;
};

std::vector<QString> GridReferences() {
    std::vector<QString> all;
    for (QChar first : QStringLiteral("HJNOST")) {
        for (QChar second : QStringLiteral("ABCDEFGHJKLMNOPQRSTUVWXYZ")) {
            all.push_back(QString(first) + second + QStringLiteral("  99999  99999"));
        }
    }
    return all;
}

const std::vector<Widest>& WidestTexts() {
    static const std::vector<Widest> table = {
        {Field::Lat, {"-90.0000000"}},    {Field::Lon, {"-180.0000000"}},
        {Field::Text2, {"-90.0000000"}},  {Field::Text3, {"-180.0000000"}},
        {Field::Label3, {"700000.00"}},   {Field::Label4, {"1300000.00"}},
        {Field::NgrOS, GridReferences()}, {Field::Label17, {"700000"}},
        {Field::Label18, {"1300000"}},    {Field::Text4, {"61.0000000"}},
        {Field::Text1, {"-10.0000000"}},  {Field::Text23, {"61"}},
        {Field::Text22, {"59.999999"}},   {Field::Text20, {"010"}},
        {Field::Text21, {"59.999999"}},   {Field::Text19, {"E", "W"}},
        {Field::Text6, {"61.0000000"}},   {Field::Text5, {"-10.0000000"}},
        {Field::Text7, {"61"}},           {Field::Text8, {"59.999999"}},
        {Field::Text10, {"010"}},         {Field::Text9, {"59.999999"}},
        {Field::Text11, {"E", "W"}},      {Field::Text13, {"61"}},
        {Field::Text16, {"59"}},          {Field::Text17, {"59.99"}},
        {Field::Text12, {"010"}},         {Field::Text15, {"59"}},
        {Field::Text18, {"59.99"}},       {Field::Text14, {"E", "W"}},
    };
    return table;
}

// The width inside a line edit that its text is drawn in.
int TextWidthOf(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    constexpr int kLineEditSideMargin = 2;  // QLineEdit's own, on each side
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditSideMargin;
}

int TextWidthOf(const QComboBox& picker) {
    QStyleOptionComboBox option;
    option.initFrom(&picker);
    option.editable = false;
    option.frame = true;
    return picker.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &picker)
        .width();
}

class ScaledWindow : public OpenWindow {
  protected:
    // Fails where `text` would not show whole in `widget`, `room` wide.
    void ExpectFits(const QWidget& widget, const QString& text, int room) {
        const QFontMetrics metrics(widget.font());
        EXPECT_LE(metrics.horizontalAdvance(text), room)
            << widget.objectName().toStdString() << " \"" << text.toStdString() << "\" at "
            << window_.devicePixelRatio();
        EXPECT_LE(metrics.tightBoundingRect(text).height(), widget.height())
            << widget.objectName().toStdString() << " \"" << text.toStdString() << "\"";
    }
};

TEST_F(ScaledWindow, EveryControlLiesWholeInsideTheClientArea) {
    const QRect client = window_.centralWidget()->rect();
    for (const window::CatalogueRow& row : window::kCatalogue) {
        EXPECT_TRUE(client.contains(Widget(row.field)->geometry()))
            << row.name << " " << Widget(row.field)->geometry().right() << " > " << client.right();
    }
}

TEST_F(ScaledWindow, CaptionsTheIndicatorAndThePickersEntriesFit) {
    const auto every_caption_fits = [this] {
        for (const window::CatalogueRow& row : window::kCatalogue) {
            if (row.kind == FieldKind::Caption || row.kind == FieldKind::Indicator) {
                const QLabel& label = Label(row.field);
                for (const QString& line : label.text().split(QLatin1Char('\n'))) {
                    ExpectFits(label, line, label.contentsRect().width());
                }
            }
        }
    };
    every_caption_fits();
    // The captions that name every grid and transformation, and the note of
    // a position in Ireland.
    window::Converter& model = window_.Model();
    model.UserEdit(Field::Lat, "53.3498");
    model.UserEdit(Field::Lon, "-6.2603");
    ASSERT_FALSE(model.TextRef(Field::Label39).empty());
    every_caption_fits();
    for (const grids::Grid* grid : grids::kWindowGrids) {
        model.UserChooseGrid(*grid);
        for (const grids::Transformation t : grid->transformations) {
            ASSERT_TRUE(model.UserChooseTransformation(t) || t == grids::Transformation::Ostn15);
            every_caption_fits();
        }
        every_caption_fits();
    }
    for (Field f : {Field::N_S, Field::E_W}) {
        const QComboBox& picker = Picker(f);
        for (int i = 0; i < picker.count(); ++i) {
            ExpectFits(picker, picker.itemText(i), TextWidthOf(picker));
        }
    }
}

TEST_F(ScaledWindow, TheWidestTextOfEveryOutputFits) {
    for (const Widest& widest : WidestTexts()) {
        QWidget* widget = Widget(widest.field);
        const int room = window::RowOf(widest.field).kind == FieldKind::ValueLabel
                             ? Label(widest.field).contentsRect().width()
                             : TextWidthOf(Edit(widest.field));
        for (const QString& text : widest.texts) {
            ExpectFits(*widget, text, room);
        }
    }
    // Every output has its row above.
    std::size_t outputs = 0;
    for (const window::CatalogueRow& row : window::kCatalogue) {
        outputs += row.kind == FieldKind::ReadOnly || row.kind == FieldKind::ValueLabel ||
                   row.kind == FieldKind::Open;
    }
    EXPECT_EQ(WidestTexts().size(), outputs);
}

// Every entry of the menu bar whole on its one row: none pushed into the
// bar's extension, none on a second row.
TEST_F(ScaledWindow, MenuBarIsOneRowHoldingEveryEntry) {
    const QMenuBar& bar = *window_.menuBar();
    const QList<QAction*> actions = bar.actions();
    ASSERT_FALSE(actions.empty());
    const QRect first = bar.actionGeometry(actions.front());
    for (QAction* action : actions) {
        const QRect entry = bar.actionGeometry(action);
        const QString text = action->text().remove(QLatin1Char('&'));
        EXPECT_FALSE(entry.isEmpty()) << text.toStdString();
        EXPECT_EQ(entry.top(), first.top()) << text.toStdString();
        EXPECT_EQ(entry.height(), first.height()) << text.toStdString();
        EXPECT_LE(entry.right(), bar.width() - 1)
            << text.toStdString() << " at " << window_.devicePixelRatio();
        EXPECT_LE(QFontMetrics(bar.font()).horizontalAdvance(text), entry.width())
            << text.toStdString();
    }
    EXPECT_LE(bar.height(), first.height() + 2 * first.top());
    // Grid, Transformation, Map and About.
    EXPECT_EQ(actions.size(), 4);
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(),
                            [this](QAction* a) { return a == window_.MapAction(); }));
}

// The map window opened beside the converter window: all of it on the
// screen, and the converter window where it was.
TEST_F(ScaledWindow, MapOpensOnTheScreenLeavingTheWindowWhereItWas) {
    const QRect frame = window_.frameGeometry();
    window_.MapAction()->trigger();
    ui::MapWindow* map = window_.Map();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    QTest::qWait(100);  // the window manager frames it
    EXPECT_TRUE(map->screen()->availableGeometry().contains(map->frameGeometry()))
        << map->frameGeometry().width() << "x" << map->frameGeometry().height() << " at "
        << window_.devicePixelRatio();
    EXPECT_GE(map->Map().width(), map->Map().minimumSizeHint().width());
    EXPECT_EQ(window_.frameGeometry(), frame);
    EXPECT_TRUE(window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(ScaledWindow, FrameLiesOnTheScreenAndAtItsPlaceWhereThatFits) {
    const QRect area = window_.screen()->availableGeometry();
    const QRect frame = window_.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " on " << area.width() << "x" << area.height();
    const QPoint place(ui::TwipsToPixels(ui::kClientScreenLeft),
                       ui::TwipsToPixels(ui::kClientScreenTop));
    const QPoint client = window_.centralWidget()->mapToGlobal(QPoint(0, 0));
    const QPoint wanted_frame = frame.topLeft() - client + place;
    const QRect at_place(wanted_frame, frame.size());
    if (area.contains(at_place)) {
        EXPECT_EQ(client, place);
    } else {
        // Moved no further than needed: touching the edge it would cross.
        EXPECT_TRUE(frame.right() == area.right() || frame.bottom() == area.bottom());
        EXPECT_TRUE(client.x() == place.x() || frame.right() == area.right());
        EXPECT_TRUE(client.y() == place.y() || frame.bottom() == area.bottom());
    }
}

}  // namespace
