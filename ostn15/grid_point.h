#pragma once

// Positions as the grids' interpolation takes them: longitude and latitude
// in radians, east and north positive.
namespace ostn15 {

struct GridPoint {
    double lam;  // longitude
    double phi;  // latitude
};

// Degrees to radians and back by the factor a pipeline's unit conversion
// uses: forward the product, the inverse the quotient.
constexpr double kRadiansPerDegree = 0.017453292519943296;

// Where a grid's nodes lie, in radians: the south-western node, the spacing
// and the far corner, made from the file's degrees as the grid steps make
// them (the south and east edges in degrees first).
struct GridExtent {
    double west, south, east, north;
    double lam_step, phi_step;

    GridExtent(double west_degrees, double north_degrees, double lon_step_degrees,
               double lat_step_degrees, int columns, int rows)
        : west(west_degrees * kRadiansPerDegree),
          south((north_degrees - (rows - 1) * lat_step_degrees) * kRadiansPerDegree),
          east((west_degrees + (columns - 1) * lon_step_degrees) * kRadiansPerDegree),
          north(north_degrees * kRadiansPerDegree),
          lam_step(lon_step_degrees * kRadiansPerDegree),
          phi_step(lat_step_degrees * kRadiansPerDegree) {}

    // Whether `p` lies on the nodes' extent, or beyond it by no more than
    // `margin` times the two spacings together.
    bool Holds(const GridPoint& p, double margin) const {
        const double beyond = (lam_step + phi_step) * margin;
        return p.lam >= west - beyond && p.lam <= east + beyond && p.phi >= south - beyond &&
               p.phi <= north + beyond;
    }
};

}  // namespace ostn15
