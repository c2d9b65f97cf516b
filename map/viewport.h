#pragma once

#include "map/grid_point.h"

// What part of the grid a map view shows: the point at its centre and the
// metres one pixel spans, for a view of a given size in pixels. Pixels count
// from the view's top-left corner, x to the right and y downward; a pixel is
// whatever unit the view measures itself in (the widget's logical pixels).
namespace map {

struct PixelPoint {
    double x = 0;
    double y = 0;
};

// A round length for a scale bar and how long it is drawn.
struct ScaleBar {
    double metres = 0;  // 1, 2 or 5 times a power of ten
    double pixels = 0;
};

class Viewport {
  public:
    // The finest view: a pixel of 0.1 m, so that ten figures can be pointed
    // to with room to spare.
    static constexpr double kFinestMetresPerPixel = 0.1;
    // Home leaves this many pixels between the extent and each side unless
    // told otherwise.
    static constexpr double kHomeMargin = 8;

    // A view of width x height pixels (at least 1 each), showing Home, of
    // the National Grid's extent or of `frame`.
    Viewport(double width, double height);
    Viewport(double width, double height, const GridBox& frame);

    // Another grid's frame (FrameOf): the view goes Home on it.
    void SetFrame(const GridBox& frame);
    const GridBox& Frame() const { return frame_; }

    // The pixels Home leaves between the extent and the left and right sides,
    // and between it and the top and bottom, where a view may keep room for
    // what it draws over the map. Shows Home again if the view is at Home.
    void SetHomeMargins(double sides, double ends);

    double Width() const { return width_; }
    double Height() const { return height_; }
    GridPoint Centre() const { return centre_; }
    double MetresPerPixel() const { return metres_per_pixel_; }

    // True from Home until the view is zoomed or panned. While it holds, a
    // resize fits the extent to the new size again.
    bool AtHome() const { return at_home_; }

    // All of Great Britain (or the frame): the grid's whole extent, centred,
    // as large as it fits inside the margins.
    void Home();

    // A new size; the centre and the scale stay unless the view is at Home.
    void Resize(double width, double height);

    // Zooms in by `factor` (below 1 zooms out) keeping the ground under
    // `pixel` where it is, within the finest view and a coarsest one of four
    // times Home. The centre stays inside the extent (see Pan).
    void ZoomAbout(PixelPoint pixel, double factor);

    // Moves the picture by dx, dy pixels, as a drag does: dragging right
    // brings the ground to the west into view. The centre of the view
    // stays inside the grid's extent, so the map cannot be lost.
    void Pan(double dx, double dy);

    GridPoint ToGrid(PixelPoint pixel) const;
    PixelPoint ToPixels(GridPoint point) const;

    // The part of the grid the view shows.
    GridBox Visible() const;

    // True when 10 km lines lie at least 12 pixels apart.
    bool ShowsTenKmLines() const;

    // The longest round length no longer than `max_pixels`; at least the
    // shortest round length (0.01 m) whatever its pixels.
    ScaleBar ScaleBarWithin(double max_pixels) const;

    // How many figures a click can point to at this zoom (FiguresForPixel).
    int ClickFigures() const;

  private:
    double HomeMetresPerPixel() const;
    void KeepCentreInExtent();

    double width_;
    double height_;
    GridBox frame_ = kGridExtent;
    GridPoint centre_;
    double metres_per_pixel_ = 1;
    bool at_home_ = true;
    double side_margin_ = kHomeMargin;
    double end_margin_ = kHomeMargin;
};

}  // namespace map
