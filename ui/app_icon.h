#pragma once

#include <QIcon>

namespace ui {

// The application's reverse-DNS id: the name of its desktop entry, its
// AppStream metainfo and its icon in the desktop's icon theme.
inline constexpr char kApplicationId[] = "net.zoridivod.Zoridivod";

// The window's icon: the one that the desktop's icon theme holds under the
// application id (an installed copy puts it in hicolor, as SVG and as a
// 32 x 32 PNG), else the built-in one of 32 x 32 pixels in 16 colours, a
// cyan square ruled by a blue grid, lettered in red.
QIcon AppIcon();

}  // namespace ui
