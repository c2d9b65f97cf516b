#pragma once

#include <QWidget>
#include <array>

#include "window/field_catalogue.h"

namespace ui {

// The client area of the converter window: every field's widget at its
// place, the decorative rules between the bands and the Tab order. It has a
// fixed size and holds no state of its own.
class ConverterForm : public QWidget {
  public:
    explicit ConverterForm(QWidget* parent = nullptr);

    QWidget* Widget(window::Field f) const { return widgets_[static_cast<std::size_t>(f)]; }

    // Takes every colour from the application's palette afresh: at the
    // start, and when the desktop switches themes.
    void TakePalettes();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<QWidget*, window::kFieldCount> widgets_{};
};

}  // namespace ui
