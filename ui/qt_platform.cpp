#include "ui/qt_platform.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/utf8_text.h"

namespace ui {

void QtPlatform::MakeTopMost() {
    // Changing the flags of a shown window hides it; show it again where it was.
    const bool shown = window_.isVisible();
    window_.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) {
        window_.show();
    }
}

void QtPlatform::ShowMessageBox(std::string_view title, std::string_view text) {
    QMessageBox box(&window_);
    box.setWindowTitle(FromUtf8(title));
    box.setTextFormat(Qt::PlainText);  // keeps the blank line and leading blanks
    box.setText(FromUtf8(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // some styles decorate it
    box.exec();
}

void QtPlatform::Beep() {
    QApplication::beep();
}

}  // namespace ui
