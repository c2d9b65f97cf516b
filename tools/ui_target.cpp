// Plays scripts against the real Qt window: texts are typed key by key into
// the line edits, picks are keyed into the combo boxes' lists, About opens
// the real message box, and the dump is read back from the widgets.
#include "ui_target.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>

#include "numtext/text_ops.h"
#include "ui/grid_menu.h"
#include "ui/main_window.h"
#include "ui/transformation_menu.h"
#include "ui/utf8_text.h"
#include "ui/widget_view.h"
#include "window/grid_fields.h"

namespace script {
namespace {

using window::Field;

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// How long a menu may take to open under load.
constexpr int kMenuOpensWithinMs = 2000;

// Presses Alt and the menu's letter where the focus is, and waits for the
// menu to open; null when it did not. The menu bar's letters are shortcuts
// of the active window: another program's window that took the display's
// focus meanwhile (a test's) is waited out by making this one active first.
QMenu* OpenMenu(QWidget& window, Qt::Key letter, const QMenu* menu) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!window.isActiveWindow()) {
            window.activateWindow();
            (void)QTest::qWaitForWindowActive(&window, kMenuOpensWithinMs);
        }
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window, letter, Qt::AltModifier);
        if (QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; },
                            kMenuOpensWithinMs)) {
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        }
        // The letter may have left the menu bar with the keyboard.
        if (QWidget* bar = window.focusWidget(); bar != nullptr && bar->inherits("QMenuBar")) {
            QTest::keyClick(bar, Qt::Key_Escape);
        }
    }
    return nullptr;
}

// Moves down the open menu to `entry` and takes it with Enter.
void TakeEntry(QMenu& menu, QAction* entry) {
    for (int step = 0; menu.activeAction() != entry && step < menu.actions().size(); ++step) {
        QTest::keyClick(&menu, Qt::Key_Down);
    }
    QTest::keyClick(&menu, Qt::Key_Return);
}

