#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Where a window's frame goes so that the whole of it can be seen: at
// `wanted` when that lies inside `area` (the screen's available area, without
// panels and docks); otherwise moved just enough, across and down
// separately, to lie inside it; along a direction in which the frame is
// larger than the area, to the area's left or top edge. Returns the frame's
// top-left corner.
QPoint PlaceInside(const QRect& wanted, const QRect& area);

// Where a second window's frame of the size `wanted` goes beside the frame
// `beside` of another window, both in `area`, so that neither hides the
// other where there is room: left of it when the room there takes the
// width, else right of it when that room does, else on the side with more
// room, narrowed to it but never below `least`; its top level with that of
// `beside`; as tall as the area lets it be; the whole inside the area
// (PlaceInside).
QRect PlaceBeside(const QRect& beside, QSize wanted, QSize least, const QRect& area);

}  // namespace ui
