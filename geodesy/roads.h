#pragma once

#include "geodesy/cartesian.h"
#include "geodesy/constants.h"
#include "geodesy/helmert.h"
#include "geodesy/meridional_arc.h"
#include "geodesy/tm_forward.h"
#include "geodesy/tm_inverse.h"

// The two roads and their steps. Each step gives, bit for bit and
// fault for fault, what the single geodesy functions give when called in
// their fixed order (X, Y, Z; latitude, longitude; easting, northing) with
// the same inputs, but works out what those functions share only once: the
// sine, cosine and radii of one latitude, the footpoint latitude of the
// inverse projection, the constants of the ellipsoid and of the grid.
// Full precision is handed from step to step; ellipsoidal height is 0
// throughout. Every step raises ArithmeticError where one of the single
// functions would.
namespace geodesy {

struct LatLong {
    double lat;  // decimal degrees, north positive
    double lon;  // decimal degrees, east positive
};

struct Grid {
    double east;   // metres
    double north;  // metres
};

struct Cartesian {
    double X, Y, Z;  // metres
};

// Lat_Long_H_to_X, Lat_Long_H_to_Y and Lat_H_to_Z at height 0: the point on
// the ellipsoid under p, in metres. Throws ArithmeticError as they do (a NaN
// or infinite angle, an axis a of 0).
Cartesian ToCartesian(const LatLong& p, const Ellipsoid& e);

// Helmert_X, Helmert_Y and Helmert_Z, every component from the unshifted
// point, in metres. Throws ArithmeticError when a component is not finite.
Cartesian Shifted(const Cartesian& p, const HelmertSet& h);

// XYZ_to_Lat and XYZ_to_Long: latitude -90 to 90, longitude -180 to 180.
// Throws ArithmeticError on the polar axis and when the latitude does not
// settle.
LatLong ToLatLong(const Cartesian& p, const Ellipsoid& e);

// A position moved from one datum to the other: to Cartesian on `from`,
// shifted by h, back to latitude and longitude on `to`. Faults as the three
// steps.
LatLong ShiftedDatum(const LatLong& p, const Ellipsoid& from, const HelmertSet& h,
                     const Ellipsoid& to);

// What the Cartesian functions derive from an ellipsoid's axes on every call.
struct EllipsoidTerms {
    double a;
    double e2;
};

// A Helmert set in the units the shift works in: the scale factor and the
// rotations in radians.
struct ShiftTerms {
    double DX, DY, DZ;
    double RX, RY, RZ;
    double S;
};

// One datum shift, its ellipsoids' and set's terms worked out once:
// ShiftedDatum with the same three arguments, bit for bit and fault for
// fault.
class DatumShift {
  public:
    DatumShift(const Ellipsoid& from, const HelmertSet& h, const Ellipsoid& to);
    LatLong operator()(const LatLong& p) const;

  private:
    EllipsoidTerms from_;
    ShiftTerms shift_;
    EllipsoidTerms to_;
};

// The window's Transverse Mercator of a grid: Lat_Long_to_East and
// Lat_Long_to_North forward, E_N_to_Lat and E_N_to_Long back, with the axes
// of `e` and the grid constants `g`, what they share worked out once (the
// arc's single-precision coefficients among them). Accuracy and faults as
// those functions (tm_forward.h, tm_inverse.h): with the Airy 1830 axes and
// the National Grid constants within 0.13 mm forward and 7e-9 degrees back
// of PROJ's exact Transverse Mercator up to 4 degrees from the central
// meridian, 2.2 mm and 5.5e-8 degrees at 6 degrees west of it.
class WindowProjection {
  public:
    WindowProjection(const Ellipsoid& e, const GridConstants& g);
    Grid Projected(const LatLong& position) const;
    LatLong Unprojected(const Grid& grid) const;

  private:
    double e0_, n0_;             // false easting and northing
    double phi0_, lam0_;         // true origin, radians
    double af0_, bf0_;           // axes scaled by the central scale factor
    double e2_;                  // squared eccentricity from the scaled axes
    double n_;                   // (af0 - bf0) / (af0 + bf0)
    detail::ArcCoefficients k_;  // the meridional arc's coefficients of n
};

}  // namespace geodesy
