#pragma once

#include "geodesy/constants.h"
#include "geodesy/ellipsoid_af.h"
#include "geodesy/position_vector_helmert.h"
#include "geodesy/roads.h"

namespace geodesy {

// A datum transformation by a seven-parameter Helmert set between the
// geodetic coordinates of two ellipsoids, heights 0 on each: to Cartesian on
// `from` (GeocentricOf), PositionVectorHelmert, back to latitude and
// longitude on `to` (GeodeticOf), the height that the shift gives dropped.
// Backward runs the way back: Cartesian on `to`, the Helmert inverse,
// geodetic on `from`. Decimal degrees, north and east positive. The two ways
// are not exact inverses: the height that one drops (some 55 m below the
// Airy Modified ellipsoid for ETRS89 points of Ireland) moves the position
// the other gives by up to 0.6 mm, in PROJ's pipeline as here.
//
// With EPSG:1953 (TM75 on the Airy Modified 1849 ellipsoid to ETRS89 on
// GRS80) over 100 000 random points of Ireland each way, both ways lie
// within 4e-9 m of PROJ's pipeline +proj=cart, +proj=helmert
// +convention=position_vector (+inv for the way back), +inv +proj=cart
// (tests/geodesy/helmert_datum_agreement_test.cpp prints the worst figures).
//
// Pure. Throws ArithmeticError where its steps do: a NaN or infinite angle,
// a result that is not finite.
class HelmertDatum {
  public:
    HelmertDatum(const EllipsoidAF& from, const HelmertSet& h, const EllipsoidAF& to);
    LatLong Forward(const LatLong& p) const;
    LatLong Backward(const LatLong& p) const;

  private:
    EllipsoidAF from_;
    PositionVectorHelmert shift_;
    EllipsoidAF to_;
};

}  // namespace geodesy
