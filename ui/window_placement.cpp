/*
 * Computes window positions one direction at a time through Fit; PlaceBeside chooses a side and a
 * size, then has PlaceInside correct the corner.
 */
#include "ui/window_placement.h"

#include <algorithm>

namespace ui {
namespace {

// One direction: [start, start + length) into [low, low + room).
int Fit(int start, int length, int low, int room) {
    // Tested first because std::clamp needs its bounds in order. Otherwise start 1800 with length
    // 400 in 0 to 1920 moves to 1520.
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

QRect PlaceBeside(const QRect& beside, QSize wanted, QSize least, const QRect& area) {
    const int left_room = beside.left() - area.left();
    const int right_room = area.right() - beside.right();
    const bool left =
        left_room >= wanted.width() || (right_room < wanted.width() && left_room >= right_room);
    const int room = left ? left_room : right_room;
    // `least` wins over the room: wanted 400, room 200 and least 300 give 300, and PlaceInside
    // then lets the frames overlap.
    const QSize size(std::max(std::min(wanted.width(), room), least.width()),
                     std::max(std::min(wanted.height(), area.height()), least.height()));
    const int x = left ? beside.left() - size.width() : beside.right() + 1;
    const QRect frame(QPoint(x, beside.top()), size);
    return QRect(PlaceInside(frame, area), size);
}

}  // namespace ui
