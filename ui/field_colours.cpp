#include "ui/field_colours.h"

#include <QColor>
#include <QLineEdit>

namespace ui {
namespace {

const QColor kPureRed(255, 0, 0);

}  // namespace

QPalette EntryPalette() {
    QPalette palette;  // the application's palette with no role of its own
    palette.setColor(QPalette::Base, Qt::white);
    return palette;
}

void ApplyForeground(QLineEdit& edit, window::Colour colour) {
    if (ForegroundOf(edit) == colour) {
        return;
    }
    QPalette palette = EntryPalette();
    switch (colour) {
        case window::Colour::Default:
            break;
        case window::Colour::ButtonText:
            palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
            break;
        case window::Colour::Red:
            palette.setColor(QPalette::Text, kPureRed);
            break;
    }
    edit.setPalette(palette);
}

window::Colour ForegroundOf(const QLineEdit& edit) {
    const QPalette& palette = edit.palette();
    if (!palette.isBrushSet(QPalette::Active, QPalette::Text)) {
        return window::Colour::Default;
    }
    return palette.color(QPalette::Active, QPalette::Text) == kPureRed ? window::Colour::Red
                                                                       : window::Colour::ButtonText;
}

}  // namespace ui
