#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "ui/main_window.h"

// A converter window after its start-up, on screen and active. A bare X
// server has no window manager: the test waits for the window to be exposed
// and then gives it the focus itself.
class OpenWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.Open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    QLineEdit& Edit(window::Field f) { return *qobject_cast<QLineEdit*>(Widget(f)); }
    QLabel& Label(window::Field f) { return *qobject_cast<QLabel*>(Widget(f)); }
    QComboBox& Picker(window::Field f) { return *qobject_cast<QComboBox*>(Widget(f)); }
    QWidget* Widget(window::Field f) { return window_.FieldWidget(f); }

    // The user clicks into a field, selects its text and types over it.
    void TypeOver(window::Field f, const QString& text) {
        QLineEdit& edit = Edit(f);
        QTest::mouseClick(&edit, Qt::LeftButton);
        edit.selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(&edit, Qt::Key_Backspace);
        }
        QTest::keyClicks(&edit, text);
    }

    ui::MainWindow window_;
};

// What the About box showed, read while it was open.
struct SeenBox {
    bool seen = false;
    bool modal = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QStringList buttons;
    bool button_icon = false;
};

// Does what opens the About box, reads the box while it is open and closes it
// with its first button. `open` returns once the box is closed.
inline SeenBox WhileAboutIsOpen(const std::function<void()>& open) {
    SeenBox seen;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen.seen) {
            return;
        }
        seen = {true, box->isModal(), box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text().remove(QLatin1Char('&'));
            seen.button_icon = seen.button_icon || !button->icon().isNull();
        }
        box->buttons().front()->click();
    });
    closer.start();
    open();
    return seen;
}
