#pragma once

#include <memory>
#include <string_view>

#include "geodesy/roads.h"
#include "ostn15/grids.h"

// OSTN15 and OSGM15 through PROJ: ETRS89 and OSGB36 latitude and longitude
// each way by the OSTN15 grid, ellipsoidal and ODN heights each way by the
// OSGM15 geoid. Positions are geodesy::LatLong in decimal degrees, north and
// east positive; heights in metres.
namespace ostn15 {

enum class Status {
    kConverted,
    kOutsideGrid,   // the position lies outside the OSTN15 grid
    kOutsideGeoid,  // outside the OSGM15 geoid, or on one of its cells with no data
};

// "outside the OSTN15 grid", "outside the OSGM15 geoid"; empty when converted.
std::string_view StatusText(Status status);

// A position on the other datum. Unless converted, both figures are NaN: a
// point outside the grid never gets a position without the shift.
struct Shifted {
    Status status;
    geodesy::LatLong position;
};

// A height on the other height reference; NaN unless converted.
struct Height {
    Status status;
    double metres;
};

// One thread's own PROJ context (network access off, errors not logged) with
// explicit pipelines naming each grid by its absolute path, so that a point
// outside a grid fails instead of getting another operation's figure. Not to
// be shared between threads: make one per thread from the same Grids. A point
// outside a grid is a status, not an exception, since a batch may hold many.
class Transformer {
  public:
    // Throws GridError naming the grid when PROJ cannot open it.
    explicit Transformer(const Grids& grids);
    ~Transformer();
    Transformer(Transformer&&) noexcept;
    Transformer& operator=(Transformer&&) noexcept;

    // By the OSTN15 grid (its inverse for ETRS89 to OSGB36).
    Shifted ToOsgb36(const geodesy::LatLong& etrs89);
    Shifted ToEtrs89(const geodesy::LatLong& osgb36);

    // By the OSGM15 geoid undulation N at the ETRS89 position:
    // ODN height = ellipsoidal height - N, and back.
    Height ToOdn(const geodesy::LatLong& etrs89, double ellipsoidal_height);
    Height ToEllipsoidal(const geodesy::LatLong& etrs89, double odn_height);

    // Each of these throws TransformError when PROJ fails on a point for any
    // other reason than its lying outside a grid.

  private:
    struct Pipelines;
    std::unique_ptr<Pipelines> pipelines_;
};

}  // namespace ostn15
