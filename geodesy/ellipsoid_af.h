#pragma once

// An ellipsoid of revolution by its semi-major axis and flattening, the two
// figures by which EPSG defines GRS80 and the Airy Modified 1849 ellipsoid
// (a and 1/f) and PROJ takes them (+a, +rf). The full-precision geodesy
// (TransverseMercator, the geocentric conversions, HelmertDatum) works from
// these; the window's own arithmetic keeps its Ellipsoid of two axes.
namespace geodesy {

struct EllipsoidAF {
    double a;  // semi-major axis, metres
    double f;  // flattening (a - b) / a
};

// The ellipsoid of semi-major axis `a` (metres) and inverse flattening
// `inverse_f`, its flattening 1 / inverse_f as PROJ forms it from +rf.
constexpr EllipsoidAF FromInverseFlattening(double a, double inverse_f) {
    return {a, 1 / inverse_f};
}

}  // namespace geodesy
