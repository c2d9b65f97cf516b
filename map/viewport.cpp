/*
 * Holds a view as a centre, a scale in metres per pixel and a size, and converts between pixels
 * and grid metres from those alone. Home derives the centre and scale from the frame and margins,
 * and the at_home_ flag decides whether a later change of size or margins derives them again.
 * Zooming and panning clear the flag and clamp the centre to the frame. Northing grows upward but
 * pixel y downward, hence the opposite signs in the y terms.
 */
#include "map/viewport.h"

#include <algorithm>

#include "map/grid_reference.h"

namespace map {
namespace {

constexpr double kCoarsestOfHome = 4;
constexpr double kTenKm = 10000;
constexpr double kTenKmLinesApart = 12;  // pixels

}  // namespace

Viewport::Viewport(double width, double height) : Viewport(width, height, kGridExtent) {}

Viewport::Viewport(double width, double height, const GridBox& frame)
    : width_(std::max(width, 1.0)), height_(std::max(height, 1.0)), frame_(frame) {
    Home();
}

void Viewport::SetFrame(const GridBox& frame) {
    frame_ = frame;
    Home();
}

void Viewport::SetHomeMargins(double sides, double ends) {
    side_margin_ = sides;
    end_margin_ = ends;
    if (at_home_) {
        Home();
    }
}

double Viewport::HomeMetresPerPixel() const {
    // Margins wider than the view still leave one pixel of room, so the divisions below stay
    // positive and finite.
    const double room_x = std::max(width_ - 2 * side_margin_, 1.0);
    const double room_y = std::max(height_ - 2 * end_margin_, 1.0);
    // The larger ratio makes both directions fit: 700 km over 700 pixels and 1300 km over 1000
    // give 1000 and 1300, so 1300 is used.
    return std::max((frame_.east - frame_.west) / room_x, (frame_.north - frame_.south) / room_y);
}

void Viewport::Home() {
    centre_ = {(frame_.west + frame_.east) / 2, (frame_.south + frame_.north) / 2};
    metres_per_pixel_ = HomeMetresPerPixel();
    at_home_ = true;
}

void Viewport::Resize(double width, double height) {
    width_ = std::max(width, 1.0);
    height_ = std::max(height, 1.0);
    if (at_home_) {
        Home();
    }
}

void Viewport::ZoomAbout(PixelPoint pixel, double factor) {
    // Read before the scale changes, since the new centre is solved from this point.
    const GridPoint ground = ToGrid(pixel);
    // A tiny frame could put the coarsest scale below the finest, and std::clamp needs its bounds
    // in order.
    const double coarsest = std::max(kCoarsestOfHome * HomeMetresPerPixel(), kFinestMetresPerPixel);
    metres_per_pixel_ = std::clamp(metres_per_pixel_ / factor, kFinestMetresPerPixel, coarsest);
    centre_ = {ground.east - (pixel.x - width_ / 2) * metres_per_pixel_,
               ground.north + (pixel.y - height_ / 2) * metres_per_pixel_};
    // Near the frame's edge this may shift the ground from under the pixel.
    KeepCentreInExtent();
    at_home_ = false;
}

void Viewport::Pan(double dx, double dy) {
    centre_ = {centre_.east - dx * metres_per_pixel_, centre_.north + dy * metres_per_pixel_};
    KeepCentreInExtent();
    at_home_ = false;
}

void Viewport::KeepCentreInExtent() {
    centre_.east = std::clamp(centre_.east, frame_.west, frame_.east);
    centre_.north = std::clamp(centre_.north, frame_.south, frame_.north);
}

GridPoint Viewport::ToGrid(PixelPoint pixel) const {
    return {centre_.east + (pixel.x - width_ / 2) * metres_per_pixel_,
            centre_.north - (pixel.y - height_ / 2) * metres_per_pixel_};
}

PixelPoint Viewport::ToPixels(GridPoint point) const {
    return {width_ / 2 + (point.east - centre_.east) / metres_per_pixel_,
            height_ / 2 - (point.north - centre_.north) / metres_per_pixel_};
}

GridBox Viewport::Visible() const {
    // Not clipped to the frame, so the box can reach beyond it.
    const GridPoint top_left = ToGrid({0, 0});
    const GridPoint bottom_right = ToGrid({width_, height_});
    return {top_left.east, bottom_right.north, bottom_right.east, top_left.north};
}

bool Viewport::ShowsTenKmLines() const {
    return kTenKm / metres_per_pixel_ >= kTenKmLinesApart;
}

ScaleBar Viewport::ScaleBarWithin(double max_pixels) const {
    constexpr double kPowers[] = {0.01, 0.1, 1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    ScaleBar bar{kPowers[0], kPowers[0] / metres_per_pixel_};
    for (const double power : kPowers) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const double metres = mantissa * power;
            // Lengths rise through both loops, so the last that fits is the longest: at 100 m a
            // pixel and 120 pixels, 10000 m fits and 20000 m does not.
            if (metres / metres_per_pixel_ <= max_pixels) {
                bar = {metres, metres / metres_per_pixel_};
            }
        }
    }
    return bar;
}

int Viewport::ClickFigures() const {
    return FiguresForPixel(metres_per_pixel_);
}

}  // namespace map
