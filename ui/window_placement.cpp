#include "ui/window_placement.h"

#include <algorithm>

namespace ui {
namespace {

// One direction: [start, start + length) into [low, low + room).
int Fit(int start, int length, int low, int room) {
    if (length >= room) {
        return low;
    }
    return std::clamp(start, low, low + room - length);
}

}  // namespace

QPoint PlaceInside(const QRect& wanted, const QRect& area) {
    return {Fit(wanted.left(), wanted.width(), area.left(), area.width()),
            Fit(wanted.top(), wanted.height(), area.top(), area.height())};
}

}  // namespace ui
