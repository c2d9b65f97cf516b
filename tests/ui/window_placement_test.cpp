// Where the window's frame goes on a screen's available area.
#include <gtest/gtest.h>

#include "ui/window_placement.h"

namespace {

TEST(PlaceInside, KeepsThePlaceWhereItFitsElseMovesJustEnough) {
    const QRect area(0, 30, 1280, 994);  // a panel of 30 pixels at the top
    struct Case {
        const char* what;
        QRect wanted;
        QPoint placed;
    };
    const Case cases[] = {
        {"fits", {622, 228, 241, 442}, {622, 228}},
        {"fits touching the edges", {1039, 582, 241, 442}, {1039, 582}},
        {"past the right edge", {1100, 228, 241, 442}, {1039, 228}},
        {"past the bottom", {622, 700, 241, 442}, {622, 582}},
        {"past both", {1200, 900, 241, 442}, {1039, 582}},
        {"under the panel", {622, 10, 241, 442}, {622, 30}},
        {"left of the area", {-50, 228, 241, 442}, {0, 228}},
        {"taller than the area", {622, 228, 241, 2000}, {622, 30}},
        {"wider than the area", {622, 228, 1300, 442}, {0, 228}},
        {"larger both ways", {622, 228, 1300, 2000}, {0, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::PlaceInside(c.wanted, area), c.placed) << c.what;
    }
    // An area of a second screen, away from the origin.
    EXPECT_EQ(ui::PlaceInside({1900, 228, 241, 442}, {1280, 0, 800, 600}), QPoint(1839, 158));
}

}  // namespace
