#pragma once

#include <QFont>

#include "ui/layout_table.h"

namespace ui {

// The fonts of the layout, sized in logical pixels so that text keeps its
// proportion to the twip geometry (at 96 dpi a point is 20 twips, 4/3 pixel).
// Arial where it is installed, else a face with the same metrics.
QFont FontFor(FontKind kind);

}  // namespace ui