// One character as the user enters it: printable ones by a key press, the
// rest (tab, line feed, characters beyond the keyboard's reach) as a paste.
void EnterCharacter(QLineEdit& edit, const QString& character) {
    const QChar first = character.front();
    if (character.size() == 1 && first.isPrint()) {
        if (first.unicode() < 0x80) {
            QTest::keyClick(&edit, static_cast<char>(first.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, character, Qt::NoModifier);
        }
        return;
    }
    edit.insert(character);
}

class UiTarget : public ScriptTarget {
  public:
    UiTarget(int& argc, char** argv) : application_(argc, argv) {}

    void New(const Tracer& tracer) override {
        view_.reset();
        window_.reset();
        window_ = std::make_unique<ui::MainWindow>();
        view_ = std::make_unique<ui::WidgetView>(*window_);
        window_->Model().SetTracer(tracer);
        window_->Open();
        (void)QTest::qWaitForWindowExposed(window_.get());
    }

    void SetTracer(const Tracer& tracer) override { window_->Model().SetTracer(tracer); }

    // A script's `type` is one user edit that replaces the whole text, with
    // one change event. The keys are typed one by one into the widget, but
    // only the last of them reaches the model: the chains would otherwise
    // also run on every prefix of the text, and GridEast and GridNorth, which
    // are not on screen, could keep what a prefix computed where the final
    // text makes a chain fail.
    void Type(Field f, const std::string& text) override {
        auto& edit = static_cast<QLineEdit&>(*window_->FieldWidget(f));
        if (edit.isHidden()) {
            return;  // not there on this grid: nothing to type into
        }
        const int max_length = window::MaxLengthOf(f, window_->Model().Grid());
        const std::string kept = max_length > 0 ? numtext::LeftChars(text, max_length) : text;
        if (kept == window_->Model().TextRef(f)) {
            return;  // the text stays as it is: no edit at all
        }
        edit.setFocus(Qt::MouseFocusReason);
        edit.selectAll();
        const QString typed = ui::FromUtf8(text);
        if (typed.isEmpty()) {
            QTest::keyClick(&edit, Qt::Key_Backspace);
            return;
        }
        QString last;
        {
            const QSignalBlocker unheard(&edit);
            for (qsizetype i = 0; i < typed.size();) {
                const qsizetype units =
                    typed.at(i).isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
                EnterCharacter(edit, typed.mid(i, units));
                i += units;
            }
            // Take back the last character that the field kept...
            const QString shown = edit.text();
            const qsizetype units = shown.size() > 1 && shown.back().isLowSurrogate() ? 2 : 1;
            last = shown.right(units);
            edit.setCursorPosition(static_cast<int>(shown.size()));
            QTest::keyClick(&edit, Qt::Key_Backspace);
        }
        // ...and type it again with the window listening.
        EnterCharacter(edit, last);
    }

    // The field's text selected, TEXT on the system clipboard, Ctrl+V.
    void Paste(Field f, const std::string& text) override {
        auto& edit = static_cast<QLineEdit&>(*window_->FieldWidget(f));
        if (edit.isHidden()) {
            return;
        }
        edit.setFocus(Qt::MouseFocusReason);
        edit.selectAll();
        QGuiApplication::clipboard()->setText(ui::FromUtf8(text));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    }

    // As the user picks from the keyboard: the picker focused, its list
    // opened with F4, the entry reached with the arrow keys and taken with
    // Enter, which picks the entry already shown too.
    void Pick(Field picker, int index) override {
        auto& combo = static_cast<QComboBox&>(*window_->FieldWidget(picker));
        if (index < 0 || index >= combo.count()) {
            return;  // no such entry to reach
        }
        combo.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&combo, Qt::Key_F4);
        QAbstractItemView& list = *combo.view();
        while (list.currentIndex().row() < index) {
            QTest::keyClick(&list, Qt::Key_Down);
        }
        while (list.currentIndex().row() > index) {
            QTest::keyClick(&list, Qt::Key_Up);
        }
        QTest::keyClick(&list, Qt::Key_Return);
    }

    // As the user chooses from the keyboard: Alt+T opens the menu (which
    // checks the OSTN15 grids when it first opens), the arrow keys reach the
    // entry and Enter takes it. A disabled entry cannot be reached: its tool
    // tip is read and the menu closed with Escape, as it is when the grid
    // offers no such entry.
    std::string Transform(grids::Transformation t) override {
        const ui::TransformationMenu& menus = window_->Transformations();
        QMenu* menu = OpenMenu(*window_, Qt::Key_T, menus.Menu());
        if (menu == nullptr) {
            return "the Transformation menu did not open";
        }
        QAction* entry = menus.EntryOf(t);
        if (entry == nullptr || !entry->isEnabled()) {
            const std::string why = entry == nullptr ? window::NotOfferedOn(window_->Model().Grid())
                                                     : ui::ToUtf8(entry->toolTip());
            QTest::keyClick(menu, Qt::Key_Escape);
            if (window_->menuBar()->hasFocus()) {  // the menu bar lets go of the keyboard too
                QTest::keyClick(window_->menuBar(), Qt::Key_Escape);
            }
            return why;
        }
        TakeEntry(*menu, entry);
        return {};
    }

    // Alt+G, the arrow keys to the grid's entry, Enter.
    void Grid(const grids::Grid& grid) override {
        const ui::GridMenu& menus = window_->Grids();
        QMenu* menu = OpenMenu(*window_, Qt::Key_G, menus.Menu());
        if (menu == nullptr) {
            std::fputs("converter-script: the Grid menu did not open\n", stderr);
            return;
        }
        TakeEntry(*menu, menus.EntryOf(grid));
    }

    std::pair<std::string, std::string> About() override {
        // The box is modal: a timer inside its event loop reads and closes it.
        std::pair<std::string, std::string> shown;
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = {ui::ToUtf8(box->windowTitle()), ui::ToUtf8(box->text())};
                box->button(QMessageBox::Ok)->click();
            }
        });
        closer.start();
        window_->AboutAction()->trigger();
        closer.stop();
        return shown;
    }

    const window::WindowView& View() const override { return *view_; }

  private:
    QApplication application_;
    std::unique_ptr<ui::MainWindow> window_;
    std::unique_ptr<ui::WidgetView> view_;
};

}  // namespace

std::unique_ptr<ScriptTarget> MakeUiTarget(int& argc, char** argv) {
    // Without an X server the window lives on Qt's offscreen platform.
    if (!EnvSet("DISPLAY") && !EnvSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return std::make_unique<UiTarget>(argc, argv);
}

}  // namespace script
