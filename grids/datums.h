#pragma once

#include "geodesy/constants.h"
#include "geodesy/ellipsoid_af.h"
#include "geodesy/latlong_polynomial.h"

// The datums, transformations and projections of the grids of Ireland and
// of Jersey and Guernsey, as the EPSG dataset defines them, for the
// full-precision geodesy (geodesy::TransverseMercator, HelmertDatum,
// PolynomialForward and PolynomialReverse).
namespace grids {

// The ellipsoids by semi-major axis and inverse flattening: the two figures
// EPSG defines both by (GRS 1980, EPSG:7019; Airy Modified 1849,
// EPSG:7002) and PROJ takes (+ellps=GRS80 is a = 6378137, rf =
// 298.257222101; EPSG:29903 writes +a=6377340.189 +rf=299.3249646). A
// semi-minor axis would be a derived figure, rounded where it is published
// (6356034.448 for Airy Modified) and so a second, slightly different
// ellipsoid.
inline constexpr geodesy::EllipsoidAF kGrs80 =
    geodesy::FromInverseFlattening(6378137.0, 298.257222101);
inline constexpr geodesy::EllipsoidAF kAiryModified1849 =
    geodesy::FromInverseFlattening(6377340.189, 299.3249646);

// EPSG:1953, TM75 to ETRS89 (2), accuracy 1 m: translations in metres,
// rotations in arc-seconds with the position-vector signs (EPSG method
// 9606), scale change in ppm. From TM75 (on kAiryModified1849) to ETRS89 (on
// kGrs80); the way back is the Helmert's inverse, not the set negated.
inline constexpr geodesy::HelmertSet kTm75ToEtrs89 = {
    482.5, -130.6, 564.6, -1.042, -0.214, -0.631, 8.15,
};

// EPSG:1041, the OSi/OSNI polynomial from TM75 to ETRS89, accuracy 0.4 m,
// which OSi and OSNI recommend for all horizontal transformations: U = 0.1 ·
// (φ − 53.5), V = 0.1 · (λ + 7.7), shifts in arc-seconds, the coefficient of
// U^m V^n at [m][n]. At the evaluation point the shifts are +0.763″ and
// −2.810″. The EPSG dataset's values for operation 1041, unchanged since
// 2004.
// clang-format off
inline constexpr geodesy::LatLongPolynomial kTm75ToEtrs89Polynomial = {
    53.5, -7.7, 0.1,
    {{
        {0.763, 0.123, 0.183, -0.374},
        {-4.487, -0.515, 0.414, 13.11},
        {0.215, -0.57, 5.703, 113.743},
        {-0.265, 2.852, -61.678, -265.898},
    }},
    {{
        {-2.81, -4.68, 0.17, 2.163},
        {-0.341, -0.119, 3.913, 18.867},
        {1.196, 4.877, -27.795, -284.294},
        {-0.887, -46.666, -95.377, -853.95},
    }},
};
// clang-format on

// Its area of use (EPSG area 1305, Ireland onshore and Northern Ireland
// onshore, as a bounding box in degrees): outside it the polynomial gives no
// position.
inline constexpr geodesy::LatLongBox kTm75ToEtrs89PolynomialArea = {51.39, 55.43, -10.56, -5.34};

// The projections: scale on the central meridian, false easting and
// northing (metres), true origin (degrees).
//
// Irish Transverse Mercator (EPSG:2157), on ETRS89 (GRS80).
inline constexpr geodesy::GridConstants kItmProjection = {
    0.99982, 600000, 750000, 53.5, -8.0,
};
// The Irish Grid (EPSG:29903), on TM75 (Airy Modified 1849).
inline constexpr geodesy::GridConstants kIrishGridProjection = {
    1.000035, 200000, 250000, 53.5, -8.0,
};
// Jersey Transverse Mercator (EPSG:3109), on ETRS89: origin 49°13′30″ N,
// 2°08′06″ W.
inline constexpr geodesy::GridConstants kJerseyProjection = {
    0.9999999, 40000, 70000, 49.225, -2.135,
};
// The Guernsey Grid (EPSG:3108), on ETRS89: origin 49°30′ N, 2°25′ W. EPSG
// gives the longitude in sexagesimal degrees (-2.25); its exact value is
// taken here. PROJ's definition of EPSG:3108 writes it to 15 figures,
// -2.41666666666667, which moves an easting by 2e-10 m.
inline constexpr geodesy::GridConstants kGuernseyGridProjection = {
    0.999997, 47000, 50000, 49.5, -(2 + 25.0 / 60),
};

}  // namespace grids
