#pragma once

#include "geodesy/cartesian.h"
#include "geodesy/constants.h"
#include "geodesy/helmert.h"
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

// The window's datum shifts, with the published WGS84-to-OSGB36 Helmert set
// (constants.h) and its negation. They put a position on the other datum to
// within a few metres across Great Britain: the set is one average shift, not
// the national mapping agency's centimetre-level grid-based transformation.
// As arithmetic they lie within 4e-9 degrees (half a millimetre) of PROJ's
// exact Helmert step with the same set. A position shifted forward and back
// does not return exactly: 3.2 mm away at most over Great Britain. Faults as
// ShiftedDatum; none arises for positions of Great Britain.
LatLong WGS84ToOSGB36(const LatLong& wgs84);
LatLong OSGB36ToWGS84(const LatLong& osgb36);

// The OSGB36 position on the National Grid (Lat_Long_to_East and
// Lat_Long_to_North), and back (E_N_to_Lat and E_N_to_Long), with the Airy
// 1830 axes and the National Grid constants. Accuracy and faults as those
// functions (tm_forward.h, tm_inverse.h): within 0.13 mm forward and 7e-9
// degrees back of PROJ's exact Transverse Mercator up to 4 degrees from the
// central meridian, 2.2 mm and 5.5e-8 degrees at 6 degrees west of it.
Grid Projected(const LatLong& osgb36);
LatLong Unprojected(const Grid& grid);

// WGS84 position to easting and northing, without rounding to shown text.
// Within 0.44 mm of the same road through PROJ up to 4 degrees from the
// central meridian, 1.9 mm at 8° W.
inline Grid ForwardRoad(const LatLong& wgs84) {
    return Projected(WGS84ToOSGB36(wgs84));
}

// Easting and northing to the WGS84 position. Within 1.1e-8 degrees of the
// same road through PROJ up to 4 degrees from the central meridian, 5.9e-8
// degrees at 8° W.
inline LatLong ReverseRoad(const Grid& grid) {
    return OSGB36ToWGS84(Unprojected(grid));
}

}  // namespace geodesy
