/*
 * Chains the geocentric conversions around one Helmert shift, set up at construction and shared by
 * both directions.
 */
#include "geodesy/helmert_datum.h"

#include "geodesy/geocentric.h"

namespace geodesy {

HelmertDatum::HelmertDatum(const EllipsoidAF& from, const HelmertSet& h, const EllipsoidAF& to)
    : from_(from), shift_(h), to_(to) {}

LatLong HelmertDatum::Forward(const LatLong& p) const {
    return GeodeticOf(shift_.Forward(GeocentricOf(p, from_)), to_);
}

LatLong HelmertDatum::Backward(const LatLong& p) const {
    // The input lies on to_ here, the result on from_.
    return GeodeticOf(shift_.Inverse(GeocentricOf(p, to_)), from_);
}

}  // namespace geodesy
