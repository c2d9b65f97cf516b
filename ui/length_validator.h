#pragma once

#include <QValidator>

namespace ui {

// Refuses typing that would make a field longer than its maximum length in
// Unicode characters, as the window model counts them. Unlike
// QLineEdit::setMaxLength, which counts UTF-16 units and also cuts texts set
// by the program, it leaves every text the model writes whole.
class LengthValidator : public QValidator {
  public:
    LengthValidator(int max_length, QObject* parent) : QValidator(parent), max_(max_length) {}

    State validate(QString& input, int& pos) const override;
    // A field whose length follows the grid in force takes its new length.
    void SetMaxLength(int max_length) { max_ = max_length; }

  private:
    int max_;
};

}  // namespace ui
