#pragma once

#include <string>

#include "geodesy/latlong_polynomial.h"

// The PROJ references of the full-precision geodesy: the projections of
// Ireland, Jersey and Guernsey as the EPSG dataset's definitions give them to
// PROJ, the Helmert transformation EPSG:1953 between TM75 and ETRS89 by
// PROJ's Cartesian and Helmert steps, and a polynomial shift as PROJ's
// +proj=horner. Written from the published figures, not from grids/datums.h,
// but for the polynomial's coefficients, which +proj=horner evaluates
// (grids/datums.h's table is held to EPSG's check value and to points
// computed apart from the project). Geodetic coordinates in decimal degrees,
// longitude first, except for the polynomial (below); grid coordinates
// easting first, in metres. Use proj_reference::Pipeline to run them.
namespace proj_reference {

// PROJ's definitions of the projected systems, as `projinfo` writes them.
inline constexpr const char* kItm =
    "+proj=tmerc +lat_0=53.5 +lon_0=-8 +k=0.99982 +x_0=600000 +y_0=750000 +ellps=GRS80";
inline constexpr const char* kIrishGrid =
    "+proj=tmerc +lat_0=53.5 +lon_0=-8 +k=1.000035 +x_0=200000 +y_0=250000 +a=6377340.189 "
    "+rf=299.3249646";
inline constexpr const char* kJersey =
    "+proj=tmerc +lat_0=49.225 +lon_0=-2.135 +k=0.9999999 +x_0=40000 +y_0=70000 +ellps=GRS80";
inline constexpr const char* kGuernsey =
    "+proj=tmerc +lat_0=49.5 +lon_0=-2.41666666666667 +k=0.999997 +x_0=47000 +y_0=50000 "
    "+ellps=GRS80";

// EPSG:1953 from TM75 to ETRS89, Cartesian coordinates in metres (PJ_INV:
// back), in PROJ's own Helmert step: without +exact.
inline constexpr const char* kHelmert1953 =
    "+proj=helmert +x=482.5 +y=-130.6 +z=564.6 +rx=-1.042 +ry=-0.214 +rz=-0.631 +s=8.15 "
    "+convention=position_vector";

// Longitude and latitude in degrees to easting and northing by `tmerc`
// (PJ_INV: back), or with radians at the geodetic end.
std::string ProjectionOf(const char* tmerc, bool degrees = true);

// EPSG:1953: TM75 longitude and latitude (degrees) to ETRS89, or back.
enum class Tm75Road { kToEtrs89, kToTm75 };
std::string Tm75HelmertPipeline(Tm75Road way);

// ETRS89 longitude and latitude in radians to the Irish Grid's easting and
// northing through EPSG:1953 (PJ_INV: back), the equivalent of the Irish
// Grid's road for PROJ, which has no EPSG:1041.
std::string IrishGridHelmertRoad();

// The polynomial as +proj=horner of degree 6 (the products U^m V^n with m
// and n up to 3 reach the sixth total degree), latitude first: (φ, λ) in
// degrees, as plain numbers, to the shifted (φ, λ). Horner's conventions as
// PROJ 9.1 applies them, found by experiment: its origin is subtracted from
// the input and not added back, so each output polynomial holds the
// origin's coordinate and the identity term; the coefficients of the first
// output run over the powers of the first input inside those of the second
// (1, u, u², ..., v, uv, ..., v^6), those of the second the other way
// round; each coordinate of the input must lie within the range of the
// origin. Without inverse coefficients PROJ inverts by iteration, and then
// checks the input against the range about (0, 0) instead.
std::string HornerOf(const geodesy::LatLongPolynomial& poly);

}  // namespace proj_reference
