#pragma once

class QComboBox;
class QLabel;
class QString;

// What a screen reader finds in the window beyond what Qt gives every
// widget. Qt's labels expose a name but no text, so a value label set up
// with a name that says what its value is could not be read for the value;
// and Qt names a drop-down list after its current entry ("N", "W") on Linux.
// The window's labels here expose their text, selectable as on screen, and
// keep the name the field catalogue gives them; the pickers keep theirs and
// expose the entry shown as their text.
namespace ui {

// Installs the interfaces for the window's labels and pickers (those whose
// object name is a field of the catalogue). Once is enough; more is harmless.
void InstallFieldAccessibility();

// Tells screen readers that a label's or picker's shown text changed.
void AnnounceTextChange(QLabel& label, const QString& before);
void AnnounceTextChange(QComboBox& picker, const QString& before);
// Shows `shown` in the label where it shows another text, and tells screen
// readers so.
void ShowAndAnnounce(QLabel& label, const QString& shown);

}  // namespace ui
