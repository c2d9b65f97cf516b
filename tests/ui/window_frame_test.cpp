// The window as a whole: caption, fixed size and place, staying on top,
// the menu and the About box.
#include <QAction>
#include <QMenuBar>

#include "open_window.h"
#include "ui/grid_menu.h"
#include "ui/transformation_menu.h"
#include "ui/widget_view.h"
#include "window/converter.h"

namespace {

using window::Field;

TEST_F(OpenWindow, BearsItsCaption) {
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Za-zadovezu Zoridivod"));
}

TEST_F(OpenWindow, ClientAreaIsFixedAndCannotBeResized) {
    const QWidget* client = window_.centralWidget();
    ASSERT_NE(client, nullptr);
    // 3615 x 6300 twips at 15 twips a pixel, below the menu bar.
    EXPECT_EQ(client->size(), QSize(241, 420));
    EXPECT_EQ(client->y(), window_.menuBar()->height());
    const QSize fixed = window_.size();
    EXPECT_EQ(fixed, QSize(241, 420 + window_.menuBar()->height()));
    EXPECT_EQ(window_.minimumSize(), fixed);
    EXPECT_EQ(window_.maximumSize(), fixed);

    // What a window manager does for a border drag: a new geometry.
    window_.resize(500, 800);
    QApplication::processEvents();
    EXPECT_EQ(window_.size(), fixed);
    window_.setGeometry(QRect(window_.pos(), QSize(100, 100)));
    QApplication::processEvents();
    EXPECT_EQ(window_.size(), fixed);
    EXPECT_EQ(client->size(), QSize(241, 420));
}

TEST_F(OpenWindow, CanBeMinimisedAndClosedButNotMaximised) {
    const Qt::WindowFlags flags = window_.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(OpenWindow, StaysOnTopFromStartUpAndIsShown) {
    EXPECT_TRUE(window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window_.isVisible());
}

TEST_F(OpenWindow, CtrlQClosesIt) {
    for (Field f : {Field::LaDeg, Field::Text2}) {  // from an entry and a result
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        Widget(f)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Widget(f), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(window_.isVisible()) << window::RowOf(f).name;
    }
}

TEST(WindowBeforeStartUp, IsNotYetTopMost) {
    // The window model's start-up makes it top-most, not its construction.
    ui::MainWindow window;
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(OpenWindow, ClientAreaOpensAtItsPlace) {
    // 9330, 3420 twips from the screen's top-left corner.
    const QPoint screen_origin = window_.screen()->geometry().topLeft();
    EXPECT_EQ(window_.centralWidget()->mapToGlobal(QPoint(0, 0)) - screen_origin, QPoint(622, 228));
}

// The Transformation menu, then Map, which opens the map window (Ctrl+M),
// then About; both act at once.
TEST_F(OpenWindow, MenuBarHoldsTheGridAndTransformationMenusMapThenAbout) {
    const QList<QAction*> actions = window_.menuBar()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->menu(), window_.Grids().Menu());
    EXPECT_EQ(actions[0]->text().remove(QLatin1Char('&')), QStringLiteral("Grid"));
    EXPECT_EQ(actions[1]->menu(), window_.Transformations().Menu());
    EXPECT_EQ(actions[1]->text().remove(QLatin1Char('&')), QStringLiteral("Transformation"));
    EXPECT_EQ(actions[2], window_.MapAction());
    EXPECT_EQ(actions[2]->text().remove(QLatin1Char('&')), QStringLiteral("Map"));
    EXPECT_EQ(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(actions[3], window_.AboutAction());
    EXPECT_EQ(actions[3]->text().remove(QLatin1Char('&')), QStringLiteral("About"));
    for (const QAction* action : {actions[2], actions[3]}) {
        EXPECT_EQ(action->menu(), nullptr);  // no drop-down
    }
}

// A click on About in the menu bar.
void ClickAbout(ui::MainWindow& window) {
    QMenuBar& bar = *window.menuBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(window.AboutAction()).center());
}

TEST_F(OpenWindow, AboutShowsAModalBoxWithOneOkButtonAndNoIcon) {
    const SeenBox box = WhileAboutIsOpen([this] { ClickAbout(window_); });
    ASSERT_TRUE(box.seen);
    EXPECT_TRUE(box.modal);
    EXPECT_EQ(box.title, QStringLiteral("Converter"));
    EXPECT_EQ(box.text.toStdString(), window::kAboutText);
    EXPECT_TRUE(box.text.contains(QStringLiteral("\n\n   ")));  // blank line, leading blanks
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_FALSE(box.button_icon);
}

TEST_F(OpenWindow, ClosingAboutLeavesTheWindowAsItWas) {
    TypeOver(Field::NGRletin, QStringLiteral("TQ"));
    const ui::WidgetView view(window_);
    std::vector<std::string> before;
    for (const window::CatalogueRow& row : window::kCatalogue) {
        before.push_back(view.Text(row.field));
    }
    ASSERT_TRUE(WhileAboutIsOpen([this] {
                    QTest::keyClick(Widget(Field::NGRletin), Qt::Key_A, Qt::AltModifier);
                }).seen);
    for (std::size_t i = 0; i < window::kFieldCount; ++i) {
        EXPECT_EQ(view.Text(window::kCatalogue[i].field), before[i]) << window::kCatalogue[i].name;
    }
}

}  // namespace
