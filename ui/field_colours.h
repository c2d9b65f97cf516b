#pragma once

#include <QPalette>

#include "window/window_view.h"

class QLineEdit;

// The foreground colours of the six degree, minute and second fields. Until
// a field's first change it keeps the palette's own text colour; after that
// it shows the desktop's button-text colour in range and pure red out of it.
// Several themes give text and button text the same colour, so a field tells
// the default apart by its palette having no text colour of its own.
namespace ui {

// White background, everything else from the desktop palette.
QPalette EntryPalette();

void ApplyForeground(QLineEdit& edit, window::Colour colour);
window::Colour ForegroundOf(const QLineEdit& edit);

}  // namespace ui
