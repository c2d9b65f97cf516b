#pragma once

#include "geodesy/ellipsoid_af.h"
#include "geodesy/roads.h"

// Geodetic latitude and longitude (decimal degrees, north and east
// positive) at height 0, and Earth-centred Cartesian coordinates (metres: Z
// along the polar axis, X in the plane of longitude 0, Y in that of +90), in
// full double precision on an ellipsoid given by a and f. Pure.
namespace geodesy {

// The point on the ellipsoid under `p`. Exact to the rounding of a few
// operations (nanometres). Throws ArithmeticError for a NaN or infinite
// angle or an ellipsoid that gives a result that is not finite.
Cartesian GeocentricOf(const LatLong& p, const EllipsoidAF& e);

// The geodetic latitude (-90 to 90) and longitude (-180 to 180) of a
// Cartesian point, its height above the ellipsoid dropped: Vermeille's
// closed form (J. Geodesy 76, 2002), no iteration, for every point farther
// than about e²·a from the centre (43 km on the Earth's ellipsoids); on the
// polar axis ±90 and longitude 0. Measured over 200 000 random points of the
// globe: GeocentricOf and back within 3e-14 degrees (3 nm), and within 1e-13
// degrees of PROJ's +inv +proj=cart for points up to 1 km off the ellipsoid.
// Throws ArithmeticError for a point in that centre region (where this
// branch of the closed form has no real solution) and for a NaN or infinite
// coordinate.
LatLong GeodeticOf(const Cartesian& p, const EllipsoidAF& e);

}  // namespace geodesy
