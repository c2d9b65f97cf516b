// The view of a map widget: Home, zoom about a point, pan, and what the
// zoom shows and lets a click point to.
#include <gtest/gtest.h>

#include <cmath>

#include "map/viewport.h"

namespace {

using map::GridPoint;
using map::PixelPoint;
using map::Viewport;

// Drives a Viewport through the gestures of a map widget and checks where known ground points land
// in pixels. The view's state is its size, centre, scale and whether it is at Home; Pan and
// ZoomAbout leave Home, and Home returns to it. That last flag decides what Resize and
// SetHomeMargins do, so the order of calls in those tests matters. Most tests start from ViewAt,
// which reaches a given scale by zooming. Results that should be clamped or copied are compared
// exactly, and computed ones within a tolerance.
constexpr double kClose = 1e-6;  // pixels or metres: only rounding apart

// A view zoomed from Home to `metres_per_pixel` about its centre.
Viewport ViewAt(double metres_per_pixel, double width = 1280, double height = 1024) {
    // ZoomAbout divides the scale by its factor, so the factor is the Home scale over the wanted
    // one. Zooming about the middle pixel leaves the centre at the middle of the extent. The
    // wanted scale must lie within the zoom limits, or the view stops short of it.
    Viewport view(width, height);
    view.ZoomAbout({width / 2, height / 2}, view.MetresPerPixel() / metres_per_pixel);
    return view;
}

TEST(Viewport, HomeFitsTheWholeExtentCentred) {
    // A wide, a tall and a very flat view make different sides the tight ones.
    const std::pair<double, double> sizes[] = {{1280, 1024}, {400, 900}, {900, 300}, {1, 1}};
    for (const auto& [w, h] : sizes) {
        Viewport view(w, h);
        EXPECT_TRUE(view.AtHome());
        EXPECT_EQ(view.Centre().east, 350000);
        EXPECT_EQ(view.Centre().north, 650000);
        const PixelPoint sw = view.ToPixels({0, 0});
        const PixelPoint ne = view.ToPixels({map::kGridEast, map::kGridNorth});
        // The margins can only be kept where the view is larger than two of them each way, so the
        // 1 by 1 view is checked for its centre alone.
        if (w > 2 * Viewport::kHomeMargin && h > 2 * Viewport::kHomeMargin) {
            EXPECT_GE(sw.x, Viewport::kHomeMargin - kClose) << w << "x" << h;
            // Pixel y grows downwards, so the south-west corner is at the bottom and has the
            // larger y.
            EXPECT_LE(sw.y, h - Viewport::kHomeMargin + kClose) << w << "x" << h;
            EXPECT_LE(ne.x, w - Viewport::kHomeMargin + kClose) << w << "x" << h;
            EXPECT_GE(ne.y, Viewport::kHomeMargin - kClose) << w << "x" << h;
            // As large as fits: one pair of sides touches the margin.
            EXPECT_TRUE(std::abs(sw.x - Viewport::kHomeMargin) < kClose ||
                        std::abs(ne.y - Viewport::kHomeMargin) < kClose)
                << w << "x" << h;
        }
    }
}

TEST(Viewport, HomeKeepsTheMarginsItIsGiven) {
    Viewport view(640, 800);
    view.SetHomeMargins(8, 44);
    EXPECT_TRUE(view.AtHome());
    // The height decides the fit: 800 less 88 leaves 712 pixels for 1300 km, about 1826 m each,
    // while the width would allow about 1122 m. So the top and bottom touch their margins and the
    // sides have room to spare.
    EXPECT_NEAR(view.ToPixels({0, map::kGridNorth}).y, 44, kClose);
    EXPECT_NEAR(view.ToPixels({0, 0}).y, 800 - 44, kClose);
    EXPECT_GE(view.ToPixels({0, 0}).x, 8);
    // The pan takes the view away from Home, so the new margins must not move it until Home is
    // called.
    view.Pan(5, 0);
    view.SetHomeMargins(8, 100);  // kept for the next Home
    EXPECT_FALSE(view.AtHome());
    view.Home();
    EXPECT_NEAR(view.ToPixels({0, map::kGridNorth}).y, 100, kClose);
}

TEST(Viewport, PixelsAndMetresAreInverse) {
    const Viewport view = ViewAt(3.7);
    const PixelPoint pixels[] = {{0, 0}, {1280, 1024}, {17.5, 900.25}, {640, 512}};
    for (const PixelPoint& p : pixels) {
        const PixelPoint back = view.ToPixels(view.ToGrid(p));
        EXPECT_NEAR(back.x, p.x, kClose);
        EXPECT_NEAR(back.y, p.y, kClose);
    }
    // North is up, east to the right.
    const GridPoint top_left = view.ToGrid({0, 0});
    const GridPoint bottom_right = view.ToGrid({1280, 1024});
    EXPECT_NEAR(bottom_right.east - top_left.east, 1280 * 3.7, kClose);
    EXPECT_NEAR(top_left.north - bottom_right.north, 1024 * 3.7, kClose);
    const map::GridBox visible = view.Visible();
    // Exact, since the visible box has to be the same conversion of the two corner pixels.
    EXPECT_EQ(visible.west, top_left.east);
    EXPECT_EQ(visible.north, top_left.north);
    EXPECT_EQ(visible.east, bottom_right.east);
    EXPECT_EQ(visible.south, bottom_right.north);
}

TEST(Viewport, ZoomKeepsTheGroundUnderThePointer) {
    Viewport view = ViewAt(50);
    const PixelPoint pointer{300, 200};
    const GridPoint ground = view.ToGrid(pointer);
    // The ground point is taken once, before the loop, so any drift would add up over the four
    // zooms. The scale goes from 50 to 25, 50, about 35.4 and about 141 m per pixel, and no limit
    // interferes.
    for (const double factor : {2.0, 0.5, 1.4142135623730951, 0.25}) {
        const double before = view.MetresPerPixel();
        view.ZoomAbout(pointer, factor);
        EXPECT_NEAR(view.MetresPerPixel(), before / factor, 1e-9) << factor;
        const PixelPoint seen = view.ToPixels(ground);
        EXPECT_NEAR(seen.x, pointer.x, kClose) << factor;
        EXPECT_NEAR(seen.y, pointer.y, kClose) << factor;
    }
    EXPECT_FALSE(view.AtHome());
}

TEST(Viewport, ZoomStopsAtTheFinestAndCoarsestViews) {
    Viewport view(1280, 1024);
    const double home = view.MetresPerPixel();
    // Forty doublings are far more than the range holds, so the view must stop at its limit and
    // stay there. The way back ends at four times the Home scale.
    for (int i = 0; i < 40; ++i) {
        view.ZoomAbout({640, 512}, 2);
    }
    EXPECT_EQ(view.MetresPerPixel(), Viewport::kFinestMetresPerPixel);
    for (int i = 0; i < 40; ++i) {
        view.ZoomAbout({640, 512}, 0.5);
    }
    EXPECT_DOUBLE_EQ(view.MetresPerPixel(), 4 * home);
}

TEST(Viewport, DragMovesThePictureWithThePointer) {
    Viewport view = ViewAt(20);
    const GridPoint ground{530000, 180000};
    const double mpp = view.MetresPerPixel();
    // At 20 m per pixel this moves the centre 2000 m west and 600 m south, so the picture follows
    // the pointer right and up.
    view.Pan(100, -30);  // pointer dragged right and up
    const PixelPoint before = ViewAt(20).ToPixels(ground);
    const PixelPoint after = view.ToPixels(ground);
    EXPECT_NEAR(after.x - before.x, 100, kClose);
    EXPECT_NEAR(after.y - before.y, -30, kClose);
    EXPECT_EQ(view.MetresPerPixel(), mpp);
    EXPECT_FALSE(view.AtHome());
}

TEST(Viewport, TheCentreStaysInsideTheExtent) {
    Viewport view = ViewAt(100);
    // The centre is held to the extent, not the edges of the view, so a view may still show ground
    // beyond the grid.
    view.Pan(1e9, 1e9);  // dragged far right and down: to the west and north
    EXPECT_EQ(view.Centre().east, 0);
    EXPECT_EQ(view.Centre().north, map::kGridNorth);
    view.Pan(-2e9, -2e9);
    EXPECT_EQ(view.Centre().east, map::kGridEast);
    EXPECT_EQ(view.Centre().north, 0);
    // Zooming about a point so far away would throw the centre about a million kilometres off, so
    // ZoomAbout has to hold it to the extent as Pan does.
    view.ZoomAbout({-1e9, -1e9}, 1.01);
    EXPECT_TRUE(map::kGridExtent.Contains(view.Centre()));
}

TEST(Viewport, ResizeRefitsAtHomeAndKeepsTheViewOtherwise) {
    Viewport view(1280, 1024);
    view.Resize(500, 500);
    // At Home a resized view must have the scale of one newly made at that size.
    EXPECT_DOUBLE_EQ(view.MetresPerPixel(), Viewport(500, 500).MetresPerPixel());
    view.Pan(10, 10);
    const GridPoint centre = view.Centre();
    const double mpp = view.MetresPerPixel();
    // Away from Home only the size changes; the centre and scale stay. The later Home call then
    // fits the new size, not the one before.
    view.Resize(800, 300);
    EXPECT_EQ(view.Centre().east, centre.east);
    EXPECT_EQ(view.Centre().north, centre.north);
    EXPECT_EQ(view.MetresPerPixel(), mpp);
    view.Home();
    EXPECT_TRUE(view.AtHome());
    EXPECT_DOUBLE_EQ(view.MetresPerPixel(), Viewport(800, 300).MetresPerPixel());
}

TEST(Viewport, TenKmLinesFromTwelvePixelsApart) {
    // Home needs at least 1300000 / 1024, about 1270 m per pixel, which sets 10 km lines under 8
    // pixels apart.
    EXPECT_FALSE(Viewport(1280, 1024).ShowsTenKmLines());
    EXPECT_TRUE(ViewAt(10000.0 / 12).ShowsTenKmLines());
    EXPECT_FALSE(ViewAt(10000.0 / 11.9).ShowsTenKmLines());
    EXPECT_TRUE(ViewAt(1).ShowsTenKmLines());
}

TEST(Viewport, ScaleBarIsTheLongestRoundLengthThatFits) {
    struct Case {
        double metres_per_pixel, max_pixels, metres;
    };
    // Lengths are 1, 2 or 5 times a power of ten. At 1289 m per pixel, 150 pixels cover 193350 m,
    // so 200000 is too long and 100000 is taken. At 20 m, 100 pixels cover just 2000 m, and an
    // exact fit counts.
    const Case cases[] = {
        {1000, 150, 100000}, {1289, 150, 100000}, {1000, 250, 200000}, {3, 150, 200},
        {1, 150, 100},       {0.1, 150, 10},      {0.1, 60, 5},        {20, 100, 2000},
    };
    for (const Case& c : cases) {
        const map::ScaleBar bar = ViewAt(c.metres_per_pixel).ScaleBarWithin(c.max_pixels);
        EXPECT_DOUBLE_EQ(bar.metres, c.metres) << c.metres_per_pixel << " " << c.max_pixels;
        EXPECT_NEAR(bar.pixels, c.metres / c.metres_per_pixel, 1e-9);
    }
}

TEST(Viewport, ClickFiguresFollowTheZoom) {
    // The figures agree with FiguresForPixel: at 50 m per pixel a click gives six, whose 100 m
    // step is two pixels wide.
    EXPECT_EQ(Viewport(1280, 1024).ClickFigures(), 2);
    EXPECT_EQ(ViewAt(500).ClickFigures(), 4);
    EXPECT_EQ(ViewAt(50).ClickFigures(), 6);
    EXPECT_EQ(ViewAt(5).ClickFigures(), 8);
    EXPECT_EQ(ViewAt(0.5).ClickFigures(), 10);
}

}  // namespace
