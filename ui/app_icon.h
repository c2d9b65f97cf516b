#pragma once

#include <QIcon>

namespace ui {

// The window's icon: a cyan square ruled by a blue grid, lettered in red.
QIcon AppIcon();

}  // namespace ui
