#pragma once

#include <QPoint>
#include <QRect>

namespace ui {

// Where a window's frame goes so that the whole of it can be seen: at
// `wanted` when that lies inside `area` (the screen's available area, without
// panels and docks); otherwise moved just enough, across and down
// separately, to lie inside it; along a direction in which the frame is
// larger than the area, to the area's left or top edge. Returns the frame's
// top-left corner.
QPoint PlaceInside(const QRect& wanted, const QRect& area);

}  // namespace ui
