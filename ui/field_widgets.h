#pragma once

#include "ui/layout_table.h"
#include "window/field_catalogue.h"

class QWidget;

namespace ui {

// Creates the widget of one field inside `parent`: a framed white line edit
// for an entry field, a borderless button-face line edit for an open or
// read-only field, a label for captions, value labels (their text selectable)
// and the indicator, a drop-down list for a picker. It holds the field's initial text and is
// placed, styled and described for screen readers as the layout gives.
// Its object name is the field's name.
QWidget* CreateFieldWidget(const window::CatalogueRow& row, const FieldLayout& layout,
                           QWidget& parent);

// Gives the field's widget its colours from the application's palette as it
// is now: at its creation, and again when the desktop's palette changes.
void ApplyFieldPalette(const window::CatalogueRow& row, QWidget& widget);

}  // namespace ui
