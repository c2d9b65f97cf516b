#pragma once

#include <proj.h>

#include <memory>
#include <string>
#include <utility>

// The reference that the tests, the benchmarks and the scenario oracle hold
// the geodesy roads to: PROJ pipelines written from the published figures of
// the window's ellipsoids (WGS84, Airy 1830), its Helmert set from WGS84 to
// OSGB36 (translations in metres, rotations in arc-seconds in the
// position-vector convention, scale in ppm; negated for the way back, as the
// window's reverse road does) and the National Grid, computed by PROJ's own
// Cartesian, Helmert and Transverse Mercator code (tmerc as Poder/Engsager).
// Geodetic coordinates go longitude first, grid coordinates easting first, in
// metres.
namespace proj_reference {

// How the datum shift is written.
enum class Shift {
    kHelmert,       // PROJ's helmert: small-angle rotation matrix, scale as (1 + s)
    kHelmertExact,  // PROJ's helmert +exact: the full rotation matrix
    kLinearised,    // the window's own form X + T + S X + R X, as PROJ's affine
};

// Units of the geodetic coordinates at a pipeline's ends.
enum class Angles { kRadians, kDegrees };

enum class Toward { kOsgb36, kWgs84 };

// Geodetic coordinates on one datum to the other.
std::string DatumShiftPipeline(Toward to, Shift form, Angles angles);
// OSGB36 geodetic coordinates to easting and northing (PJ_INV: back).
std::string ProjectionPipeline(Angles angles);
// WGS84 geodetic coordinates to easting and northing.
std::string ForwardRoadPipeline(Shift form, Angles angles);
// Easting and northing to WGS84 geodetic coordinates.
std::string ReverseRoadPipeline(Shift form, Angles angles);

// One PROJ pipeline in a context of its own, with the network switched off
// (no grid files are needed). Throws std::runtime_error when PROJ refuses the
// definition.
class Pipeline {
  public:
    explicit Pipeline(const std::string& definition);

    PJ* get() const { return pj_.get(); }

    // Two coordinates in, the first two of PROJ's result out, as PROJ gives
    // them (HUGE_VAL where it fails).
    std::pair<double, double> operator()(double u, double v, PJ_DIRECTION dir = PJ_FWD) const;

  private:
    std::unique_ptr<PJ_CONTEXT, decltype(&proj_context_destroy)> ctx_;
    std::unique_ptr<PJ, decltype(&proj_destroy)> pj_;
};

}  // namespace proj_reference
