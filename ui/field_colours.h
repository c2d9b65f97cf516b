#pragma once

#include <QColor>
#include <QPalette>

#include "window/window_view.h"

class QLineEdit;

// The colours of the entry fields. Their background is white whatever the
// desktop's palette; their text takes the desktop's colours where those can
// be read on white (a contrast ratio of at least 4.5:1), and black where
// they cannot, as on a dark theme. Until a degree, minute or second field's
// first change it shows the palette's own text colour; after that the
// button-text colour in range and pure red out of it.
namespace ui {

// The contrast ratio of two colours, from 1 (alike) to 21 (black on white),
// by their relative luminance in sRGB.
double ContrastRatio(const QColor& a, const QColor& b);

// `colour` where it can be read on white, else black.
QColor LegibleOnWhite(const QColor& colour);

// The palette of an entry field showing `colour`, from the application's
// palette as it is now.
QPalette EntryPalette(window::Colour colour);

void ApplyForeground(QLineEdit& edit, window::Colour colour);
window::Colour ForegroundOf(const QLineEdit& edit);

// Takes the application's palette afresh, keeping the field's colour.
void RefreshEntryPalette(QLineEdit& edit);

}  // namespace ui
