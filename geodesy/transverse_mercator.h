#pragma once

#include <array>

#include "geodesy/constants.h"
#include "geodesy/ellipsoid_af.h"
#include "geodesy/roads.h"

namespace geodesy {

// The Transverse Mercator projection in full double precision, for any
// ellipsoid and grid: Krüger's series in the third flattening n to the sixth
// order, forward and inverse, summed by Clenshaw's recurrence on the complex
// conformal coordinates. Latitude and longitude in decimal degrees (north
// and east positive), easting and northing in metres; `g` gives the scale on
// the central meridian (f0), the true origin (PHI0, LAM0, degrees) and the
// false easting and northing (e0, n0, metres). The series' coefficients, the
// rectifying radius and the northing of the true origin are worked out once,
// in the constructor.
//
// Accuracy: the series' truncation is a few nanometres within thousands of
// kilometres of the central meridian. Measured against PROJ 9.1's
// +proj=tmerc (its default algorithm) over 100 000 random points each way,
// the Irish Transverse Mercator and the Irish Grid across Ireland (51.2 to
// 55.6 N, 11 to 5 W), and the Jersey and Guernsey grids over their islands:
// within 4e-9 m forward and 4e-14 degrees back
// (tests/geodesy/full_tm_agreement_test.cpp prints the worst figures).
//
// Pure and thread-safe. The constructor throws ArithmeticError for an
// ellipsoid or scale that leaves a constant not finite or divides by zero
// (an axis or a scale factor of 0, a flattening of 2); Projected and
// Unprojected throw it for a NaN or infinite argument or result.
class TransverseMercator {
  public:
    TransverseMercator(const EllipsoidAF& e, const GridConstants& g);
    Grid Projected(const LatLong& position) const;
    LatLong Unprojected(const Grid& grid) const;

  private:
    double e_;                        // eccentricity
    double k0a_;                      // rectifying radius times the central scale, metres
    double lam0_;                     // central meridian, degrees
    double e0_;                       // false easting, metres
    double n0_;                       // false northing less the true origin's scaled arc, metres
    std::array<double, 6> alpha_;     // forward series, n to n^6
    std::array<double, 6> beta_;      // inverse series, negated
    std::array<double, 6> latitude_;  // conformal to geodetic latitude
};

}  // namespace geodesy
