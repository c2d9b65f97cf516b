#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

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
