#pragma once

#include "window/platform.h"

class QWidget;

namespace ui {

// The desktop services the window model asks for, on Qt: staying on top
// through the window manager's hint, and a plain modal message box.
class QtPlatform : public window::Platform {
  public:
    explicit QtPlatform(QWidget& window) : window_(window) {}

    void MakeTopMost() override;
    void ShowMessageBox(std::string_view title, std::string_view text) override;
    void Beep() override;

  private:
    QWidget& window_;
};

}  // namespace ui
